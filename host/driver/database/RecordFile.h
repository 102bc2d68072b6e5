#pragma once
// The record file both the defaults file and document files use: an 8-byte magic that names
// the kind of file, uint32 format version, uint32 record count, then per record: uid, class,
// implementation, plug-in (uint32 each), major, minor (uint16 each), uint32 length, bytes.
// A defaults file that keeps panels' widget data is format version 2: after the records a uint32
// count of widget records, each panel, position, widget, class, implementation, plug-in (uint32
// each), major, minor (uint16 each), uint32 length, bytes. Little-endian throughout
// (docs/file-formats.md).
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "database/SessionWorkspace.h"
#include "object/InterfacePtr.h"
#include "stream/IPMStream.h"

namespace pagehost::db {

/// The 8 bytes a record file starts with; they tell a defaults file from a document.
using RecordFileMagic = char[8];

/// A record as it lies in a file read whole: its fields, and its bytes in place in the file's
/// buffer (valid while that buffer is), so that opening a file copies no record's bytes.
struct RecordView : RecordFields {
    const uint8* data = nullptr;
    size_t size = 0;

    /// The record with its own copy of the bytes.
    PersistentRecord Owned() const;
};

/// Parses the whole of `bytes` before anything is applied, so that a bad record changes
/// nothing. `kind` names the file in messages ("defaults file", "document file"). Appends the
/// records in file order; on a wrong magic, an unknown version, a truncated record or bytes
/// after the last record, or a record with the UID 0xFFFFFFFF, answers false with `why` set and `records`
/// possibly part-filled. Version 2 (panels' widget records appended to `widgets`) is read only
/// when `widgets` is given.
bool ParseRecordFile(const std::vector<uint8>& bytes, const RecordFileMagic& magic, const std::string& kind,
                     std::vector<PersistentRecord>& records, std::string& why,
                     std::vector<PanelWidgetRecord>* widgets = nullptr);
/// As above, the records referring into `bytes` (document files: version 1 only).
bool ParseRecordFile(const std::vector<uint8>& bytes, const RecordFileMagic& magic, const std::string& kind,
                     std::vector<RecordView>& records, std::string& why);

/// The file holding `records` in their order, under `magic`; with widget records (`widgets` given
/// and not empty), format version 2 with them after the records.
std::vector<uint8> WriteRecordFile(const RecordFileMagic& magic, const std::vector<PersistentRecord>& records,
                                   const std::vector<PanelWidgetRecord>* widgets = nullptr);

/// Writes a record file record by record into one growing buffer, the implementations streaming
/// straight into it: a save then holds the file's bytes once, not a copy per record besides.
class RecordFileWriter {
public:
    /// Starts the file; `reserve` is the size it is expected to reach (the last one, say).
    explicit RecordFileWriter(const RecordFileMagic& magic, size_t reserve = 0);
    /// Starts the file in `buffer`'s memory (its contents are dropped; at least `reserve` bytes
    /// are set aside), so that a buffer kept from a former file costs no fresh memory.
    RecordFileWriter(const RecordFileMagic& magic, std::vector<uint8> buffer, size_t reserve);
    RecordFileWriter(const RecordFileWriter&) = delete;
    RecordFileWriter& operator=(const RecordFileWriter&) = delete;

    /// Appends `record` as it stands.
    void Add(const PersistentRecord& record);
    /// Appends the panels' widget records after the records, which makes the file format
    /// version 2 (defaults files only); no record may be added after them.
    void AddWidgets(const std::vector<PanelWidgetRecord>& widgets);
    /// Appends a record with the fields of `header` (its bytes are not used) whose bytes `write`
    /// streams. The record is left out, and nothing of it kept, when `write` answers false or
    /// leaves the stream bad; answers whether it was added.
    bool AddStreamed(const PersistentRecord& header, const std::function<bool(IPMStream*)>& write);

    /// The file so far; valid until the next Add.
    const uint8* Data() const;
    size_t Size() const { return end_; }
    /// The file in the writer's own buffer (whose memory a next writer may reuse); the writer is
    /// empty afterwards.
    std::vector<uint8> TakeBuffer();

private:
    // A record's header in one write: `lead` (the UID of a record; panel, position and widget of
    // a panel's widget record), then the fields of `record` and the length of its bytes.
    void Header(std::initializer_list<uint32_t> lead, const RecordFields& record, uint32_t length);
    void Bytes(const std::vector<uint8>& bytes);
    void Start(const RecordFileMagic& magic);

    InterfacePtr<IPMStream> stream_;
    size_t end_ = 0;
    uint32_t count_ = 0;
    mutable uint32_t countWritten_ = 0;  // the count the header holds now
};

/// Replaces the file at `path` with `bytes` through file::ReplaceFileContents (links followed,
/// special and read-only targets refused, permissions kept, a save that fails leaves the file
/// as it was).
bool ReplaceFileWith(const std::string& path, const std::vector<uint8>& bytes, std::string& error);
/// As above, for `size` bytes at `data`.
bool ReplaceFileWith(const std::string& path, const uint8* data, size_t size, std::string& error);

}  // namespace pagehost::db
