#pragma once
#include <array>
#include <string>
#include <vector>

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
        kFailed,     // written or read only in part (a damaged archive; an export's write error)
        kPartly,     // an import read whole that left out entries (ImportArchive's `skipped`)
        kDone,
    };
    /// An entry of a chosen section that an import did not write, and why.
    struct Skipped {
        enum Reason { kNotPlainName, kNameTooLong, kTooLarge, kNotWritten };
        std::string folder;  // the section's folder, or the single file's name
        std::string name;    // a folder entry's name as shown (quoted); empty for a single file
        Reason reason = kNotWritten;
        /// One line for the person: `Workspaces, "NAME": why` or `Color Settings: why`.
        std::string Describe() const;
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
    /// damaged archive writes nothing (kFailed). Each file is written beside its target and
    /// renamed into place. Entries that are not written (a name that is no plain file name or
    /// longer than the file system allows, a record over the limit, a file that cannot be
    /// written) do not stop the others: the import answers kPartly and lists them in `skipped`.
    static Outcome ImportArchive(const IDFile& archive, const ZedovoviSectionValues& options,
                                 std::vector<Skipped>* skipped = nullptr);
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
