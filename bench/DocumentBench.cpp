// Saving and opening documents as they grow: a document of N objects, and one holding N records
// kept verbatim (a plug-in not installed). Floors: writing the same bytes with one write and
// fsync; SQLite reading the same rows.
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "DataInterfaces.h"
#include "Documents.h"
#include "InterfacePtr.h"
#include "database/RecordFile.h"

namespace bench {
namespace {

using pagehost::db::PersistentRecord;
namespace document = pagehost::document;

// A new document of `n` objects with persistent data, saved to `path`; it stays open.
IDataBase* DocumentWithObjects(int64_t n, const std::string& path) {
    IDataBase* db = document::NewDocument();
    for (int64_t i = 0; i < n; ++i) {
        InterfacePtr<IIntData> data(InstantiateAs<IIntData>(db, db->NewUID(kBenchObjectBoss), IID_IINTDATA));
        data->Set(static_cast<int32>(i));
    }
    std::string error;
    document::SaveDocument(db, path, error);
    return db;
}

// An empty document plus `n` records of a plug-in this host does not have, written to `path`
// and opened.
IDataBase* DocumentWithForeignRecords(int64_t n, const std::string& path) {
    IDataBase* db = DocumentWithObjects(0, path);
    document::CloseDocument(db);
    std::vector<PersistentRecord> records;
    std::string why;
    pagehost::db::ParseRecordFile(ReadAll(path), kDocumentMagic, "document file", records, why);
    for (int64_t i = 0; i < n; ++i) {
        PersistentRecord r;
        r.uid = UID(static_cast<uint32>(1000 + i));
        r.cls = ClassID(0x7E1000);
        r.impl = ImplementationID(0x7E1A00);
        r.plugin = PluginID(0x7E0000);
        r.major = 1;
        r.bytes = {1, 2, 3, 4, 5, 6, 7, 8};
        records.push_back(r);
    }
    const std::vector<uint8> bytes = pagehost::db::WriteRecordFile(kDocumentMagic, records);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::string error;
    return document::OpenDocument(path, error);
}

void SaveLoop(benchmark::State& state, IDataBase* db, const std::string& path) {
    for (auto _ : state) {
        Timed timed(state);
        std::string error;
        if (!document::SaveDocument(db, path, error)) state.SkipWithError(error.c_str());
    }
    state.SetComplexityN(state.range(0));
}

// The floor of a save: the file's bytes written with one write and made durable.
void WriteFloor(benchmark::State& state, const std::string& source, const std::string& target) {
    const std::vector<uint8> bytes = ReadAll(source);
    for (auto _ : state) {
        Timed timed(state);
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool ok = fd >= 0 &&
                        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                        ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok) state.SkipWithError("cannot write the floor's file");
    }
    state.SetComplexityN(state.range(0));
}

// Saves of the document `make` leaves open (saved at the path), or with `floor` the same bytes
// written once.
void SaveBench(benchmark::State& state, IDataBase* (*make)(int64_t, const std::string&), bool floor) {
    BenchHost host;
    const std::string path = host.File("saved.phd");
    IDataBase* db = make(state.range(0), path);
    if (!db) {
        state.SkipWithError("cannot make the document");
    } else if (floor) {
        WriteFloor(state, path, host.File("floor.bin"));
    } else {
        SaveLoop(state, db, path);
    }
}

void BM_SaveDocument(benchmark::State& state) { SaveBench(state, &DocumentWithObjects, false); }
BENCHMARK(BM_SaveDocument)->Apply(Sizes);
void BM_SaveDocument_Floor(benchmark::State& state) { SaveBench(state, &DocumentWithObjects, true); }
BENCHMARK(BM_SaveDocument_Floor)->Apply(Sizes);

void BM_SaveKeptRecords(benchmark::State& state) { SaveBench(state, &DocumentWithForeignRecords, false); }
BENCHMARK(BM_SaveKeptRecords)->Apply(Sizes);
void BM_SaveKeptRecords_Floor(benchmark::State& state) {
    SaveBench(state, &DocumentWithForeignRecords, true);
}
BENCHMARK(BM_SaveKeptRecords_Floor)->Apply(Sizes);

void BM_OpenDocument(benchmark::State& state) {
    BenchHost host;
    const std::string path = host.File("objects.phd");
    document::CloseDocument(DocumentWithObjects(state.range(0), path));
    for (auto _ : state) {
        IDataBase* db = nullptr;
        {
            Timed timed(state);
            std::string error;
            db = document::OpenDocument(path, error);
            if (!db) state.SkipWithError(error.c_str());
        }
        if (db) document::CloseDocument(db);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenDocument)->Apply(Sizes);

// The floor of an open: SQLite reading the same records as rows of one table.
void BM_OpenDocument_Floor(benchmark::State& state) {
    BenchHost host;
    const std::string path = host.File("objects.phd");
    document::CloseDocument(DocumentWithObjects(state.range(0), path));
    const std::string file = host.File("floor.sqlite");
    const size_t records = WriteSqliteFloor(path, file);
    for (auto _ : state) {
        Timed timed(state);
        if (ReadSqliteFloor(file) != records) state.SkipWithError("SQLite read fewer rows");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenDocument_Floor)->Apply(Sizes);

}  // namespace
}  // namespace bench
