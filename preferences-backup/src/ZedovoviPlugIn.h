#pragma once
#include "PlugIn.h"

/// Zedovovi's plug-in object. Its unload, at the end of a run, does all the work on the host's
/// files that the run scheduled: the export and import requests, then the restore or the
/// backup of the host's defaults file. It leaves "finished" or "failed" markers behind that
/// the next start-up reports.
class ZedovoviPlugIn : public PlugIn {
public:
    ZedovoviPlugIn() = default;
    ~ZedovoviPlugIn() override = default;

    bool Load(ISession* session) override;
    /// Answers true whatever happened: there is nobody to tell at unload.
    bool Unload() override;

    /// The unload's work, callable on its own: the session's options objects carry the values
    /// read from the requests.
    static void CarryOutRequests(ISession* session);

private:
    static void RestoreOrBackUpDefaults();
};
