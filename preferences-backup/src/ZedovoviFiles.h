#pragma once
#include <string>

#include "IDFile.h"
#include "PMTypes.h"

class IPMStream;

/// Where Zedovovi's files and the host's preference files lie, and the few file operations
/// every part of the plug-in shares. All go through the host's file calls.
class ZedovoviFiles {
public:
    /// The Zedovovi folder (not created).
    static IDFile Folder();
    /// A file of the Zedovovi folder.
    static IDFile InFolder(const char* name);
    /// A file of the host's roaming data folder.
    static IDFile InRoaming(const char* name);
    /// A sub-folder of the host's roaming data folder.
    static IDFile RoamingSubFolder(const char* name);

    static bool Exists(const IDFile& file);
    /// Deletes `file`; answers whether nothing is left at its path.
    static bool Delete(const IDFile& file);
    /// Creates an empty marker file (and its folder).
    static void MakeMarker(const char* name);
    /// Creates a marker file of the Zedovovi folder (and the folder) holding `text`.
    static void WriteMarker(const char* name, const std::string& text);
    /// The text of a file (at most `limit` bytes of it); empty when it cannot be read.
    static std::string ReadText(const IDFile& file, size_t limit);

    /// A stream reading `file` (adopt it), or null.
    static IPMStream* OpenRead(const IDFile& file);
    /// A stream writing `file` from empty (adopt it), or null. Its folder must exist.
    static IPMStream* CreateWrite(const IDFile& file);

    /// The file beside `target` into which a new version of it is written before it is renamed
    /// over `target` (CommitBeside), so that a failure never leaves `target` half written.
    static IDFile Beside(const IDFile& target);
    /// Renames `beside` over `target`; answers whether it worked. `beside` is gone afterwards.
    static bool CommitBeside(const IDFile& beside, const IDFile& target);
};
