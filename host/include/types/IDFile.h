#pragma once
#include <string>

class IPMStream;

/// A file's path, as the host and plug-ins pass it around. Paths are UTF-8 on this platform.
class IDFile {
public:
    IDFile() = default;
    explicit IDFile(std::string path) : path_(std::move(path)) {}

    const std::string& GetPath() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    bool IsEmpty() const { return path_.empty(); }

    /// The last component of the path ("a/b/c.txt" -> "c.txt").
    std::string GetFileName() const {
        const auto slash = path_.find_last_of('/');
        return slash == std::string::npos ? path_ : path_.substr(slash + 1);
    }

    /// Streams the path as a PMString (docs/streams.md). A failed read leaves the path as it was.
    void ReadWrite(IPMStream* stream);

    friend bool operator==(const IDFile& a, const IDFile& b) { return a.path_ == b.path_; }
    friend bool operator!=(const IDFile& a, const IDFile& b) { return !(a == b); }

private:
    std::string path_;
};
