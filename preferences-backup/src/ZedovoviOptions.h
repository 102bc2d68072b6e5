/*
 * Keeps the eight section values in one array in section order, from preferences at index 0 to
 * menu sets at index 7. SetOptions replaces all eight at once, and each getter reads its own slot.
 */
#pragma once
#include "CPMUnknown.h"
#include "IPMStream.h"
#include "IZedovoviOptions.h"

/// The eight section values behind IZedovoviExportOptions and IZedovoviImportOptions, which
/// share one layout. Every value starts at 1. Not persistent.
template <class Interface>
class ZedovoviOptions : public CPMUnknown<Interface> {
public:
    explicit ZedovoviOptions(IPMUnknown* boss) : CPMUnknown<Interface>(boss) { values_.fill(1); }

    void SetOptions(int32 preferences, int32 recentDocuments, int32 autocorrect, int32 colorSettings,
                    int32 workspaces, int32 glyphSets, int32 shortcutSets, int32 menuSets) override {
        // The argument order must match the getters' indexes.
        values_ = {preferences, recentDocuments, autocorrect,  colorSettings,
                   workspaces,  glyphSets,       shortcutSets, menuSets};
    }
    int32 GetInDesignPreferences() const override { return values_[0]; }
    int32 GetRecentDocuments() const override { return values_[1]; }
    int32 GetAutocorrectSettings() const override { return values_[2]; }
    int32 GetColorSettings() const override { return values_[3]; }
    int32 GetWorkspaces() const override { return values_[4]; }
    int32 GetGlyphSets() const override { return values_[5]; }
    int32 GetShortcutSets() const override { return values_[6]; }
    int32 GetMenuSets() const override { return values_[7]; }
    // A null stream leaves the values unchanged. Otherwise the eight int32 values move in slot
    // order, so a stream written by one options object is read back slot for slot by another.
    void ReadWrite(IPMStream* stream) override {
        if (!stream) return;
        for (int32& value : values_) stream->XferInt32(value);
    }

private:
    ZedovoviSectionValues values_;
};
