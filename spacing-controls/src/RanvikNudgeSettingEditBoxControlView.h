#pragma once
#include "CControlView.h"

class IPMStream;

/// The nudge-step box's view: the host's edit-box view, kept on the same boss, does everything
/// but the drawing (a tinted box with a plus-minus sign before the step) and the streaming.
class RanvikNudgeSettingEditBoxControlView : public CControlView {
public:
    explicit RanvikNudgeSettingEditBoxControlView(IPMUnknown* boss) : CControlView(boss) {}

    void Init(const WidgetID& widgetID, const PMRect& frame, RsrcID rsrcID) override;
    WidgetID GetWidgetID() const override;
    void SetWidgetID(const WidgetID& id) override;
    PMRect GetFrame() const override;
    void SetFrame(const PMRect& frame, bool16 invalidate = kTrue) override;
    void MoveTo(const PMPoint& leftTop, bool16 invalidate = kTrue) override;
    void Resize(const PMPoint& dimensions, bool16 invalidate = kTrue) override;
    PMRect GetBBox() const override;
    void SetFrameBinding(int32 binding) override;
    int32 GetFrameBinding() const override;
    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override;
    void Show(bool16 doShow = kTrue) override;
    void Hide() override;
    bool16 IsVisible() const override;
    void Enable(bool16 doEnable = kTrue, bool16 invalidate = kTrue) override;
    void Disable(bool16 invalidate = kTrue) override;
    bool16 IsEnabled() const override;
    void Invalidate() override;
    bool16 IsRolledOver() const override;
    void SetRolledOver(bool16 rolledOver) override;
    bool16 IsHilited() const override;
    void Hilite(bool16 invalidate = kTrue) override;
    void Unhilite(bool16 invalidate = kTrue) override;
    RsrcID GetRsrcID() const override;
    void SetRsrcID(RsrcID id) override;
    PluginID GetRsrcPluginID() const override;
    void SetRsrcPluginID(PluginID id) override;
    void DoAutoAttach() override;
    void DoAutoDetach() override;
    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;

    /// Streams the wrapped view with the stream routine the host registered for it; nothing
    /// when the host has none.
    void ReadWrite(IPMStream* stream, ImplementationID prop);
};
