#pragma once
// The package's ZIP archive, read from memory: its entries by name, inflated on demand with
// their sizes capped. Nothing is ever extracted to disk.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pagehost::idml {

/// The most one entry may inflate to. The largest parts real packages hold (a long story, the
/// preferences) are a few MiB; a larger entry is taken for a zip bomb.
constexpr std::uint64_t kMaxEntryBytes = 64ull << 20;
/// The most all the entries read in one open may inflate to together.
constexpr std::uint64_t kMaxTotalBytes = 512ull << 20;

class IdmlPackage {
public:
    IdmlPackage() = default;
    ~IdmlPackage();
    IdmlPackage(const IdmlPackage&) = delete;
    IdmlPackage& operator=(const IdmlPackage&) = delete;

    /// Opens the archive held in `bytes` (kept by the package; the caller's copy may go).
    /// False with `error` set when it is no readable ZIP archive.
    bool Open(std::vector<std::uint8_t> bytes, std::string& error);

    /// Whether the archive has a file entry of that name (directory entries are skipped; the
    /// `mimetype` entry counts wherever it lies).
    bool Has(const std::string& name) const;
    /// The file entries' names, in the archive's order.
    const std::vector<std::string>& Names() const { return names_; }

    /// Inflates the entry `name` into `out`. False with `error` naming the entry when it is
    /// missing, larger than kMaxEntryBytes, would take the open past kMaxTotalBytes, is damaged
    /// or fails its CRC.
    bool Read(const std::string& name, std::string& out, std::string& error);

    /// Bytes inflated so far by Read.
    std::uint64_t InflatedBytes() const { return inflated_; }

private:
    std::vector<std::uint8_t> bytes_;
    void* archive_ = nullptr;  // zip_t*
    std::vector<std::string> names_;
    std::map<std::string, std::int64_t> index_;
    std::uint64_t inflated_ = 0;
};

}  // namespace pagehost::idml
