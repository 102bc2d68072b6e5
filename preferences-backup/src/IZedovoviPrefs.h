#pragma once
#include "IPMUnknown.h"
#include "PMTypes.h"
#include "ZedovoviID.h"

/// Zedovovi's two settings on the session, kept in "Zedovovi.config" rather than in the
/// session workspace. Both only govern the start-up questions.
class IZedovoviPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IZEDOVOVIPREFS.Get() };

    /// Keeps both settings and rewrites "Zedovovi.config"; when the file cannot be written the
    /// values are kept for this run only.
    virtual void SetPrefs(bool16 preferences, bool16 recentDocuments) = 0;
    /// Whether the start-up looks for lost host preferences (default true).
    virtual bool16 GetZedovoviPreferences() const = 0;
    /// Whether the start-up looks for a lost recent-documents list (default true).
    virtual bool16 GetZedovoviRecentDocuments() const = 0;
};
