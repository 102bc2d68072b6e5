/*
 * Shows one banner from the session workspace's banner list, centred in the control. DoAutoAttach
 * picks the banner once and copies its link and tip into the boss's string data, where the tip
 * reads them. Draw then paints the normal or the rollover picture.
 */
#include "ZeploBannerControlView.h"

#include "DataInterfaces.h"
#include "IGraphicsContext.h"
#include "IGraphicsPort.h"
#include "IWorkspace.h"
#include "IZeploBannerList.h"
#include "InterfacePtr.h"
#include "ZeploHost.h"
#include "ZeploID.h"

void ZeploBannerControlView::DoAutoAttach() {
    CControlView::DoAutoAttach();
    InterfacePtr<IWorkspace> workspace(zeplo::QueryWorkspace());
    InterfacePtr<IZeploBannerList> banners(workspace, UseDefaultIID());
    // Without a banner list, no banner is picked and no link or tip is stored.
    if (!banners) return;
    PMString link;
    PMString tip;
    banners->GetRandomBanner(normal_, rollover_, link, tip);
    InterfacePtr<IStringData> linkData(this, IID_IZEPLOBANNERLINK);
    InterfacePtr<IStringData> tipData(this, IID_IZEPLOBANNERTIP);
    if (linkData) linkData->Set(link);
    if (tipData) tipData->Set(tip);
}

void ZeploBannerControlView::Draw(IViewPort* viewPort, SysRgn updateRgn) {
    const PMRect box = GetBBox();
    const int32 left = static_cast<int32>(box.Left().GetValue());
    const int32 top = static_cast<int32>(box.Top().GetValue());
    const int32 right = static_cast<int32>(box.Right().GetValue());
    const int32 bottom = static_cast<int32>(box.Bottom().GetValue());
    // Both pictures are placed by the normal picture's size: a 120-wide picture in a box from 0 to
    // 200 starts at x = 0 + (200 - 0 - 120) / 2 = 40.
    const int32 x = left + (right - left - normal_.GetWidth()) / 2;
    const int32 y = top + (bottom - top - normal_.GetHeight()) / 2;
    AGMGraphicsContext gc(viewPort, this, updateRgn);
    InterfacePtr<IGraphicsPort> port(gc.GetViewPort(), UseDefaultIID());
    if (!port) return;
    const PNGArt& picture = IsRolledOver() ? rollover_ : normal_;
    picture.Draw(port.get(), PMMatrix(1, 0, 0, 1, x, y));
}
