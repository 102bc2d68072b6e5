#pragma once
// The one way the host reads a whole file and replaces one (docs/file-formats.md, "Reading and
// writing files"). Readers never abort or block: they take only regular files (after following
// links), refuse one above their cap before reading a byte, and read in blocks. Writers never
// replace what is not theirs to replace: they write through a link to its target, refuse a
// target that is not a regular file or that may not be written, keep its permissions, and make
// the new contents durable before they take the old file's place.
//
// Depends on nothing else of the host, so build-time tools compile it in as well.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pagehost::file {

/// Caps of the host's readers, in bytes. A file larger than its cap is refused unread.
constexpr std::uint64_t kMaxDocumentBytes = 256ull << 20;
constexpr std::uint64_t kMaxDefaultsBytes = 64ull << 20;
constexpr std::uint64_t kMaxShortcutSetBytes = 4ull << 20;
constexpr std::uint64_t kMaxPictureBytes = 64ull << 20;
constexpr std::uint64_t kMaxResourceSourceBytes = 16ull << 20;

/// Why a file larger than `maxBytes` is refused: "it is larger than the limit of 16 MiB" (the
/// reason of "cannot read FILE: REASON").
std::string TooLargeReason(std::uint64_t maxBytes);
/// A size as the caps' messages give it: "16 MiB", "4 KiB", "1000 bytes".
std::string SizeText(std::uint64_t bytes);

enum class ReadResult {
    kRead,     // the whole file is in the buffer
    kMissing,  // nothing is at the path (also a dangling link, or a file where a folder should be)
    kFailed,   // something is there but cannot be read; the error says why
};

/// Reads the whole of the regular file at `path` (links followed) into `bytes`. Refuses,
/// without reading, a folder, a device, a FIFO or a socket, and a file larger than `maxBytes`
/// (also one that grows past it while being read). On kMissing and kFailed `error` is
/// "cannot read PATH: REASON" and `bytes` is empty.
ReadResult ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes,
                         std::string& error);
ReadResult ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::string& text,
                         std::string& error);

/// The suffix of the temporary files a write goes through, beside its target: each writer's
/// own is "TARGET.saving-" and a few letters and digits.
constexpr const char* kSavingSuffix = ".saving";

/// Replaces the contents of the file at `path` with `size` bytes at `data`:
///  - a link is followed to the file it names (the link itself stays a link);
///  - an existing target that is not a regular file, or that this process may not write, is
///    refused and left as it is;
///  - the bytes go to a temporary file of this writer's own beside the target, made
///    exclusively and locked until it is renamed or removed; it is flushed to the disk, takes
///    the target's permissions and is renamed over the target; the folder is flushed after the
///    rename. Temporary files of the target that no writer holds (left by a killed write) are
///    removed first. Writers in several processes or threads may save one file at once: each
///    save succeeds or fails on its own, and the file is always one of the versions written.
/// A new file gets the usual permissions for new files. Answers false with `error` set to
/// "cannot write PATH: REASON" when anything fails; the target is then as it was and no
/// temporary file is left behind.
bool ReplaceFileContents(const std::string& path, const void* data, std::size_t size, std::string& error);
inline bool ReplaceFileContents(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                std::string& error) {
    return ReplaceFileContents(path, bytes.data(), bytes.size(), error);
}
inline bool ReplaceFileContents(const std::string& path, const std::string& text, std::string& error) {
    return ReplaceFileContents(path, text.data(), text.size(), error);
}

/// The file a write to `path` lands in: `path` with every link on its last component followed
/// (a relative link is taken from the link's own folder). Answers false with `error` set for a
/// link loop or a chain of more than 40 links.
bool ResolveWriteTarget(const std::string& path, std::string& target, std::string& error);

}  // namespace pagehost::file
