#pragma once
#include <array>

#include "IDFile.h"
#include "IZedovoviOptions.h"
#include "PMTypes.h"

class IPMStream;

/// The preferences archive (*.prefs): a header, eight section flags, then the records of each
/// flagged section in section order. Written and read at the end of a run; the import button
/// checks an archive before it schedules it.
class ZedovoviArchive {
public:
    enum class Outcome {
        kNotOpened,  // the archive could not be created or opened: nothing was written
        kFailed,     // written or read only in part (a damaged archive, a write error)
        kDone,
    };
    using Flags = std::array<bool, kZedovoviSectionCount>;

    /// A record larger than this (compared unsigned) is never written to disk on import.
    static constexpr uint32 kMaxRecordSize = 19999999;
    /// Bytes moved between files and the archive at a time.
    static constexpr int32 kChunkSize = 4096;

    /// Writes the archive of the sections whose option is greater than 0 beside `archive` and
    /// renames it into place only when every record was written whole, so that a failure
    /// leaves an older archive as it was.
    static Outcome ExportArchive(const IDFile& archive, const ZedovoviSectionValues& options);
    /// Checks the whole archive, then restores the flagged sections whose option is 1. A
    /// damaged archive writes nothing. Each file is written beside its target and renamed into
    /// place. kFailed also when a chosen file could not be written (the others are).
    static Outcome ImportArchive(const IDFile& archive, const ZedovoviSectionValues& options);
    /// Checks the whole archive and answers its section flags: kNotOpened, kFailed (damaged)
    /// or kDone.
    static Outcome CheckArchive(const IDFile& archive, Flags& flags);

    /// A file record of `file`: its size and bytes; a file that cannot be read gives size 0.
    /// Answers whether the archive took the record whole.
    static bool WriteFileRecord(const IDFile& file, IPMStream* archive);
    /// A folder record of the regular, readable files directly in `folder`, by name; a missing
    /// folder gives the count 0.
    static bool WriteFolderRecord(const IDFile& folder, IPMStream* archive);

private:
    // Reads an archive's records, to check them or to restore the chosen ones.
    class Reader;
};
