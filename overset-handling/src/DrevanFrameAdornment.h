#pragma once
#include "CPMUnknown.h"
#include "IAdornments.h"

/// The marker on the frames of a marked story: a white square with the overset sign at the
/// frame's lower right, drawn on screen only and only while the story is marked.
class DrevanFrameAdornment : public CPMUnknown<IAdornmentShape> {
public:
    explicit DrevanFrameAdornment(IPMUnknown* boss) : CPMUnknown<IAdornmentShape>(boss) {}

    int32 GetDrawOrderBits() override;
    void DrawAdornment(IPMUnknown* item, int32 drawOrder, GraphicsData* gd, int32 flags) override;
    PMRect GetPaintedAdornmentBounds(IPMUnknown* item, const PMRect& itemBounds, const PMMatrix& m) override;
    PMRect GetPrintedAdornmentBounds(IPMUnknown* item, const PMRect& itemBounds, const PMMatrix& m) override {
        return GetPaintedAdornmentBounds(item, itemBounds, m);
    }
    void AddToContentInkBounds(IPMUnknown*, PMRect*) override {}
    void Inval(IPMUnknown*) override {}
    bool16 WillDraw(IPMUnknown*, int32) override { return kFalse; }
    bool16 WillPrint(IPMUnknown*) override { return kFalse; }
    bool16 HitTest(IPMUnknown*, const PMRect&) override { return kFalse; }
    int32 GetPriority() override { return 0; }
};
