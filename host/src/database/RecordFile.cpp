#include "database/RecordFile.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "stream/MemoryStreams.h"
#include "stream/StreamFactory.h"
#include "types/SafeFile.h"

namespace pagehost::db {
namespace {

constexpr uint32_t kFormatVersion = 1;
// Version 2 adds the panels' widget records after the records (defaults files only).
constexpr uint32_t kWidgetsFormatVersion = 2;
constexpr size_t kRecordHeader = 4 * 4 + 2 * 2 + 4;
// Panel, position and widget before the fields of a record without its UID.
constexpr size_t kWidgetRecordHeader = 3 * 4 + 3 * 4 + 2 * 2 + 4;
constexpr uint32_t kTopUID = 0xFFFFFFFF;

// Callers check Has() before every read: the reads themselves do not.
class Reader {
public:
    explicit Reader(const std::vector<uint8>& bytes) : bytes_(bytes) {}
    bool Has(size_t n) const { return bytes_.size() - pos_ >= n; }
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes_[pos_++]) << (8 * i);
        return v;
    }
    uint16_t U16() {
        const uint16_t v = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    // The next `n` bytes where they lie.
    const uint8* Take(size_t n) {
        const uint8* at = bytes_.data() + pos_;
        pos_ += n;
        return at;
    }
    size_t Left() const { return bytes_.size() - pos_; }

    // A record's fields after its UID: class, implementation, plug-in, version, bytes (where
    // they lie). False when its bytes run past the end.
    bool Body(RecordView& r) {
        r.cls = ClassID(U32());
        r.impl = ImplementationID(U32());
        r.plugin = PluginID(U32());
        r.major = U16();
        r.minor = U16();
        const uint32_t length = U32();
        if (!Has(length)) return false;
        r.size = length;
        r.data = Take(length);
        return true;
    }

private:
    const std::vector<uint8>& bytes_;
    size_t pos_ = 0;
};

// Parses `bytes` record by record into `records`: views into the buffer, or records with their
// own copies of the bytes.
template <typename Record>
bool ParseRecords(const std::vector<uint8>& bytes, const RecordFileMagic& magic, const std::string& kind,
                  std::string& why, std::vector<PanelWidgetRecord>* widgets, std::vector<Record>& records) {
    Reader in(bytes);
    if (!in.Has(sizeof magic + 8) || !std::equal(std::begin(magic), std::end(magic), bytes.begin())) {
        why = "not a " + kind;
        return false;
    }
    in.Take(sizeof magic);
    const uint32_t version = in.U32();
    if (version != kFormatVersion && (version != kWidgetsFormatVersion || !widgets)) {
        why = "unknown format version " + std::to_string(version);
        return false;
    }
    const uint32_t count = in.U32();
    // Room for every record at once, but never more than the bytes could hold: the count comes from
    // the file.
    records.reserve(records.size() + std::min<size_t>(count, in.Left() / kRecordHeader));
    for (uint32_t i = 0; i < count; ++i) {
        if (!in.Has(kRecordHeader)) {
            why = "truncated at record " + std::to_string(i + 1);
            return false;
        }
        RecordView r;
        r.uid = UID(in.U32());
        if (!in.Body(r)) {
            why = "truncated at record " + std::to_string(i + 1);
            return false;
        }
        // The UID after the highest in a file becomes the database's next one: the top UID
        // would leave it none to hand out.
        if (r.uid.Get() == kTopUID) {
            why = "record " + std::to_string(i + 1) + " has UID 0xFFFFFFFF, which no object may have";
            return false;
        }
        if constexpr (std::is_same_v<Record, RecordView>)
            records.push_back(r);
        else
            records.push_back(r.Owned());
    }
    if (version == kWidgetsFormatVersion) {
        if (!in.Has(4)) {
            why = "truncated before the panels' widget records";
            return false;
        }
        const uint32_t widgetCount = in.U32();
        widgets->reserve(widgets->size() + std::min<size_t>(widgetCount, in.Left() / kWidgetRecordHeader));
        for (uint32_t i = 0; i < widgetCount; ++i) {
            PanelWidgetRecord w;
            if (!in.Has(kWidgetRecordHeader)) {
                why = "truncated at panel widget record " + std::to_string(i + 1);
                return false;
            }
            w.panel = in.U32();
            w.position = in.U32();
            w.widget = in.U32();
            RecordView body;
            if (!in.Body(body)) {
                why = "truncated at panel widget record " + std::to_string(i + 1);
                return false;
            }
            w.data = body.Owned();
            widgets->push_back(std::move(w));
        }
    }
    if (in.Left() != 0) {
        why = "unexpected bytes after the last record";
        return false;
    }
    return true;
}

}  // namespace

PersistentRecord RecordView::Owned() const {
    PersistentRecord r;
    static_cast<RecordFields&>(r) = *this;
    r.bytes.assign(data, data + size);
    return r;
}

bool ParseRecordFile(const std::vector<uint8>& bytes, const RecordFileMagic& magic, const std::string& kind,
                     std::vector<PersistentRecord>& records, std::string& why,
                     std::vector<PanelWidgetRecord>* widgets) {
    return ParseRecords(bytes, magic, kind, why, widgets, records);
}

bool ParseRecordFile(const std::vector<uint8>& bytes, const RecordFileMagic& magic, const std::string& kind,
                     std::vector<RecordView>& records, std::string& why) {
    return ParseRecords<RecordView>(bytes, magic, kind, why, nullptr, records);
}

std::vector<uint8> WriteRecordFile(const RecordFileMagic& magic, const std::vector<PersistentRecord>& records,
                                   const std::vector<PanelWidgetRecord>* widgets) {
    RecordFileWriter writer(magic);
    for (const PersistentRecord& r : records) writer.Add(r);
    // Without widget records the file stays in the first version, which every reader knows.
    if (widgets && !widgets->empty()) writer.AddWidgets(*widgets);
    return writer.TakeBuffer();
}

RecordFileWriter::RecordFileWriter(const RecordFileMagic& magic, size_t reserve)
    : stream_(stream::NewMemoryWriteStream(reserve)) {
    Start(magic);
}

RecordFileWriter::RecordFileWriter(const RecordFileMagic& magic, std::vector<uint8> buffer, size_t reserve) {
    buffer.clear();
    buffer.reserve(reserve);
    stream_ = InterfacePtr<IPMStream>(stream::NewMemoryWriteStream(std::move(buffer)));
    Start(magic);
}

std::vector<uint8> RecordFileWriter::TakeBuffer() {
    Data();
    const size_t size = end_;
    end_ = 0;
    count_ = countWritten_ = 0;
    std::vector<uint8> bytes = stream::TakeMemoryStreamBytes(stream_.get());
    // What a failed streamed record left past the end is no part of the file.
    bytes.resize(size);
    return bytes;
}

void RecordFileWriter::Start(const RecordFileMagic& magic) {
    stream_->XferByte(reinterpret_cast<uint8*>(const_cast<char*>(magic)), sizeof magic);
    uint32_t version = kFormatVersion;
    stream_->XferInt32(version);
    uint32_t count = 0;
    stream_->XferInt32(count);
    end_ = static_cast<size_t>(stream_->Tell());
}

void RecordFileWriter::Header(std::initializer_list<uint32_t> lead, const RecordFields& r, uint32_t length) {
    // One write of the whole header: a save writes one per record.
    uint8 header[kWidgetRecordHeader];
    size_t at = 0;
    const auto put = [&header, &at](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) header[at++] = static_cast<uint8>(v >> (8 * i));
    };
    for (const uint32_t v : lead) put(v, 4);
    put(r.cls.Get(), 4);
    put(r.impl.Get(), 4);
    put(r.plugin.Get(), 4);
    put(r.major, 2);
    put(r.minor, 2);
    put(length, 4);
    stream_->XferByte(header, static_cast<int32>(at));
}

void RecordFileWriter::Bytes(const std::vector<uint8>& bytes) {
    if (!bytes.empty()) stream_->XferByte(const_cast<uint8*>(bytes.data()), static_cast<int32>(bytes.size()));
}

void RecordFileWriter::Add(const PersistentRecord& record) {
    Header({record.uid.Get()}, record, static_cast<uint32_t>(record.bytes.size()));
    Bytes(record.bytes);
    end_ = static_cast<size_t>(stream_->Tell());
    ++count_;
}

void RecordFileWriter::AddWidgets(const std::vector<PanelWidgetRecord>& widgets) {
    uint32_t version = kWidgetsFormatVersion;
    stream_->Seek(sizeof(RecordFileMagic), kSeekFromStart);
    stream_->XferInt32(version);
    stream_->Seek(static_cast<int64>(end_), kSeekFromStart);
    uint32_t count = static_cast<uint32_t>(widgets.size());
    stream_->XferInt32(count);
    for (const PanelWidgetRecord& w : widgets) {
        Header({w.panel, w.position, w.widget}, w.data, static_cast<uint32_t>(w.data.bytes.size()));
        Bytes(w.data.bytes);
    }
    end_ = static_cast<size_t>(stream_->Tell());
}

bool RecordFileWriter::AddStreamed(const PersistentRecord& header,
                                   const std::function<bool(IPMStream*)>& write) {
    const size_t start = end_;
    Header({header.uid.Get()}, header, 0);
    const size_t body = static_cast<size_t>(stream_->Tell());
    const bool written = write(stream_.get()) && stream_->GetStreamState() == kStreamStateGood;
    if (!written) {
        if (stream_->GetStreamState() == kStreamStateGood) {
            // What the failed record left past the end is overwritten by the next or cut off
            // by Size().
            stream_->Seek(static_cast<int64>(start), kSeekFromStart);
        } else {
            // A failed stream stays failed: carry what was written before into a new one.
            InterfacePtr<IPMStream> fresh(
                stream::NewMemoryWriteStream(stream::MemoryStreamBytes(stream_.get())->capacity()));
            // The raw bytes, header count as last written (countWritten_ stays true of them).
            const std::vector<uint8>* before = stream::MemoryStreamBytes(stream_.get());
            fresh->XferByte(const_cast<uint8*>(before->data()), static_cast<int32>(start));
            stream_ = std::move(fresh);
        }
        return false;
    }
    end_ = static_cast<size_t>(stream_->Tell());
    uint32_t length = static_cast<uint32_t>(end_ - body);
    ++count_;
    stream_->Seek(static_cast<int64>(body) - 4, kSeekFromStart);
    stream_->XferInt32(length);
    stream_->Seek(static_cast<int64>(end_), kSeekFromStart);
    return true;
}

const uint8* RecordFileWriter::Data() const {
    // The count in the file's header is brought up to date here, once, not with every record.
    if (countWritten_ != count_) {
        uint32_t count = count_;
        stream_->Seek(sizeof(RecordFileMagic) + 4, kSeekFromStart);
        stream_->XferInt32(count);
        stream_->Seek(static_cast<int64>(end_), kSeekFromStart);
        countWritten_ = count_;
    }
    return stream::MemoryStreamBytes(stream_.get())->data();
}

bool ReplaceFileWith(const std::string& path, const std::vector<uint8>& bytes, std::string& error) {
    return file::ReplaceFileContents(path, bytes, error);
}

bool ReplaceFileWith(const std::string& path, const uint8* data, size_t size, std::string& error) {
    return file::ReplaceFileContents(path, data, size, error);
}

}  // namespace pagehost::db
