#include "ZedovoviPlugIn.h"

#include <functional>
#include <string>
#include <vector>

#include "FileUtils.h"
#include "IPMStream.h"
#include "ISession.h"
#include "IZedovoviExportOptions.h"
#include "IZedovoviImportOptions.h"
#include "InterfacePtr.h"
#include "ZedovoviArchive.h"
#include "ZedovoviFiles.h"
#include "ZedovoviID.h"

namespace {

using Outcome = ZedovoviArchive::Outcome;
using ArchiveRoutine = std::function<Outcome(const IDFile&, const ZedovoviSectionValues&)>;

// Carries out one request (the archive's path, then the eight options, read into the session's
// `Options`) with `routine`, and leaves its "finished" or "failed" marker (none for kPartly:
// the caller leaves its own). Answers kNotOpened also when there is no request.
template <class Options>
Outcome CarryOut(ISession* session, const char* requestName, const ArchiveRoutine& routine,
                 const char* finished, const char* failed) {
    const IDFile requestFile = ZedovoviFiles::InFolder(requestName);
    if (!ZedovoviFiles::Exists(requestFile)) return Outcome::kNotOpened;
    InterfacePtr<IPMStream> request(ZedovoviFiles::OpenRead(requestFile));
    InterfacePtr<Options> options(session, UseDefaultIID());
    Outcome outcome = Outcome::kNotOpened;
    if (request && options) {
        IDFile archive;
        archive.ReadWrite(request.get());
        options->ReadWrite(request.get());
        // A request cut short is not carried out half.
        if (request->GetStreamState() == kStreamStateGood)
            outcome = routine(archive, ZedovoviValuesOf(*options));
    }
    if (request) request->Close();
    if (outcome != Outcome::kPartly) ZedovoviFiles::MakeMarker(outcome == Outcome::kDone ? finished : failed);
    return outcome;
}

}  // namespace

bool ZedovoviPlugIn::Load(ISession* session) { return PlugIn::Load(session); }

bool ZedovoviPlugIn::Unload() {
    CarryOutRequests(PlugInSession());
    return PlugIn::Unload();
}

void ZedovoviPlugIn::CarryOutRequests(ISession* session) {
    const bool exportScheduled = ZedovoviFiles::Exists(ZedovoviFiles::InFolder(kZedovoviExportRequestFile));
    const Outcome exported =
        session ? CarryOut<IZedovoviExportOptions>(session, kZedovoviExportRequestFile,
                                                   ZedovoviArchive::ExportArchive,
                                                   kZedovoviExportFinishedFile, kZedovoviExportFailedFile)
                : Outcome::kNotOpened;
    // Once the archive was created, the import goes ahead even when the export failed later.
    if (session && (!exportScheduled || exported != Outcome::kNotOpened)) {
        std::vector<ZedovoviArchive::Skipped> skipped;
        const auto import = [&skipped](const IDFile& archive, const ZedovoviSectionValues& options) {
            return ZedovoviArchive::ImportArchive(archive, options, &skipped);
        };
        // An import that left entries out says which and why at the next start-up.
        if (CarryOut<IZedovoviImportOptions>(session, kZedovoviImportRequestFile, import,
                                             kZedovoviImportFinishedFile,
                                             kZedovoviImportFailedFile) == Outcome::kPartly) {
            std::string lines;
            for (const ZedovoviArchive::Skipped& entry : skipped) lines += entry.Describe() + "\n";
            ZedovoviFiles::WriteMarker(kZedovoviImportPartlyFile, lines);
        }
    }
    // Requests are never retried: a failure was recorded by its marker.
    ZedovoviFiles::Delete(ZedovoviFiles::InFolder(kZedovoviExportRequestFile));
    ZedovoviFiles::Delete(ZedovoviFiles::InFolder(kZedovoviImportRequestFile));
    RestoreOrBackUpDefaults();
}

void ZedovoviPlugIn::RestoreOrBackUpDefaults() {
    const IDFile restore = ZedovoviFiles::InFolder(kZedovoviRestoreFile);
    const IDFile backup = ZedovoviFiles::InFolder(kZedovoviDefaultsFile);
    const IDFile hostDefaults = ZedovoviFiles::InRoaming(kZedovoviHostDefaultsFile);
    if (!ZedovoviFiles::Exists(restore)) {
        FileUtils::CopyFileW(hostDefaults, backup);
        return;
    }
    // The backup and the request go only once the host's defaults were replaced; a failed
    // copy keeps both for the next unload and takes no backup over the good copy.
    if (!FileUtils::CopyFileW(restore, hostDefaults)) return;
    ZedovoviFiles::Delete(backup);
    ZedovoviFiles::Delete(restore);
    ZedovoviFiles::MakeMarker(kZedovoviRestoreFinishedFile);
}
