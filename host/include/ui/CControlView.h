#pragma once
// The host's control view, and the base of plug-ins' custom views: it keeps the view state and
// answers every IControlView call; subclasses override Draw (and Init when they load pictures).
#include "object/CPMUnknown.h"
#include "ui/IControlView.h"

class IPMStream;

class CControlView : public CPMUnknown<IControlView> {
public:
    explicit CControlView(IPMUnknown* boss);
    ~CControlView() override = default;

    void Init(const WidgetID& widgetID, const PMRect& frame, RsrcID rsrcID) override;
    WidgetID GetWidgetID() const override { return widgetID_; }
    void SetWidgetID(const WidgetID& id) override { widgetID_ = id; }
    PMRect GetFrame() const override { return frame_; }
    void SetFrame(const PMRect& frame, bool16 invalidate = kTrue) override;
    void MoveTo(const PMPoint& leftTop, bool16 invalidate = kTrue) override;
    void Resize(const PMPoint& dimensions, bool16 invalidate = kTrue) override;
    PMRect GetBBox() const override;
    void SetFrameBinding(int32 binding) override { binding_ = binding; }
    int32 GetFrameBinding() const override { return binding_; }
    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override;
    void Show(bool16 doShow = kTrue) override;
    void Hide() override { Show(kFalse); }
    bool16 IsVisible() const override { return visible_; }
    void Enable(bool16 doEnable = kTrue, bool16 invalidate = kTrue) override;
    void Disable(bool16 invalidate = kTrue) override { Enable(kFalse, invalidate); }
    bool16 IsEnabled() const override { return enabled_; }
    void Invalidate() override;
    void ForceRedraw(SysRgn region = nullptr, bool16 immediate = kFalse) override;
    bool16 IsRolledOver() const override { return rolledOver_; }
    void SetRolledOver(bool16 rolledOver) override { rolledOver_ = rolledOver ? kTrue : kFalse; }
    bool16 IsHilited() const override { return hilited_; }
    void Hilite(bool16 invalidate = kTrue) override;
    void Unhilite(bool16 invalidate = kTrue) override;
    RsrcID GetRsrcID() const override { return rsrcID_; }
    void SetRsrcID(RsrcID id) override { rsrcID_ = id; }
    PluginID GetRsrcPluginID() const override { return rsrcPluginID_; }
    void SetRsrcPluginID(PluginID id) override { rsrcPluginID_ = id; }
    void Draw(IViewPort*, SysRgn = nullptr) override {}

    /// Streams the view state (widget ID, frame, visible, enabled, resource ID) in that order,
    /// for subclasses registered as persistent.
    void ReadWrite(IPMStream* stream, ImplementationID prop);

private:
    WidgetID widgetID_;
    PMRect frame_;
    bool16 visible_ = kTrue;
    bool16 enabled_ = kTrue;
    bool16 rolledOver_ = kFalse;
    bool16 hilited_ = kFalse;
    RsrcID rsrcID_;
    PluginID rsrcPluginID_;
    int32 binding_ = kBindNone;
};
