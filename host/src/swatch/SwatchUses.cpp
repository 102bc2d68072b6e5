#include "swatch/SwatchUses.h"

#include <algorithm>
#include <memory>

#include "HostIDs.h"
#include "ICurrentSwatch.h"
#include "ISwatchInfo.h"
#include "InterfacePtr.h"

namespace pagehost::swatch {

void SwatchesNamedBy(IPMUnknown* boss, std::vector<UID>& named) {
    if (!boss) return;
    InterfacePtr<ISwatchInfo> info(boss, IID_ISWATCHINFO);
    if (info) {
        const SwatchValues& v = info->GetValues();
        if (v.kind == kTintSwatchKind) named.push_back(v.base);
        for (const GradientStop& stop : v.stops) named.push_back(stop.swatch);
        for (const MixedInkPart& part : v.inks) named.push_back(part.ink);
    }
    InterfacePtr<ICurrentSwatch> current(boss, IID_ICURRENTSWATCH);
    if (current) {
        named.push_back(current->GetFillSwatch());
        named.push_back(current->GetStrokeSwatch());
    }
}

bool IsSwatchNamed(IDataBase* db, UID uid) {
    if (!db || uid == kInvalidUID) return false;
    std::unique_ptr<UIDIterator> it(db->NewUIDIterator());
    std::vector<UID> named;
    for (UID other = it->First(); other != kInvalidUID; other = it->Next()) {
        if (other == uid) continue;
        InterfacePtr<IPMUnknown> boss(db->Instantiate(other, IID_IUNKNOWN));
        named.clear();
        SwatchesNamedBy(boss.get(), named);
        if (std::find(named.begin(), named.end(), uid) != named.end()) return true;
    }
    return false;
}

void ReplaceSwatchInAttributes(IDataBase*, UID, UID) {}

}  // namespace pagehost::swatch
