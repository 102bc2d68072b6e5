// Finds the compiled resources inside a plug-in's ELF file. The section headers are parsed by
// hand rather than through the dynamic loader, because the loader keeps no section names and a
// plug-in must be readable before (and without) being loaded. Every offset and size the file
// gives is checked against the file's real size before it is used.
#include <elf.h>

#include <cstring>
#include <fstream>
#include <limits>

#include "resource/ResourceFormat.h"
#include "resource/ResourceSet.h"

namespace pagehost::res {

namespace {

class ElfFile {
public:
    explicit ElfFile(const std::string& path) : in_(path, std::ios::binary) {
        if (!in_) return;
        in_.seekg(0, std::ios::end);
        const std::streamoff end = in_.tellg();
        if (end < 0) return;
        size_ = static_cast<uint64_t>(end);
        open_ = true;
    }

    bool open() const { return open_; }
    uint64_t size() const { return size_; }

    // Reads `n` bytes at `offset`; false when the range is not wholly inside the file.
    bool Read(uint64_t offset, void* into, uint64_t n) {
        if (offset > size_ || n > size_ - offset) return false;
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(static_cast<char*>(into), static_cast<std::streamsize>(n));
        return static_cast<uint64_t>(in_.gcount()) == n;
    }

private:
    std::ifstream in_;
    uint64_t size_ = 0;
    bool open_ = false;
};

}  // namespace

bool ReadResourcesFromFile(const std::string& path, ResourceSet& out, std::string& error) {
    const auto fail = [&](const std::string& why) {
        error = path + ": " + why;
        return false;
    };
    ElfFile file(path);
    if (!file.open()) return fail("cannot open the file");

    Elf64_Ehdr header;
    unsigned char ident[EI_NIDENT] = {};
    if (!file.Read(0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0) {
        return fail("not an ELF file");
    }
    if (ident[EI_CLASS] != ELFCLASS64) return fail("not a 64-bit ELF file");
    if (ident[EI_DATA] != ELFDATA2LSB) return fail("not a little-endian ELF file");
    if (!file.Read(0, &header, sizeof header)) return fail("ELF header cut off");
    if (header.e_shoff == 0)
        return fail("no section headers, so no " + std::string(kResourceSectionName) + " section");
    if (header.e_shentsize != sizeof(Elf64_Shdr)) {
        return fail("unexpected section header size " + std::to_string(header.e_shentsize));
    }

    Elf64_Shdr first;
    if (!file.Read(header.e_shoff, &first, sizeof first)) return fail("section headers lie outside the file");
    // Files with very many sections keep the real count and string-table index in section 0.
    uint64_t count = header.e_shnum != 0 ? header.e_shnum : first.sh_size;
    uint64_t namesIndex = header.e_shstrndx != SHN_XINDEX ? header.e_shstrndx : first.sh_link;
    if (count > (file.size() - header.e_shoff) / sizeof(Elf64_Shdr)) {
        return fail("section header table runs past the end of the file");
    }
    if (namesIndex == SHN_UNDEF || namesIndex >= count) return fail("no section name table");

    const auto readSection = [&](uint64_t index, Elf64_Shdr& shdr) {
        return file.Read(header.e_shoff + index * sizeof(Elf64_Shdr), &shdr, sizeof shdr);
    };
    Elf64_Shdr namesHeader;
    if (!readSection(namesIndex, namesHeader)) return fail("section header table cut off");
    if (namesHeader.sh_type == SHT_NOBITS || namesHeader.sh_offset > file.size() ||
        namesHeader.sh_size > file.size() - namesHeader.sh_offset) {
        return fail("section name table lies outside the file");
    }
    std::vector<char> names(static_cast<size_t>(namesHeader.sh_size));
    if (!file.Read(namesHeader.sh_offset, names.data(), names.size()))
        return fail("section name table cut off");

    const std::string wanted = kResourceSectionName;
    for (uint64_t i = 1; i < count; ++i) {
        Elf64_Shdr shdr;
        if (!readSection(i, shdr)) return fail("section header table cut off");
        if (shdr.sh_name >= names.size())
            return fail("section " + std::to_string(i) + " has a name outside the name table");
        const char* name = names.data() + shdr.sh_name;
        const size_t maxLength = names.size() - shdr.sh_name;
        if (strnlen(name, maxLength) != wanted.size() ||
            wanted.compare(0, wanted.size(), name, wanted.size()) != 0) {
            continue;
        }
        if (shdr.sh_type == SHT_NOBITS) return fail(wanted + " section holds no data");
        if (shdr.sh_offset > file.size() || shdr.sh_size > file.size() - shdr.sh_offset) {
            return fail(wanted + " section lies outside the file");
        }
        if (shdr.sh_size > std::numeric_limits<uint32_t>::max())
            return fail(wanted + " section is implausibly large");
        std::vector<uint8_t> blob(static_cast<size_t>(shdr.sh_size));
        if (!file.Read(shdr.sh_offset, blob.data(), blob.size())) return fail(wanted + " section cut off");
        std::string why;
        if (!DecodeResources(blob, out, why)) return fail(why);
        error.clear();
        return true;
    }
    return fail("no " + wanted + " section");
}

}  // namespace pagehost::res
