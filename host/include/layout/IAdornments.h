#pragma once
// Adornments: drawings a plug-in attaches to a page item (an overset mark, say). The item keeps
// the attached adornment classes in its adornment list (0x2C25); each class carries the drawing
// interface IAdornmentShape (0x2C24). The add (0x2C3B) and remove (0x2C3C) commands name the
// class in their class-ID data (0x16C).
#include <vector>

#include "object/IPMUnknown.h"
#include "layout/LayoutIDs.h"
#include "types/PMMatrix.h"
#include "types/PMRect.h"

class IGraphicsPort;

constexpr PMIID IID_ICLASSIDDATA{0x16C};
constexpr PMIID IID_IADORNMENTLIST{0x2C25};
constexpr PMIID IID_IADORNMENTSHAPE{0x2C24};
constexpr ClassID kAddAdornmentCmdBoss{0x2C3B};
constexpr ClassID kRemoveAdornmentCmdBoss{0x2C3C};

/// A class ID carried as command data.
class IClassIDData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x16C };
    /// kInvalidClass until set.
    virtual ClassID GetClassID() const = 0;
    virtual void Set(ClassID cls) = 0;
};

/// What an adornment draws with: the port, and the view (the viewport boss) it draws into.
class GraphicsData {
public:
    GraphicsData(IGraphicsPort* port, IPMUnknown* view) : port_(port), view_(view) {}
    IGraphicsPort* GetGraphicsPort() const { return port_; }
    IPMUnknown* GetView() const { return view_; }

private:
    IGraphicsPort* port_;
    IPMUnknown* view_;
};

/// Flags the layout view passes to IAdornmentShape::DrawAdornment.
enum AdornmentDrawFlags : int32 {
    kAdornmentDrawOnScreen = 0x800,
    kAdornmentPrinting = 0x200,
    kAdornmentPreview = 0x1000
};

class IAdornmentShape : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2C24 };
    /// When the adornment draws relative to its item's own drawing (256: after it).
    virtual int32 GetDrawOrderBits() = 0;
    /// Draws the adornment of `item` (the adorned page item) in pasteboard coordinates.
    virtual void DrawAdornment(IPMUnknown* item, int32 drawOrder, GraphicsData* gd, int32 flags) = 0;
    /// What the adornment paints and prints, under `m` (inner to pasteboard).
    virtual PMRect GetPaintedAdornmentBounds(IPMUnknown* item, const PMRect& itemBounds,
                                             const PMMatrix& m) = 0;
    virtual PMRect GetPrintedAdornmentBounds(IPMUnknown* item, const PMRect& itemBounds,
                                             const PMMatrix& m) = 0;
    /// The other operations of an adornment; the host asks nothing of them yet.
    virtual void AddToContentInkBounds(IPMUnknown* item, PMRect* bounds) = 0;
    virtual void Inval(IPMUnknown* item) = 0;
    virtual bool16 WillDraw(IPMUnknown* item, int32 flags) = 0;
    virtual bool16 WillPrint(IPMUnknown* item) = 0;
    virtual bool16 HitTest(IPMUnknown* item, const PMRect& area) = 0;
    virtual int32 GetPriority() = 0;
};

class IAdornmentList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x2C25 };
    struct Entry {
        ClassID cls;
        int32 drawOrder = 0;
    };
    /// The attached adornments in the order attached.
    virtual const std::vector<Entry>& GetAdornments() const = 0;
    /// The attached classes of draw order `drawOrder`.
    virtual std::vector<ClassID> GetAdornmentsOfOrder(int32 drawOrder) const = 0;
    /// Attaches `cls` (once); PreDirty inside.
    virtual void Add(ClassID cls, int32 drawOrder) = 0;
    /// Detaches `cls`; false when it was not attached.
    virtual bool16 Remove(ClassID cls) = 0;
};
