// Finds the compiled resources inside a plug-in's ELF file. The section headers are parsed by
// hand rather than through the dynamic loader, because the loader keeps no section names and a
// plug-in must be readable before (and without) being loaded. Every offset and size the file
// gives is checked against the file's real size before it is used.
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>

#include "resource/ResourceFormat.h"
#include "resource/ResourceSet.h"

namespace pagehost::res {

namespace {

class ElfFile {
public:
    explicit ElfFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat st {};
        if (fd_ < 0 || ::fstat(fd_, &st) != 0 || st.st_size < 0) return;
        size_ = static_cast<uint64_t>(st.st_size);
        open_ = true;
    }
    ~ElfFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    ElfFile(const ElfFile&) = delete;
    ElfFile& operator=(const ElfFile&) = delete;

    bool open() const { return open_; }
    uint64_t size() const { return size_; }

    // Reads `n` bytes at `offset`; false when the range is not wholly inside the file.
    bool Read(uint64_t offset, void* into, uint64_t n) {
        if (!open_ || offset > size_ || n > size_ - offset) return false;
        auto* to = static_cast<char*>(into);
        while (n > 0) {
            const ssize_t got = ::pread(fd_, to, static_cast<size_t>(n), static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) return false;
            to += got;
            offset += static_cast<uint64_t>(got);
            n -= static_cast<uint64_t>(got);
        }
        return true;
    }

private:
    int fd_;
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

    // The whole table at once: a plug-in has a few dozen sections.
    std::unique_ptr<Elf64_Shdr[]> sections(new Elf64_Shdr[count]);
    if (!file.Read(header.e_shoff, sections.get(), count * sizeof(Elf64_Shdr)))
        return fail("section header table cut off");
    const Elf64_Shdr& namesHeader = sections[namesIndex];
    if (namesHeader.sh_type == SHT_NOBITS || namesHeader.sh_offset > file.size() ||
        namesHeader.sh_size > file.size() - namesHeader.sh_offset) {
        return fail("section name table lies outside the file");
    }
    std::vector<char> names(static_cast<size_t>(namesHeader.sh_size));
    if (!file.Read(namesHeader.sh_offset, names.data(), names.size()))
        return fail("section name table cut off");

    const std::string wanted = kResourceSectionName;
    for (uint64_t i = 1; i < count; ++i) {
        const Elf64_Shdr& shdr = sections[i];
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
        // Read into storage left unset: every byte of it is read over at once.
        const size_t size = static_cast<size_t>(shdr.sh_size);
        std::unique_ptr<uint8_t[]> blob(new uint8_t[size == 0 ? 1 : size]);
        if (!file.Read(shdr.sh_offset, blob.get(), size)) return fail(wanted + " section cut off");
        std::string why;
        if (!DecodeResources(blob.get(), size, out, why)) return fail(why);
        error.clear();
        return true;
    }
    return fail("no " + wanted + " section");
}

}  // namespace pagehost::res
