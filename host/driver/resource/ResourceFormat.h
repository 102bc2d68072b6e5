#pragma once
// The compiled resource layout shared by the resource compiler and the host's reader.
// docs/resource-format.md describes every chunk field by field.
//
// A blob is a 16-byte header followed by a body of chunks:
//   header: magic "PHRS", u16 format version, u16 flags (0), u32 body length, u32 CRC-32 of body
//   chunk:  u32 tag, u32 payload length, payload
// All integers are little-endian. A chunk holds one resource kind; a reader skips tags it does
// not know, so a kind added later is a new chunk and does not change the format version.
#include <cstddef>
#include <cstdint>
#include <string>

namespace pagehost::res {

/// The ELF section of a plug-in file that holds its compiled resources.
constexpr const char* kResourceSectionName = ".pagehost_res";

constexpr uint8_t kResourceMagic[4] = {'P', 'H', 'R', 'S'};
/// Raised only when an existing chunk changes incompatibly; readers refuse other versions.
constexpr uint16_t kResourceFormatVersion = 1;
constexpr size_t kResourceHeaderSize = 16;
/// Deepest widget nesting the compiler accepts and the reader decodes.
constexpr int kMaxWidgetDepth = 64;

constexpr uint32_t ChunkTag(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8) |
           (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24);
}

constexpr uint32_t kChunkVersion = ChunkTag('V', 'E', 'R', 'S');
constexpr uint32_t kChunkDependencies = ChunkTag('D', 'E', 'P', 'S');
constexpr uint32_t kChunkClasses = ChunkTag('C', 'L', 'A', 'S');
constexpr uint32_t kChunkImplementations = ChunkTag('I', 'M', 'P', 'L');
constexpr uint32_t kChunkAliases = ChunkTag('A', 'L', 'I', 'A');
constexpr uint32_t kChunkStrings = ChunkTag('S', 'T', 'R', 'S');
constexpr uint32_t kChunkLocaleIndexes = ChunkTag('L', 'I', 'D', 'X');
constexpr uint32_t kChunkActions = ChunkTag('A', 'C', 'T', 'N');
/// The roles of the actions that have one (an action's role is optional, so it is a chunk of
/// its own and files without roles read as before). It follows the actions chunk.
constexpr uint32_t kChunkActionRoles = ChunkTag('A', 'R', 'O', 'L');
constexpr uint32_t kChunkMenus = ChunkTag('M', 'E', 'N', 'U');
constexpr uint32_t kChunkViews = ChunkTag('V', 'I', 'E', 'W');
constexpr uint32_t kChunkPanels = ChunkTag('P', 'A', 'N', 'L');
constexpr uint32_t kChunkButtonTips = ChunkTag('T', 'I', 'P', 'S');
constexpr uint32_t kChunkIcons = ChunkTag('I', 'C', 'O', 'N');

/// CRC-32 (IEEE 802.3, the zlib/PNG polynomial) of `size` bytes at `data`.
uint32_t ResourceChecksum(const uint8_t* data, size_t size);

struct ResourceSet;
/// Decodes the compiled resource blob of `size` bytes at `data`, as DecodeResources does a
/// vector of them (ResourceSet.h).
bool DecodeResources(const uint8_t* data, size_t size, ResourceSet& out, std::string& error);

}  // namespace pagehost::res
