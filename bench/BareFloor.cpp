/*
 * Opens a package held in memory and parses its XML parts, building nothing, so the result is a
 * floor for comparing fuller package readers. libzip reads the archive straight from `bytes`; the
 * `read` lambda fills one shared string with an entry, and the `parse` lambda runs expat over
 * whatever that string holds, so each read must come before its parse. designmap.xml is parsed
 * first to collect the part names, then each named part is read and parsed with no handlers.
 */
#include "BareFloor.h"

#include <expat.h>
#include <zip.h>

#include <cstring>
#include <string>

namespace bench {

__attribute__((noinline)) size_t BarePass(const std::vector<uint8>& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The final 0 tells libzip not to free the buffer, so `bytes` must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        // A source that failed to open is still the caller's to free; once opened, the archive
        // owns it.
        if (source) zip_source_free(source);
        return 0;
    }
    std::string text;
    auto read = [&](const std::string& name) {
        zip_stat_t stat;
        if (zip_stat(archive, name.c_str(), 0, &stat) != 0) return false;
        zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
        if (!file) return false;
        text.resize(static_cast<size_t>(stat.size));
        const zip_int64_t got = zip_fread(file, text.data(), stat.size);
        zip_fclose(file);
        return got == static_cast<zip_int64_t>(stat.size);
    };
    auto parse = [&](XML_StartElementHandler start, void* data) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetUserData(parser, data);
        if (start) XML_SetStartElementHandler(parser, start);
        const bool ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
        XML_ParserFree(parser);
        return ok;
    };
    struct Parts {
        std::vector<std::string> names;
    } parts;
    // A captureless lambda, so it converts to expat's plain function pointer; attributes arrive as
    // name/value pairs ended by a null, and every element's "src" value is collected.
    XML_StartElementHandler designmap = [](void* data, const XML_Char*, const XML_Char** attributes) {
        auto* found = static_cast<Parts*>(data);
        for (size_t i = 0; attributes[i]; i += 2) {
            if (std::strcmp(attributes[i], "src") == 0) found->names.emplace_back(attributes[i + 1]);
        }
    };
    size_t read_parts = 0;
    if (read("designmap.xml") && parse(designmap, &parts)) {
        // designmap.xml counts as one part: a map naming three parts that all parse answers 4, and
        // any failure answers 0.
        read_parts = 1;
        for (const std::string& name : parts.names) {
            if (!read(name) || !parse(nullptr, nullptr)) {
                read_parts = 0;
                break;
            }
            ++read_parts;
        }
    }
    // zip_discard closes the read-only archive without writing anything back.
    zip_discard(archive);
    return read_parts;
}

}  // namespace bench
