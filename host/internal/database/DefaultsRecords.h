#pragma once
// Records of the defaults file for the areas above the database: the panels' widget data that the
// user interface keeps there, and reading or writing one boss's persistent implementations as
// the file's records hold them.
#include <string>
#include <vector>

#include "database/SessionWorkspace.h"

namespace pagehost::db {

/// The records of `boss`'s persistent implementations as they stream now, each with its class,
/// owning plug-in and that plug-in's version (`uid` left invalid); an implementation whose
/// writing fails is left out.
std::vector<PersistentRecord> ImplementationRecords(const IPMUnknown* boss);

enum class RecordRead {
    kRead,     // the implementation holds the record's data
    kUnknown,  // the boss has no such implementation, or its plug-in is not loaded: nothing read
    kLost,     // the data cannot be converted or read: the implementation keeps what it had
};
/// Reads `record` into `boss`, converted first through the owning plug-in's conversion providers
/// when an older version wrote it, as a workspace record is read. `problem` says why for kLost.
RecordRead ReadRecordInto(const IPMUnknown* boss, const PersistentRecord& record, std::string& problem);

/// Appends each of `lost` (what ReadRecordInto said) to `messages`, after copying the defaults
/// file as read aside ("<path>.corrupt-N") and naming the copy: the next save replaces that data.
void ReportLostRecords(std::vector<std::string> lost, std::vector<std::string>& messages);

/// The panels' widget records of the defaults file as read (none before LoadDefaults), or as set
/// since: what SaveDefaults writes after the workspace's records.
const std::vector<PanelWidgetRecord>& PanelWidgetRecords();
void SetPanelWidgetRecords(std::vector<PanelWidgetRecord> records);

}  // namespace pagehost::db
