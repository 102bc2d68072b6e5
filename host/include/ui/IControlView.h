#pragma once
// A widget's view: its ID, frame, visibility, enabling, hilite and drawing. Every widget boss
// carries one (IID_ICONTROLVIEW); custom widgets replace the host's with a CControlView subclass.
#include "object/IPMUnknown.h"
#include "types/PMRect.h"
#include "types/PMTypes.h"
#include "ui/UIIDs.h"

/// Where a view draws: the window's port. Made by the graphics area; views only pass it on.
class IViewPort;
/// The part of a view that needs drawing; null means the whole view.
struct SysRegionData;
using SysRgn = SysRegionData*;

class IControlView : public IPMUnknown {
public:
    enum { kDefaultIID = 0x601 };

    /// Called once by the host when it builds the widget from its view resource.
    virtual void Init(const WidgetID& widgetID, const PMRect& frame, RsrcID rsrcID) = 0;

    virtual WidgetID GetWidgetID() const = 0;
    virtual void SetWidgetID(const WidgetID& id) = 0;

    /// The frame in the parent's coordinates (points).
    virtual PMRect GetFrame() const = 0;
    /// Sets the frame; when its size changes the children follow by their frame bindings.
    virtual void SetFrame(const PMRect& frame, bool16 invalidate = kTrue) = 0;
    /// Moves the frame's top-left corner to `leftTop` (parent coordinates); the size stays.
    virtual void MoveTo(const PMPoint& leftTop, bool16 invalidate = kTrue) = 0;
    /// Gives the frame the width and height of `dimensions`; the top-left corner stays.
    virtual void Resize(const PMPoint& dimensions, bool16 invalidate = kTrue) = 0;
    /// The frame in the window's coordinates (the root widget's top-left is 0, 0).
    virtual PMRect GetBBox() const = 0;

    /// Which edges of its parent a widget follows when the parent's size changes: left and
    /// right together stretch it by the change in width, right alone moves it by that much,
    /// neither (or left alone) keeps it; top and bottom likewise. A widget whose size changes
    /// this way passes its own change on to its children.
    enum FrameBinding {
        kBindNone = 0,
        kBindLeft = 1,
        kBindTop = 2,
        kBindRight = 4,
        kBindBottom = 8,
        kBindAll = 15
    };
    /// Views that keep no binding (a bare IControlView) ignore it and answer kBindNone.
    virtual void SetFrameBinding(int32 /*binding*/) {}
    /// kBindNone until set (or the view resource's `bind`).
    virtual int32 GetFrameBinding() const { return kBindNone; }
    /// The width and height the view accepts when a person proposes `dimensions` (resizing a
    /// panel): the host's views clamp to the view resource's `min-width`, `max-width`,
    /// `min-height` and `max-height`, each only when given; a bare IControlView takes any size.
    virtual PMPoint ConstrainDimensions(const PMPoint& dimensions) const { return dimensions; }

    virtual void Show(bool16 doShow = kTrue) = 0;
    virtual void Hide() = 0;
    /// The widget's own flag; a shown widget inside a hidden parent still answers true.
    virtual bool16 IsVisible() const = 0;

    virtual void Enable(bool16 doEnable = kTrue, bool16 invalidate = kTrue) = 0;
    virtual void Disable(bool16 invalidate = kTrue) = 0;
    virtual bool16 IsEnabled() const = 0;

    /// Asks for a redraw; the host counts the requests (see WidgetTree.h).
    virtual void Invalidate() = 0;
    virtual void ForceRedraw(SysRgn region = nullptr, bool16 immediate = kFalse) = 0;

    virtual bool16 IsRolledOver() const = 0;
    virtual void SetRolledOver(bool16 rolledOver) = 0;
    virtual bool16 IsHilited() const = 0;
    virtual void Hilite(bool16 invalidate = kTrue) = 0;
    virtual void Unhilite(bool16 invalidate = kTrue) = 0;

    /// The picture or row resource the view shows (icons, PNG views, tree rows); 0 when none.
    virtual RsrcID GetRsrcID() const = 0;
    virtual void SetRsrcID(RsrcID id) = 0;
    /// The plug-in whose resources GetRsrcID names.
    virtual PluginID GetRsrcPluginID() const = 0;
    virtual void SetRsrcPluginID(PluginID id) = 0;

    /// Draws the view into `viewPort`. The host's own views draw nothing here: the renderer
    /// draws standard widgets from their kind; custom views draw through a graphics context.
    virtual void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) = 0;

    /// Called by the host when the view's tree comes alive (a dialog opened, a panel shown),
    /// after the tree's observers attached, and again when it goes (closed, hidden), before they
    /// detach. A view that needs the live tree (data from a list, a picture to pick) sets itself
    /// up here. The host's views do nothing.
    virtual void DoAutoAttach() {}
    virtual void DoAutoDetach() {}
};
