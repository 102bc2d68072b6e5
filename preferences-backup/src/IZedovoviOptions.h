#pragma once
// The eight per-section values shared by the export and the import options, in archive section
// order: "InDesign Preferences", "Recent Documents", "Autocorrect Settings", "Color Settings",
// "Workspaces", "Glyph Sets", "Shortcut Sets", "Menu Sets".
#include <array>

#include "IPMUnknown.h"
#include "PMTypes.h"
#include "ZedovoviID.h"

class IPMStream;

class IZedovoviOptions : public IPMUnknown {
public:
    /// Replaces all eight values, in section order.
    virtual void SetOptions(int32 preferences, int32 recentDocuments, int32 autocorrect, int32 colorSettings,
                            int32 workspaces, int32 glyphSets, int32 shortcutSets, int32 menuSets) = 0;
    virtual int32 GetInDesignPreferences() const = 0;
    virtual int32 GetRecentDocuments() const = 0;
    virtual int32 GetAutocorrectSettings() const = 0;
    virtual int32 GetColorSettings() const = 0;
    virtual int32 GetWorkspaces() const = 0;
    virtual int32 GetGlyphSets() const = 0;
    virtual int32 GetShortcutSets() const = 0;
    virtual int32 GetMenuSets() const = 0;
    /// Transfers the eight values as int32 in section order, reading or writing as `stream`
    /// goes. A short read leaves the stream's state not good; callers check it.
    virtual void ReadWrite(IPMStream* stream) = 0;
};

using ZedovoviSectionValues = std::array<int32, kZedovoviSectionCount>;

/// The eight values of `options` in section order.
inline ZedovoviSectionValues ZedovoviValuesOf(const IZedovoviOptions& options) {
    return {options.GetInDesignPreferences(), options.GetRecentDocuments(), options.GetAutocorrectSettings(),
            options.GetColorSettings(),       options.GetWorkspaces(),      options.GetGlyphSets(),
            options.GetShortcutSets(),        options.GetMenuSets()};
}

/// Sets the eight values of `options` from `values`, in section order.
inline void ZedovoviSetValues(IZedovoviOptions& options, const ZedovoviSectionValues& values) {
    options.SetOptions(values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                       values[7]);
}
