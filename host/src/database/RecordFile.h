#pragma once
// The record file both the defaults file and document files use: an 8-byte magic that names
// the kind of file, uint32 format version, uint32 record count, then per record: uid, class,
// implementation, plug-in (uint32 each), major, minor (uint16 each), uint32 length, bytes.
// Little-endian throughout (docs/file-formats.md).
#include <string>
#include <vector>

#include "database/SessionWorkspace.h"

namespace pagehost::db {

/// The 8 bytes a record file starts with; they tell a defaults file from a document.
using RecordFileMagic = char[8];

/// Parses the whole of `bytes` before anything is applied, so that a bad record changes
/// nothing. `kind` names the file in messages ("defaults file", "document file"). Appends the
/// records in file order; on a wrong magic, an unknown version, a truncated record or bytes
/// after the last record answers false with `why` set and `records` possibly part-filled.
bool ParseRecordFile(const std::vector<uint8>& bytes, const RecordFileMagic& magic, const std::string& kind,
                     std::vector<PersistentRecord>& records, std::string& why);

/// The file holding `records` in their order, under `magic`.
std::vector<uint8> WriteRecordFile(const RecordFileMagic& magic,
                                   const std::vector<PersistentRecord>& records);

/// Writes `bytes` to "<path>.saving" and renames that over `path`, so that a save that fails
/// leaves the file as it was. Answers false with `error` set (and no "<path>.saving" left)
/// when either step fails.
bool ReplaceFileWith(const std::string& path, const std::vector<uint8>& bytes, std::string& error);

}  // namespace pagehost::db
