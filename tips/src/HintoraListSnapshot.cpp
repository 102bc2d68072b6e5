/*
 * Copies the tip, link and banner lists into three-string records and puts them back on demand.
 * For tips a record holds id, title and text. For links it holds title, address and an empty third
 * string, and for banners the three values GetBanner answers. A list whose interface is missing
 * stays empty in the copy.
 */
#include "HintoraListSnapshot.h"

#include "IHintoraBannerManager.h"
#include "IHintoraLinkManager.h"
#include "IHintoraTipManager.h"
#include "InterfacePtr.h"

HintoraListSnapshot::HintoraListSnapshot(IPMUnknown* workspace) {
    InterfacePtr<IHintoraTipManager> tips(workspace, UseDefaultIID());
    for (int32 n = 0; tips && n < tips->GetTipCount(); ++n)
        tips_.push_back(Record{tips->GetTipID(n), tips->GetTipTitle(n), tips->GetTipText(n)});
    InterfacePtr<IHintoraLinkManager> links(workspace, UseDefaultIID());
    for (int32 n = 0; links && n < kHintoraLinkCount; ++n)
        links_.push_back(Record{links->GetLinkTitle(n), links->GetLinkURL(n), PMString()});
    InterfacePtr<IHintoraBannerManager> banners(workspace, UseDefaultIID());
    for (int32 n = 0; banners && n < banners->GetBannerCount(); ++n) {
        Record banner;
        banners->GetBanner(n, &banner.a, &banner.b, &banner.c);
        banners_.push_back(banner);
    }
}

// Tips and banners are cleared and refilled, so a parse that added 2 tips to 3 copied ones ends
// with those 3; links are overwritten by index.
void HintoraListSnapshot::Restore(IPMUnknown* workspace) const {
    InterfacePtr<IHintoraTipManager> tips(workspace, UseDefaultIID());
    if (tips) {
        tips->ClearTips();
        for (const Record& tip : tips_) tips->AddTip(tip.a, tip.b, tip.c);
    }
    InterfacePtr<IHintoraLinkManager> links(workspace, UseDefaultIID());
    for (size_t n = 0; links && n < links_.size(); ++n)
        links->SetLink(static_cast<int32>(n), links_[n].a, links_[n].b);
    InterfacePtr<IHintoraBannerManager> banners(workspace, UseDefaultIID());
    if (banners) {
        banners->ClearBanners();
        for (const Record& banner : banners_) banners->AddBanner(banner.a, banner.b, banner.c, kFalse);
    }
}
