#pragma once
// Packages for the package tests: built in memory with libzip, so that no binary is checked in,
// and the real samples read where the build says they lie.
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace idml_test {

struct Entry {
    std::string name;
    std::string bytes;
    bool stored = false;  // kept uncompressed (the mimetype entry)
};

/// A ZIP archive of `entries`, in their order; a name ending in '/' is a directory entry.
inline std::string MakeZip(const std::vector<Entry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(out);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    for (const Entry& e : entries) {
        if (!e.name.empty() && e.name.back() == '/') {
            zip_dir_add(archive, e.name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // libzip copies nothing: the bytes must stay until zip_close.
        zip_source_t* data = zip_source_buffer(archive, e.bytes.data(), e.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, e.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (e.stored) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    std::string bytes;
    zip_source_open(out);
    zip_source_seek(out, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(out);
    zip_source_seek(out, 0, SEEK_SET);
    bytes.resize(static_cast<size_t>(size));
    zip_source_read(out, bytes.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(out);
    zip_source_free(out);
    zip_error_fini(&error);
    return bytes;
}

/// The smallest designmap naming `parts` as (element, src) pairs.
inline std::string DesignMap(const std::vector<std::pair<std::string, std::string>>& parts = {}) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Document xmlns:idPkg=\"http://ns.adobe.com/AdobeInDesign/idml/1.0/packaging\" Self=\"d\">\n";
    for (const auto& p : parts) xml += "<" + p.first + " src=\"" + p.second + "\"/>\n";
    return xml + "</Document>\n";
}

inline const char* const kMimetype = "application/vnd.adobe.indesign-idml-package";

/// The folder holding the sample packages; empty when this checkout has none beside it.
inline std::string SamplesDir() { return PAGEHOST_IDML_SAMPLES; }

inline std::string Sample(const std::string& name) { return SamplesDir() + "/" + name; }

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace idml_test
