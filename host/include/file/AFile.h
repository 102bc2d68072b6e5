#pragma once
// A file system entry by path, as plug-ins test, create and delete files.
#include <string>

#include "types/IDFile.h"
#include "types/PMString.h"

namespace adobe::afl {

class AFile {
public:
    AFile() = default;
    explicit AFile(const IDFile& file) : path_(file.GetPath()) {}
    explicit AFile(const PMString& path) : path_(path.GetUTF8String()) {}

    /// True when something (a file or a folder) exists at the path.
    bool Exists() const;
    /// Deletes the file, or the folder when it is empty. Answers true when nothing is left at
    /// the path (also when nothing was there); a non-empty folder is never deleted.
    bool Delete() const;
    /// Creates an empty file at the path when none exists; an existing file is left as it is.
    /// With `createFolders`, missing parent folders are made first. Answers true when a regular
    /// file exists afterwards; otherwise false, with the reason in `*error` when given.
    bool MakeFile(bool createFolders, std::string* error = nullptr) const;
    /// The path, as a host string.
    PMString GetPath() const { return PMString(path_.c_str(), PMString::kNoTranslate); }
    IDFile GetIDFile() const { return IDFile(path_); }

private:
    std::string path_;
};

}  // namespace adobe::afl
