// Control views: the host's own view of a widget and of a dialog, and CControlView, exported
// for plug-ins' custom views.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "ui/CControlView.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "ui/IBooleanControlData.h"
#include "ui/ICounterControlData.h"
#include "ui/IDropDownListController.h"
#include "ui/IListBoxController.h"
#include "ui/IListRefill.h"
#include "ui/INudgeData.h"
#include "stream/IPMStream.h"
#include "ui/IPanelControlData.h"
#include "subject/ISubject.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITextValue.h"
#include "ui/ITriStateControlData.h"
#include "ui/IUIFontSpec.h"
#include "ui/IWidgetParent.h"
#include "object/HostIDs.h"
#include "object/InterfacePtr.h"
#include "ui/UIInternal.h"

namespace pagehost::ui {
namespace {

// Gives widgets and dialogs a control view that keeps a frame, widget ID, resource ID and visible,
// enabled and hilited flags, and turns changes into repaint notes through NoteInvalidate. The two
// host classes add nothing to CControlView; they only register it under the widget and dialog
// implementation IDs. SetFrame and Resize pass any change of size on to FollowParentResize, while
// MoveTo and Init do not. GetBBox turns the parent-relative frame into window coordinates by
// walking up the widget tree, and ReadWrite moves widget ID, frame, visibility, enabled state and
// resource ID through one stream, for reading and writing alike.
class HostControlView : public CControlView {
public:
    using CControlView::CControlView;
};
CREATE_PERSIST_PMINTERFACE(HostControlView, kControlViewImpl);

class HostDialogView : public CControlView {
public:
    using CControlView::CControlView;
};
CREATE_PERSIST_PMINTERFACE(HostDialogView, kDialogViewImpl);

}  // namespace
}  // namespace pagehost::ui

// CControlView: exported for plug-ins' custom views.

CControlView::CControlView(IPMUnknown* boss) : CPMUnknown<IControlView>(boss) {}

// Sets the fields directly: unlike SetFrame, no resize is passed on and nothing is invalidated.
void CControlView::Init(const WidgetID& widgetID, const PMRect& frame, RsrcID rsrcID) {
    widgetID_ = widgetID;
    frame_ = frame;
    rsrcID_ = rsrcID;
}

void CControlView::SetFrame(const PMRect& frame, bool16 invalidate) {
    // Children follow the change of size, not of position: a frame 100 wide set to 120 gives dw
    // 20, while a pure move gives 0 and 0 and skips FollowParentResize.
    const PMReal dw = frame.Width() - frame_.Width();
    const PMReal dh = frame.Height() - frame_.Height();
    frame_ = frame;
    if (dw != 0.0 || dh != 0.0) pagehost::ui::FollowParentResize(this, dw, dh, invalidate);
    if (invalidate) Invalidate();
}

// Only the position changes, so children are not asked to follow.
void CControlView::MoveTo(const PMPoint& leftTop, bool16 invalidate) {
    frame_.MoveTo(leftTop.X(), leftTop.Y());
    if (invalidate) Invalidate();
}

// Keeps the left-top corner and sets the size: left 10 with dimensions 50 gives right 60. Going
// through SetFrame lets children follow the new size.
void CControlView::Resize(const PMPoint& dimensions, bool16 invalidate) {
    PMRect frame = frame_;
    frame.Right(frame.Left() + dimensions.X());
    frame.Bottom(frame.Top() + dimensions.Y());
    SetFrame(frame, invalidate);
}

// Clamps each dimension to the view's min- and max- properties; a property that is missing or does
// not start with a number is skipped. Min is applied before max, so with min-width 200 and
// max-width 100 a width of 50 becomes 200 and then 100.
PMPoint CControlView::ConstrainDimensions(const PMPoint& dimensions) const {
    auto limit = [this](const char* name, PMReal& value, bool atLeast) {
        const std::string text = pagehost::ui::Prop(this, name);
        char* end = nullptr;
        const double bound = std::strtod(text.c_str(), &end);
        // end left at the start means strtod read no number.
        if (text.empty() || end == text.c_str()) return;
        if (atLeast ? value < bound : value > bound) value = bound;
    };
    PMReal width = dimensions.X();
    PMReal height = dimensions.Y();
    limit("min-width", width, true);
    limit("max-width", width, false);
    limit("min-height", height, true);
    limit("max-height", height, false);
    return PMPoint(width, height);
}

// Adds the frame corner of each ancestor below the root, since each frame counts from its parent:
// a view at (5, 5) in a panel at (10, 20) under the root gives a box at (15, 25).
PMRect CControlView::GetBBox() const {
    PMRect box = frame_;
    InterfacePtr<pagehost::ui::IWidgetNode> node(this, UseDefaultIID());
    IPMUnknown* parent = node ? node->GetParentBoss() : nullptr;
    // The root's own position is where its window is; its children count from its corner.
    if (!parent) {
        box.MoveTo(0.0, 0.0);
        return box;
    }
    while (parent) {
        InterfacePtr<pagehost::ui::IWidgetNode> up(parent, UseDefaultIID());
        IPMUnknown* grand = up ? up->GetParentBoss() : nullptr;
        // Stop at the root: its offset is its window's position, not part of window coordinates.
        if (!grand) break;
        InterfacePtr<IControlView> view(parent, IID_ICONTROLVIEW);
        if (view) box.MoveRel(view->GetFrame().Left(), view->GetFrame().Top());
        parent = grand;
    }
    return box;
}

// No note is made when visibility does not change, so repeated Show or Hide calls cost no repaint.
void CControlView::Show(bool16 doShow) {
    const bool16 visible = doShow ? kTrue : kFalse;
    if (visible == visible_) return;
    visible_ = visible;
    Invalidate();
}

void CControlView::Enable(bool16 doEnable, bool16 invalidate) {
    enabled_ = doEnable ? kTrue : kFalse;
    if (invalidate) Invalidate();
}

void CControlView::Invalidate() { pagehost::ui::NoteInvalidate(this); }

// The region is not used: the whole view is marked for repaint.
void CControlView::ForceRedraw(SysRgn, bool16) { Invalidate(); }

void CControlView::Hilite(bool16 invalidate) {
    hilited_ = kTrue;
    if (invalidate) Invalidate();
}

void CControlView::Unhilite(bool16 invalidate) {
    hilited_ = kFalse;
    if (invalidate) Invalidate();
}

// Each value is copied out, handed to the stream and copied back, so the same code serves both
// directions. The order is the stream format: widget ID, left, top, right, bottom, visible,
// enabled, resource ID. The hilite state is not streamed.
void CControlView::ReadWrite(IPMStream* stream, ImplementationID) {
    if (!stream) return;
    uint32 id = widgetID_.Get();
    stream->XferInt32(id);
    widgetID_ = WidgetID(id);
    PMReal edges[4] = {frame_.Left(), frame_.Top(), frame_.Right(), frame_.Bottom()};
    for (PMReal& edge : edges) stream->XferReal(edge);
    frame_ = PMRect(edges[0], edges[1], edges[2], edges[3]);
    stream->XferBool(visible_);
    stream->XferBool(enabled_);
    uint32 rsrc = rsrcID_.Get();
    stream->XferInt32(rsrc);
    rsrcID_ = RsrcID(rsrc);
}
