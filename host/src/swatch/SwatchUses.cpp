/*
 * Finds which swatches an object or a set of values names, and acts on those names across a
 * database. Each SwatchesNamedBy overload appends to the caller's vector without clearing it, so
 * calls can pile up their results. IsSwatchNamed and ReplaceSwatchInAttributes first ask the
 * database's use index through FindSwatchUses. Only when no index store can be had do they walk
 * every UID of the database and instantiate each object.
 */
#include "swatch/SwatchUses.h"

#include <algorithm>
#include <memory>

#include "object/HostIDs.h"
#include "swatch/ICurrentSwatch.h"
#include "swatch/IGraphicStyleDescriptor.h"
#include "swatch/ISwatchInfo.h"
#include "swatch/SwatchIDs.h"
#include "object/InterfacePtr.h"
#include "swatch/SwatchUseIndex.h"

namespace pagehost::swatch {

// A tint adds its base, while stops and inks are appended as stored, unfiltered and in order: a
// gradient with stops A, B, A appends A, B, A.
void SwatchesNamedBy(const SwatchValues& v, std::vector<UID>& named) {
    if (v.kind == kTintSwatchKind) named.push_back(v.base);
    for (const GradientStop& stop : v.stops) named.push_back(stop.swatch);
    for (const MixedInkPart& part : v.inks) named.push_back(part.ink);
}

void SwatchesNamedBy(const std::vector<GraphicAttrValue>& values, std::vector<UID>& named) {
    for (const GraphicAttrValue& v : values)
        if (v.type == GraphicAttrValue::kSwatch && v.swatch != kInvalidUID) named.push_back(v.swatch);
}

// A null boss appends nothing. Otherwise each of the three interfaces the boss carries adds its
// part in turn. The current swatch's fill and stroke are appended even when they are kInvalidUID,
// unlike attribute values.
void SwatchesNamedBy(IPMUnknown* boss, std::vector<UID>& named) {
    if (!boss) return;
    InterfacePtr<ISwatchInfo> info(boss, IID_ISWATCHINFO);
    if (info) SwatchesNamedBy(info->GetValues(), named);
    InterfacePtr<IGraphicStyleDescriptor> attributes(boss, IID_IGRAPHICSTYLEDESCRIPTOR);
    for (int32 i = 0; attributes && i < attributes->CountAttributes(); ++i) {
        const GraphicAttrValue* v = attributes->GetNthValue(i);
        if (v->type == GraphicAttrValue::kSwatch && v->swatch != kInvalidUID) named.push_back(v->swatch);
    }
    InterfacePtr<ICurrentSwatch> current(boss, IID_ICURRENTSWATCH);
    if (current) {
        named.push_back(current->GetFillSwatch());
        named.push_back(current->GetStrokeSwatch());
    }
}

// FindSwatchUses returns false only when the database has no use store. With firstOnly it stops at
// the first object other than uid, so a non-empty result means named. The fallback likewise skips
// uid, so a swatch naming itself does not count.
bool IsSwatchNamed(IDataBase* db, UID uid) {
    if (!db || uid == kInvalidUID) return false;
    std::vector<SwatchUse> uses;
    if (FindSwatchUses(db, uid, uses, true)) return !uses.empty();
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

// From the index, kAttributes uses become holders. Table and cell uses become replacers,
// deduplicated because one object can appear under both sources. Without an index, every UID is
// tried as both. Replacers run before attribute values are rewritten.
void ReplaceSwatchInAttributes(IDataBase* db, UID from, UID to) {
    if (!db) return;
    std::vector<UID> holders, replacers;
    std::vector<SwatchUse> uses;
    if (FindSwatchUses(db, from, uses)) {
        for (const SwatchUse& use : uses) {
            if (use.source == SwatchUseSource::kAttributes) holders.push_back(use.object);
            const bool tables = use.source == SwatchUseSource::kTableAttributes ||
                                use.source == SwatchUseSource::kCellAttributes;
            if (tables && std::find(replacers.begin(), replacers.end(), use.object) == replacers.end())
                replacers.push_back(use.object);
        }
    } else {
        std::unique_ptr<UIDIterator> it(db->NewUIDIterator());
        for (UID uid = it->First(); uid != kInvalidUID; uid = it->Next()) holders.push_back(uid);
        replacers = holders;
    }
    for (const UID uid : replacers) {
        InterfacePtr<ISwatchUseReplacer> replacer(
            InstantiateAs<ISwatchUseReplacer>(db, uid, IID_ISWATCHUSEREPLACER));
        if (replacer) replacer->ReplaceSwatch(from, to);
    }
    for (const UID uid : holders) {
        InterfacePtr<IGraphicStyleDescriptor> attributes(
            InstantiateAs<IGraphicStyleDescriptor>(db, uid, IID_IGRAPHICSTYLEDESCRIPTOR));
        for (int32 i = 0; attributes && i < attributes->CountAttributes(); ++i) {
            // Each matching attribute is copied, pointed at `to` and set back one value at a time.
            GraphicAttrValue v = *attributes->GetNthValue(i);
            if (v.type != GraphicAttrValue::kSwatch || v.swatch != from) continue;
            v.swatch = to;
            attributes->SetValue(v);
        }
    }
}

}  // namespace pagehost::swatch
