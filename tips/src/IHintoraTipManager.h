#pragma once
#include "HintoraID.h"
#include "IPMUnknown.h"
#include "PMString.h"

/// The tips of the tips dialog, on the session workspace and saved with it. Every string it
/// answers is untranslatable; an index outside 0..count-1 answers the empty string.
class IHintoraTipManager : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IHINTORATIPMANAGER.Get() };

    virtual int32 GetTipCount() const = 0;
    virtual PMString GetTipTitle(int32 index) const = 0;
    /// "Tip #" followed by the tip's id.
    virtual PMString GetTipNumber(int32 index) const = 0;
    /// The tip's paragraphs, separated by one empty line.
    virtual PMString GetTipText(int32 index) const = 0;
    /// The address (without scheme) of the maker's page that shares the tip.
    virtual PMString GetShareURL(int32 index) const = 0;
    /// Appends a tip; marks the list changed.
    virtual void AddTip(const PMString& id, const PMString& title, const PMString& text) = 0;
    /// Empties the list without marking it changed: only a feed being read calls it, and the
    /// feed's tips mark it.
    virtual void ClearTips() = 0;
    /// The tip's id as the feed gave it.
    virtual PMString GetTipID(int32 index) const = 0;
};
