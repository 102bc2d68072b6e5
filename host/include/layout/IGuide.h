#pragma once
// Ruler guides: page items of class 0x7C84 on a spread's guide spread layers, with their data
// (0x7CA4); the new-guide command 0x3303 and its data 0x3302; the guide preferences (0x518) on
// a document's workspace.
#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMReal.h"
#include "types/UIDRef.h"

constexpr ClassID kGuideItemBoss{0x7C84};
constexpr ClassID kNewGuideCmdBoss{0x3303};
constexpr PMIID IID_IGUIDEDATA{0x7CA4};
constexpr PMIID IID_INEWGUIDECMDDATA{0x3302};
constexpr PMIID IID_IGUIDEPREFS{0x518};

/// What a guide is: horizontal (a y position) or vertical (an x position) in its spread's
/// coordinates, across the whole spread or across one of its pages; the view threshold and
/// colour index it was made with.
struct GuideValues {
    bool16 horizontal = kTrue;
    PMReal position = 0;
    int32 kind = 1;  ///< kept as the new-guide command was given it
    PMReal viewThreshold = 5;
    int32 colour = 6;
    /// A page guide: the index in its spread of the page it spans; -1: it spans the spread.
    int32 fitToPage = -1;
};

class IGuideData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x7CA4 };
    virtual const GuideValues& Get() const = 0;
    virtual void Set(const GuideValues& values) = 0;
};

class INewGuideCmdData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x3302 };
    /// `guideLayer`: the guide spread layer to hold the guide; `spread` its spread's UID.
    virtual void Set(const UIDRef& guideLayer, bool16 horizontal, PMReal position, UID spread, int32 kind,
                     PMReal viewThreshold, int32 colour) = 0;
    virtual const UIDRef& GetGuideLayer() const = 0;
    virtual UID GetSpread() const = 0;
    virtual const GuideValues& GetValues() const = 0;
    /// The guide made; kInvalidUID until the command ran.
    virtual UID GetMade() const = 0;
    virtual void SetMade(UID made) = 0;
};

/// The guide preferences: the view threshold and colour index new guides get.
class IGuidePrefs : public IPMUnknown {
public:
    enum { kDefaultIID = 0x518 };
    virtual PMReal GetViewThreshold() const = 0;
    /// A colour index; negative means the host's default (6).
    virtual int32 GetGuideColorIndex() const = 0;
    virtual void Set(PMReal viewThreshold, int32 colourIndex) = 0;
    /// Whether the layout view draws ruler guides behind the page items (else over them, the
    /// default).
    virtual bool16 GetGuidesInBack() const = 0;
    virtual void SetGuidesInBack(bool16 inBack) = 0;
};
