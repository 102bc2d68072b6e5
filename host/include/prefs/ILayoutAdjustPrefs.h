#pragma once
// Layout adjustment preferences (0x7001) of a workspace, and the data (0x7002) of the command
// 0x7003 that sets them.
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/UIDRef.h"

constexpr PMIID IID_ILAYOUTADJUSTPREFS{0x7001};
constexpr PMIID IID_ILAYOUTADJUSTCMDDATA{0x7002};
constexpr ClassID kSetLayoutAdjustPrefsCmdBoss{0x7003};

struct LayoutAdjustSettings {
    bool16 enabled = kFalse;
    bool16 allowGraphicsToResize = kTrue;  ///< graphics and groups resize with their pages
    bool16 allowRulerGuidesToMove = kTrue;
    bool16 ignoreRulerGuideAlignments = kFalse;
    bool16 ignoreObjectAndLayerLocks = kFalse;
    bool16 keepColumnGuides = kTrue;  ///< column guides follow page changes
    PMReal snapZone = 2;              ///< points
};

class ILayoutAdjustPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7001 };
    virtual bool16 GetEnabled() const = 0;
    virtual bool16 GetAllowGraphicsToResize() const = 0;
    virtual bool16 GetAllowRulerGuidesToMove() const = 0;
    virtual bool16 GetIgnoreRulerGuideAlignments() const = 0;
    virtual bool16 GetIgnoreObjectAndLayerLocks() const = 0;
    virtual bool16 GetKeepColumnGuides() const = 0;
    virtual PMReal GetSnapZone() const = 0;
    // Changes, for commands only.
    virtual void Set(const LayoutAdjustSettings& settings) = 0;
};

class ILayoutAdjustCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7002 };
    /// `target`: a document (its workspace's preferences change) or the session workspace.
    virtual void Set(const UIDRef& target, bool16 enabled, bool16 allowGraphicsToResize,
                     bool16 allowRulerGuidesToMove, bool16 ignoreRulerGuideAlignments,
                     bool16 ignoreObjectAndLayerLocks, bool16 keepColumnGuides, PMReal snapZone) = 0;
    virtual const UIDRef& GetTarget() const = 0;
    virtual const LayoutAdjustSettings& GetSettings() const = 0;
};
