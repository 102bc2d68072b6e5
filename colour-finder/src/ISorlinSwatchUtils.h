#pragma once
#include <map>

#include "IPMUnknown.h"
#include "PMTypes.h"
#include "UIDList.h"
#include "UIDRef.h"

/// What the usage scan learns about one swatch.
struct SorlinUsageRecord {
    int32 gradientStops = 0;     ///< stops of gradient swatches in this colour
    int32 tints = 0;             ///< tint swatches based on it
    int32 textRuns = 0;          ///< story runs using it as fill or stroke colour
    int32 pageItems = 0;         ///< page items using it as fill or stroke
    int32 graphics = 0;          ///< placed graphics whose embedded colours hold it
    int32 textStyles = 0;        ///< paragraph and character styles using it as fill or stroke colour
    int32 objectStyles = 0;      ///< object styles using it (fill, stroke, gap or an effect colour)
    int32 tableStyles = 0;       ///< table and cell styles using it
    std::map<int32, UID> pages;  ///< page index to page UID of the counted runs and items
};

/// Swatch UID (ascending) to its usage.
using SorlinUsageMap = std::map<UID, SorlinUsageRecord>;

/// The colour finder's engine, on the host's utilities boss: counts where each swatch of the
/// front document is used, steps through the uses one at a time and replaces them.
///
/// The nine option flags of FindNextUse and ChangeSwatches are those of ISorlinPrefs, in its
/// order: redefine style, tints, gradients, stroke, fill, gap, text, tables, effects.
class ISorlinSwatchUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B1C9 };

    /// Rebuilds the usage cache of the front document (or of the session workspace without one).
    virtual bool16 CollectUsage() = 0;
    /// Selects the next use of the sources after the selection, wrapping round once; 0 nothing
    /// found (the selection is cleared), 1 inside a placed graphic, 2 in a replaceable attribute.
    virtual int32 FindNextUse(UIDList sources, bool16 restart, bool16 redefineStyle, bool16 tints,
                              bool16 gradients, bool16 stroke, bool16 fill, bool16 gap, bool16 text,
                              bool16 tables, bool16 effects) = 0;
    /// Puts `target` into the attributes the last find matched, on the selection.
    virtual void ApplyToSelection(UID target) = 0;
    /// Replaces every use of the sources by `target` in the front document.
    virtual void ChangeSwatches(UIDList sources, UID target, bool16 redefineStyle, bool16 tints,
                                bool16 gradients, bool16 stroke, bool16 fill, bool16 gap, bool16 text,
                                bool16 tables, bool16 effects) = 0;
    /// Makes the document's used unnamed colours, and its gradients, named swatches.
    virtual void AddUnnamedColors(IDataBase* db, UID document) = 0;

    // Tests on the cache (the reference's database is not consulted).
    virtual bool16 IsUsedInGraphics(const UIDRef& swatch) const = 0;
    virtual bool16 IsUsedInPageItems(const UIDRef& swatch) const = 0;
    virtual bool16 IsUsedInContent(const UIDRef& swatch) const = 0;
    virtual bool16 IsUsedInGraphicsAndElsewhere(const UIDRef& swatch) const = 0;
    virtual bool16 IsUsed(const UIDRef& swatch) const = 0;

    /// Sets the first six from the active workspace's swatch list; adds to `inGraphics`, which the
    /// caller zeroes.
    virtual void GetStatistics(int32& total, int32& used, int32& unnamed, int32& spot, int32& gradient,
                               int32& tinted, int32& inGraphics) const = 0;
    /// Replaces each record of `usage` whose key the cache holds by the cached one.
    virtual void CopyUsage(SorlinUsageMap& usage) const = 0;

    virtual ~ISorlinSwatchUtils() = default;
};
