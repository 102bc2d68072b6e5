// pagehost commands that show what lies in the host root, so that scripts can show the files a
// run left behind: `files` lists them with their sizes and checksums, `cat` prints one. Neither
// reaches outside the root.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "Documents.h"
#include "HostRuntime.h"
#include "ResourceFormat.h"
#include "Shell.h"

namespace pagehost::shell {
namespace {

namespace fs = std::filesystem;

// The root, resolved, so that paths under it compare by prefix.
fs::path Root(Context& context) {
    std::error_code ec;
    fs::path root = fs::weakly_canonical(fs::path(context.host.Options().rootDir), ec);
    if (ec || root.empty()) throw CommandError{"no root folder"};
    return root;
}

// `given` below the root, resolved (symbolic links and ".." included); refused when it leaves
// the root.
fs::path UnderRoot(const fs::path& root, const std::string& given) {
    if (given.empty()) return root;
    std::error_code ec;
    const fs::path path = fs::weakly_canonical(root / given, ec);
    const fs::path relative = path.lexically_relative(root);
    if (ec || relative.empty() || *relative.begin() == "..")
        throw CommandError{"path leaves the root: " + given};
    return path;
}

// Printable ASCII as it stands (a backslash doubled), newlines kept, every other byte \xNN.
std::string Escaped(const std::string& bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\\') {
            out += "\\\\";
        } else if (b == '\n' || (b >= 0x20 && b < 0x7F)) {
            out += c;
        } else {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    return out;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// UTF-16LE of ASCII-or-not UTF-8 bytes, unit by unit as the host streams paths; only used to
// find the root's path, so bytes past ASCII are taken one unit each.
std::string Utf16(const std::string& text) {
    std::string units;
    for (const char c : text) {
        units += c;
        units += '\0';
    }
    return units;
}

// A file's bytes, with the root's own path (as UTF-8 and as the UTF-16 of streamed paths) shown
// as ROOT: files that record paths under the root then list the same wherever the root lies,
// as the scripts' output shows the root as ROOT.
std::string Contents(const fs::path& file, const std::string& root) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw CommandError{"cannot read " + file.string()};
    std::string bytes(std::istreambuf_iterator<char>(in), (std::istreambuf_iterator<char>()));
    bytes = ReplaceAll(std::move(bytes), root, "ROOT");
    return ReplaceAll(std::move(bytes), Utf16(root), Utf16("ROOT"));
}

void ListFiles(Context& context, const Args& args) {
    if (args.size() > 1) throw CommandError{"usage: files [DIR]"};
    const fs::path root = Root(context);
    const fs::path dir = UnderRoot(root, args.empty() ? std::string() : args[0]);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw CommandError{"no such folder: " + (args.empty() ? "." : args[0])};
    // The lock files of this session's open documents come and go with them and hold its
    // process number: they are not listed (another session's lock is).
    std::vector<fs::path> ownLocks;
    std::error_code lockError;
    for (IDataBase* db : document::OpenDocuments()) {
        const std::string file = document::DocumentFile(db);
        if (!file.empty() && !document::IsReadOnly(db))
            ownLocks.push_back(fs::weakly_canonical(document::LockFileOf(file), lockError));
    }
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // Symbolic links are not followed, so nothing outside the root is listed.
        if (it->symlink_status(ec).type() != fs::file_type::regular) continue;
        if (std::find(ownLocks.begin(), ownLocks.end(), it->path()) != ownLocks.end()) continue;
        files.push_back(it->path());
    }
    if (ec) throw CommandError{"cannot list " + dir.string() + ": " + ec.message()};
    std::vector<std::string> lines;
    for (const fs::path& file : files) {
        const std::string bytes = Contents(file, context.host.Options().rootDir);
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08X",
                      res::ResourceChecksum(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        lines.push_back(Escaped(file.lexically_relative(root).generic_string()) + " " +
                        std::to_string(bytes.size()) + " " + crc);
    }
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines) context.out << line << '\n';
}

void CatFile(Context& context, const Args& args) {
    if (args.size() != 1) throw CommandError{"usage: cat FILE"};
    const fs::path file = UnderRoot(Root(context), args[0]);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) throw CommandError{"no such file: " + args[0]};
    const std::string text = Escaped(Contents(file, context.host.Options().rootDir));
    context.out << text;
    if (text.empty() || text.back() != '\n') context.out << '\n';
}

}  // namespace

void RegisterFileCommands(CommandTable& table) {
    table.Add({"files", "files [DIR]",
               "lists the regular files under the root (or DIR below it): PATH SIZE CRC32", ListFiles});
    table.Add({"cat", "cat FILE", "prints a file under the root, bytes other than printable ASCII as \\xNN",
               CatFile});
}

}  // namespace pagehost::shell
