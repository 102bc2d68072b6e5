#pragma once
// The session workspace: the root object of the workspace database, where the session's
// preferences live, and the defaults file that keeps it between runs.
#include <string>
#include <vector>

#include "database/IDataBase.h"
#include "object/IPMUnknown.h"

/// The name of the defaults file in the per-user roaming data folder.
constexpr const char* kDefaultsFileName = "InDesign Defaults";

namespace pagehost {
class RunContext;
class RunParts;
}  // namespace pagehost

namespace pagehost::db {

/// Adds the workspace's part (the database, the records kept for plug-ins not loaded) to the
/// parts of `run`, whose plug-ins own the workspace's records; a run that goes with its
/// workspace open closes it.
void AddWorkspacePart(RunParts& parts, const RunContext& run);

/// Makes the workspace database (root: a new boss of kSessionWorkspaceBoss) and gives
/// `session` (may be null) a UID in it, so that the session's own persistent add-ins are
/// saved and undone with the workspace. Answers false when the workspace class is unknown or a
/// workspace exists already.
bool StartSessionWorkspace(IPMUnknown* session);
/// Closes the workspace database (its objects are released).
void StopSessionWorkspace();

/// The workspace database, or null before StartSessionWorkspace.
IDataBase* GetWorkspaceDataBase();
/// The workspace boss with one reference (adopt it), or null.
IPMUnknown* QuerySessionWorkspace();

/// Writes every persistent implementation of the workspace database, and the data of plug-ins
/// that are not installed any more, to `path` (through a temporary file beside it, so that a
/// failed write leaves the previous file as it was). Answers false and sets `error` on failure.
/// Writes nothing, and answers true, when LoadDefaults found a file it could not read: that
/// file is left as it is (LoadDefaults said so).
bool SaveDefaults(const std::string& path, std::string& error);

/// Reads `path` into the workspace. A missing file is not an error (the workspace keeps its
/// defaults). A file that is there but cannot be read (a folder, a FIFO, no permission, a link
/// loop, above file::kMaxDefaultsBytes) gives one message, changes nothing and is neither
/// moved nor saved over in this run. A corrupt or truncated file, or one with objects that do
/// not belong in the workspace (a document's, the session's own), changes nothing, is renamed aside to
/// "<path>.corrupt-N" (never overwritten) and gives one message. Data of plug-ins that are not
/// installed is kept for the next save; older data of installed plug-ins goes through their
/// conversion providers. A record that cannot be converted (no chain of steps, a failing step,
/// data newer than the plug-in) or whose bytes fail to read (the implementation's ReadWrite
/// leaves the stream bad) leaves that one implementation at its defaults with one message each;
/// the other records are read as usual, and the file is copied to "<path>.corrupt-N" so that
/// the next save does not destroy the only copy of that data. Messages are appended to
/// `messages`; answers false when the file was corrupt. Marks the database unmodified; steps
/// recorded before no longer fit what was read, so the caller clears the undo history (the
/// runtime does at start).
bool LoadDefaults(const std::string& path, std::vector<std::string>& messages);

/// What names a record in a record file: its object, and the implementation with the plug-in
/// and data version that wrote it.
struct RecordFields {
    UID uid;
    ClassID cls;
    ImplementationID impl;
    PluginID plugin;
    uint16 major = 0;
    uint16 minor = 0;
};

/// One persistent implementation of an object as the defaults file (SaveDefaults) and document
/// files hold it.
struct PersistentRecord : RecordFields {
    std::vector<uint8> bytes;
    bool installed = true;  // workspace only; false: kept from the file for a plug-in that is not loaded
};

/// One persistent implementation of one widget of a panel as the defaults file keeps it: the
/// panel's widget ID, the widget's place in the panel's tree (depth first, children in order, the
/// panel itself 0), the widget's own ID, and the implementation's data (`data.uid` unused).
struct PanelWidgetRecord {
    uint32 panel = 0;
    uint32 position = 0;
    uint32 widget = 0;
    PersistentRecord data;
};

/// What SaveDefaults would write now, in file order.
std::vector<PersistentRecord> CollectWorkspaceRecords();

}  // namespace pagehost::db
