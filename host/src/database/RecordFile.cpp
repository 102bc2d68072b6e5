#include "database/RecordFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace pagehost::db {
namespace {

constexpr uint32_t kFormatVersion = 1;
constexpr size_t kRecordHeader = 4 * 4 + 2 * 2 + 4;

void Put32(std::vector<uint8>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8>(v >> (8 * i)));
}
void Put16(std::vector<uint8>& out, uint16_t v) {
    out.push_back(static_cast<uint8>(v));
    out.push_back(static_cast<uint8>(v >> 8));
}

// Callers check Has() before every read: the reads themselves do not.
class Reader {
public:
    explicit Reader(const std::vector<uint8>& bytes) : bytes_(bytes) {}
    bool Has(size_t n) const { return bytes_.size() - pos_ >= n; }
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[pos_++]) << (8 * i);
        return v;
    }
    uint16_t U16() {
        const uint16_t v = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::vector<uint8> Bytes(size_t n) {
        std::vector<uint8> out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                               bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
        pos_ += n;
        return out;
    }
    size_t Left() const { return bytes_.size() - pos_; }

private:
    const std::vector<uint8>& bytes_;
    size_t pos_ = 0;
};

}  // namespace

bool ParseRecordFile(const std::vector<uint8>& bytes, const RecordFileMagic& magic, const std::string& kind,
                     std::vector<PersistentRecord>& records, std::string& why) {
    Reader in(bytes);
    if (!in.Has(sizeof magic + 8) || !std::equal(std::begin(magic), std::end(magic), bytes.begin())) {
        why = "not a " + kind;
        return false;
    }
    in.Bytes(sizeof magic);
    if (const uint32_t version = in.U32(); version != kFormatVersion) {
        why = "unknown format version " + std::to_string(version);
        return false;
    }
    const uint32_t count = in.U32();
    for (uint32_t i = 0; i < count; ++i) {
        if (!in.Has(kRecordHeader)) {
            why = "truncated at record " + std::to_string(i + 1);
            return false;
        }
        PersistentRecord r;
        r.uid = UID(in.U32());
        r.cls = ClassID(in.U32());
        r.impl = ImplementationID(in.U32());
        r.plugin = PluginID(in.U32());
        r.major = in.U16();
        r.minor = in.U16();
        const uint32_t length = in.U32();
        if (!in.Has(length)) {
            why = "truncated at record " + std::to_string(i + 1);
            return false;
        }
        r.bytes = in.Bytes(length);
        records.push_back(std::move(r));
    }
    if (in.Left() != 0) {
        why = "unexpected bytes after the last record";
        return false;
    }
    return true;
}

std::vector<uint8> WriteRecordFile(const RecordFileMagic& magic,
                                   const std::vector<PersistentRecord>& records) {
    std::vector<uint8> bytes(std::begin(magic), std::end(magic));
    Put32(bytes, kFormatVersion);
    Put32(bytes, static_cast<uint32_t>(records.size()));
    for (const PersistentRecord& r : records) {
        Put32(bytes, r.uid.Get());
        Put32(bytes, r.cls.Get());
        Put32(bytes, r.impl.Get());
        Put32(bytes, r.plugin.Get());
        Put16(bytes, r.major);
        Put16(bytes, r.minor);
        Put32(bytes, static_cast<uint32_t>(r.bytes.size()));
        bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
    }
    return bytes;
}

bool ReplaceFileWith(const std::string& path, const std::vector<uint8>& bytes, std::string& error) {
    std::error_code ec;
    const std::string temporary = path + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            error = "cannot write " + temporary;
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace " + path + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace pagehost::db
