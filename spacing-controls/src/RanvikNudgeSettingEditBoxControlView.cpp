/*
 * Forwards a control view to the host's edit-box view, which is bound on the same boss under
 * IID_IRANVIKHOSTEDITBOXVIEW. Every IControlView call except Draw and ReadWrite goes through Ask,
 * for calls that return a value, or Tell, for calls that do not. Both query the host on each call
 * and do nothing, or return a fallback, when it is missing. Draw paints the box through
 * RanvikNudgeStepBoxDrawing instead of the host, and ReadWrite streams the host with the routine
 * registered for it.
 */
#include "RanvikNudgeSettingEditBoxControlView.h"

#include "IDataBase.h"
#include "IGraphicsContext.h"
#include "IPlugInRegistry.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "RanvikID.h"
#include "RanvikNudgeStepBoxDrawing.h"
#include "PlugIn.h"

namespace {

/// Answers `op` of the host's edit-box view of the boss; `otherwise` without it.
template <class R, class Op>
R Ask(const IPMUnknown* self, Op op, R otherwise) {
    // The host is queried on every call and released when op returns, so no pointer to it is kept
    // between calls.
    InterfacePtr<IControlView> host(self, IID_IRANVIKHOSTEDITBOXVIEW);
    // R is deduced from `otherwise`, and op's result is converted to it; that is why callers cast
    // their fallbacks, such as bool16(kFalse), to the method's return type.
    return host ? op(host.get()) : otherwise;
}

/// Calls `op` on the host's edit-box view of the boss, when there is one.
template <class Op>
void Tell(const IPMUnknown* self, Op op) {
    InterfacePtr<IControlView> host(self, IID_IRANVIKHOSTEDITBOXVIEW);
    if (host) op(host.get());
}

}  // namespace

void RanvikNudgeSettingEditBoxControlView::Init(const WidgetID& widgetID, const PMRect& frame,
                                                RsrcID rsrcID) {
    Tell(this, [&](IControlView* v) { v->Init(widgetID, frame, rsrcID); });
}
WidgetID RanvikNudgeSettingEditBoxControlView::GetWidgetID() const {
    // Without a host the view reports kInvalidWidgetID.
    return Ask(
        this, [](IControlView* v) { return v->GetWidgetID(); }, kInvalidWidgetID);
}
void RanvikNudgeSettingEditBoxControlView::SetWidgetID(const WidgetID& id) {
    Tell(this, [&](IControlView* v) { v->SetWidgetID(id); });
}
PMRect RanvikNudgeSettingEditBoxControlView::GetFrame() const {
    return Ask(
        this, [](IControlView* v) { return v->GetFrame(); }, PMRect());
}
void RanvikNudgeSettingEditBoxControlView::SetFrame(const PMRect& frame, bool16 invalidate) {
    Tell(this, [&](IControlView* v) { v->SetFrame(frame, invalidate); });
}
void RanvikNudgeSettingEditBoxControlView::MoveTo(const PMPoint& leftTop, bool16 invalidate) {
    Tell(this, [&](IControlView* v) { v->MoveTo(leftTop, invalidate); });
}
void RanvikNudgeSettingEditBoxControlView::Resize(const PMPoint& dimensions, bool16 invalidate) {
    Tell(this, [&](IControlView* v) { v->Resize(dimensions, invalidate); });
}
PMRect RanvikNudgeSettingEditBoxControlView::GetBBox() const {
    return Ask(
        this, [](IControlView* v) { return v->GetBBox(); }, PMRect());
}
void RanvikNudgeSettingEditBoxControlView::SetFrameBinding(int32 binding) {
    Tell(this, [&](IControlView* v) { v->SetFrameBinding(binding); });
}
int32 RanvikNudgeSettingEditBoxControlView::GetFrameBinding() const {
    // kBindNone is cast to int32 so that R matches the method's return type.
    return Ask(
        this, [](IControlView* v) { return v->GetFrameBinding(); }, int32(kBindNone));
}
PMPoint RanvikNudgeSettingEditBoxControlView::ConstrainDimensions(const PMPoint& dimensions) const {
    // Without a host the requested dimensions come back unchanged.
    return Ask(
        this, [&](IControlView* v) { return v->ConstrainDimensions(dimensions); }, dimensions);
}
void RanvikNudgeSettingEditBoxControlView::Show(bool16 doShow) {
    Tell(this, [&](IControlView* v) { v->Show(doShow); });
}
void RanvikNudgeSettingEditBoxControlView::Hide() {
    Tell(this, [](IControlView* v) { v->Hide(); });
}
bool16 RanvikNudgeSettingEditBoxControlView::IsVisible() const {
    // The visibility, enablement, rollover and hilite queries all answer kFalse when there is no
    // host.
    return Ask(
        this, [](IControlView* v) { return v->IsVisible(); }, bool16(kFalse));
}
void RanvikNudgeSettingEditBoxControlView::Enable(bool16 doEnable, bool16 invalidate) {
    Tell(this, [&](IControlView* v) { v->Enable(doEnable, invalidate); });
}
void RanvikNudgeSettingEditBoxControlView::Disable(bool16 invalidate) {
    Tell(this, [&](IControlView* v) { v->Disable(invalidate); });
}
bool16 RanvikNudgeSettingEditBoxControlView::IsEnabled() const {
    return Ask(
        this, [](IControlView* v) { return v->IsEnabled(); }, bool16(kFalse));
}
void RanvikNudgeSettingEditBoxControlView::Invalidate() {
    Tell(this, [](IControlView* v) { v->Invalidate(); });
}
bool16 RanvikNudgeSettingEditBoxControlView::IsRolledOver() const {
    return Ask(
        this, [](IControlView* v) { return v->IsRolledOver(); }, bool16(kFalse));
}
void RanvikNudgeSettingEditBoxControlView::SetRolledOver(bool16 rolledOver) {
    Tell(this, [&](IControlView* v) { v->SetRolledOver(rolledOver); });
}
bool16 RanvikNudgeSettingEditBoxControlView::IsHilited() const {
    return Ask(
        this, [](IControlView* v) { return v->IsHilited(); }, bool16(kFalse));
}
void RanvikNudgeSettingEditBoxControlView::Hilite(bool16 invalidate) {
    Tell(this, [&](IControlView* v) { v->Hilite(invalidate); });
}
void RanvikNudgeSettingEditBoxControlView::Unhilite(bool16 invalidate) {
    Tell(this, [&](IControlView* v) { v->Unhilite(invalidate); });
}
RsrcID RanvikNudgeSettingEditBoxControlView::GetRsrcID() const {
    return Ask(
        this, [](IControlView* v) { return v->GetRsrcID(); }, RsrcID());
}
void RanvikNudgeSettingEditBoxControlView::SetRsrcID(RsrcID id) {
    Tell(this, [&](IControlView* v) { v->SetRsrcID(id); });
}
PluginID RanvikNudgeSettingEditBoxControlView::GetRsrcPluginID() const {
    return Ask(
        this, [](IControlView* v) { return v->GetRsrcPluginID(); }, PluginID());
}
void RanvikNudgeSettingEditBoxControlView::SetRsrcPluginID(PluginID id) {
    Tell(this, [&](IControlView* v) { v->SetRsrcPluginID(id); });
}
void RanvikNudgeSettingEditBoxControlView::DoAutoAttach() {
    Tell(this, [](IControlView* v) { v->DoAutoAttach(); });
}
void RanvikNudgeSettingEditBoxControlView::DoAutoDetach() {
    Tell(this, [](IControlView* v) { v->DoAutoDetach(); });
}

// The host is not asked to draw: only the tinted step box appears, drawn in a context made on this
// view.
void RanvikNudgeSettingEditBoxControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    RanvikNudgeStepBoxDrawing::Draw(this, gc);
}

void RanvikNudgeSettingEditBoxControlView::ReadWrite(IPMStream* stream, ImplementationID prop) {
    // The routine of what the boss binds under the host view's interface (the host's edit-box
    // view), not of this class's own implementation ID: another routine would stream a
    // different layout into the wrapped view.
    ISession* session = PlugInSession();
    InterfacePtr<IPlugInRegistry> registry(session, UseDefaultIID());
    InterfacePtr<IControlView> host(this, IID_IRANVIKHOSTEDITBOXVIEW);
    // The entry list is the one registered for this boss's class; any missing piece ends the call
    // and nothing is streamed.
    const InterfaceEntryList* entries = registry ? registry->GetInterfaceEntries(::GetClass(this)) : nullptr;
    if (!stream || !host || !entries) return;
    ImplementationID bound = kInvalidImpl;
    // If several entries carry the host interface, the last one wins.
    for (int32 n = 0; n < entries->Length(); ++n) {
        if (entries->GetInterfaceID(n) == IID_IRANVIKHOSTEDITBOXVIEW) bound = entries->ConvertEntry(n);
    }
    // With no implementation bound under the host interface there is no factory record, and
    // nothing is streamed.
    const FactoryEntry* record = bound.IsValid() ? registry->QueryFactoryRecord(bound) : nullptr;
    // The host object is passed as the target of the routine together with the caller's prop.
    if (record && record->readWrite) record->readWrite(host.get(), stream, prop);
    registry->ReleaseFactoryRecord(record);
}
