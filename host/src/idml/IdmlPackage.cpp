#include "idml/IdmlPackage.h"

#include <zip.h>

namespace pagehost::idml {
namespace {

zip_t* Archive(void* p) { return static_cast<zip_t*>(p); }

std::string ZipMessage(zip_error_t* error) {
    const char* text = zip_error_strerror(error);
    return text ? text : "unknown error";
}

}  // namespace

IdmlPackage::~IdmlPackage() {
    if (archive_) zip_discard(Archive(archive_));
}

bool IdmlPackage::Open(std::vector<std::uint8_t> bytes, std::string& error) {
    bytes_ = std::move(bytes);
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &zerror);
    if (!source) {
        error = "the package cannot be read: " + ZipMessage(&zerror);
        zip_error_fini(&zerror);
        return false;
    }
    // ZIP_CHECKCONS: a central directory that disagrees with the local headers (a truncated or
    // spliced archive) is refused here instead of yielding entries that read wrong.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror);
    if (!archive) {
        zip_source_free(source);
        error = "the package is no readable ZIP archive: " + ZipMessage(&zerror);
        zip_error_fini(&zerror);
        return false;
    }
    zip_error_fini(&zerror);
    archive_ = archive;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!name || !*name) continue;
        std::string entry(name);
        if (entry.back() == '/') continue;  // a directory entry
        if (index_.emplace(entry, i).second) names_.push_back(std::move(entry));
    }
    return true;
}

bool IdmlPackage::Has(const std::string& name) const { return index_.count(name) != 0; }

bool IdmlPackage::Read(const std::string& name, std::string& out, std::string& error) {
    out.clear();
    const auto found = index_.find(name);
    if (found == index_.end()) {
        error = name + ": the package has no such part";
        return false;
    }
    zip_t* archive = Archive(archive_);
    const auto index = static_cast<zip_uint64_t>(found->second);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        error = name + ": the entry cannot be read";
        return false;
    }
    // The size the directory declares is checked first; the inflating below stops at the cap
    // whatever the stream really yields, since a forged header can understate it.
    if (stat.size > kMaxEntryBytes) {
        error = name + ": the part inflates to more than " + std::to_string(kMaxEntryBytes >> 20) + " MiB";
        return false;
    }
    if (inflated_ + stat.size > kMaxTotalBytes) {
        error = name + ": the package inflates to more than " + std::to_string(kMaxTotalBytes >> 20) + " MiB";
        return false;
    }
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) {
        error = name + ": " + ZipMessage(zip_get_error(archive));
        return false;
    }
    out.resize(static_cast<size_t>(stat.size));
    zip_uint64_t got = 0;
    bool ok = true;
    while (got < stat.size) {
        const zip_int64_t n = zip_fread(file, out.data() + got, stat.size - got);
        if (n < 0) {
            error = name + ": " + ZipMessage(zip_file_get_error(file));
            ok = false;
            break;
        }
        if (n == 0) break;
        got += static_cast<zip_uint64_t>(n);
    }
    if (ok && got != stat.size) {
        error = name + ": the entry ends early (the package is damaged)";
        ok = false;
    }
    if (ok) {
        // Reading one byte past the declared size makes libzip check the CRC and tells of an
        // entry that holds more than it declares.
        char extra = 0;
        const zip_int64_t n = zip_fread(file, &extra, 1);
        if (n < 0) {
            error = name + ": " + ZipMessage(zip_file_get_error(file));
            ok = false;
        } else if (n > 0) {
            error = name + ": the entry holds more than its declared size (the package is damaged)";
            ok = false;
        }
    }
    zip_fclose(file);
    if (!ok) {
        out.clear();
        return false;
    }
    inflated_ += stat.size;
    return true;
}

}  // namespace pagehost::idml
