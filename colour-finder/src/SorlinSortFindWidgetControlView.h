#pragma once
#include "CControlView.h"

/// The toggle beside a sort bar: the find picture in find mode (integer data 1), the sort
/// picture in sort mode (0).
class SorlinSortFindWidgetControlView : public CControlView {
public:
    explicit SorlinSortFindWidgetControlView(IPMUnknown* boss) : CControlView(boss) {}
    ~SorlinSortFindWidgetControlView() override = default;

    void Draw(IViewPort* viewPort, SysRgn updateRgn = nullptr) override;
};
