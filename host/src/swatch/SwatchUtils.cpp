// The swatch utilities (0x16108) and colour utilities (0x16102) on the utilities boss.
#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/DataBaseInternal.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/FlatIDMap.h"
#include "swatch/IColorData.h"
#include "swatch/IColorUtils.h"
#include "swatch/ISwatchList.h"
#include "document/ISwatchUtils.h"
#include "object/InterfacePtr.h"
#include "swatch/SwatchEdit.h"
#include "swatch/EditCommand.h"
#include "swatch/SwatchUses.h"

namespace pagehost::swatch {

PMString ShownSwatchName(IDataBase* db, UID uid) {
    const SwatchValues* values = db && uid != kInvalidUID ? ValuesOf(db, uid) : nullptr;
    if (values && !values->name.IsEmpty()) return values->name;
    std::string text = "Unnamed ";
    InterfacePtr<IColorData> colour(values ? InstantiateAs<IColorData>(db, uid, IID_ICOLORDATA) : nullptr);
    if (!colour && values && values->kind == kGradientSwatchKind) {
        // An unnamed gradient reads by its stops' colours: "Unnamed gradient (Paper 0%, Black 100%)".
        text += "gradient (";
        for (size_t i = 0; i < values->stops.size(); ++i) {
            const UID stop = values->stops[i].swatch;
            char at[32];
            std::snprintf(at, sizeof at, " %g%%", ToDouble(values->stops[i].location));
            text += (i > 0 ? ", " : "") +
                    (stop == uid ? std::string("?") : ShownSwatchName(db, stop).GetUTF8String()) + at;
        }
        text += ")";
    } else if (!colour) {
        text += "gradient";
    } else {
        const int32 space = colour->GetColorSpace();
        text += space == kRGBColorSpace    ? "RGB ("
                : space == kCMYKColorSpace ? "CMYK ("
                : space == kLabColorSpace  ? "LAB ("
                                           : "";
        const std::vector<PMReal> components = colour->GetColorComponents();
        for (size_t i = 0; i < components.size(); ++i) {
            char number[32];
            std::snprintf(number, sizeof number, "%.2f", ToDouble(components[i]));
            if (i > 0) text += ", ";
            text += number;
        }
        text += ")";
    }
    return PMString(text.c_str(), PMString::kNoTranslate);
}

namespace {

constexpr ImplementationID kSwatchUtilsImpl{0x32008};
constexpr ImplementationID kColorUtilsImpl{0x32009};

/// Where the values of each swatch asked about in one database are, until an object of it is
/// made or deleted (the stamp moves): the values are read through the pointer, so they are
/// current after any edit. A flat table rather than a tree of nodes, since a sort asks for two
/// swatches at each comparison.
class KnownSwatches {
public:
    /// The values of `uid` in `db` (not kInvalidUID), null when it is no swatch; looked up the
    /// first time, and every entry forgotten once the database changed.
    const SwatchValues* Of(IDataBase* db, UID uid) {
        const uint64 stamp = db::ChangeStamp(db);
        if (db != db_ || stamp != stamp_) {
            known_.Clear();
            db_ = db;
            stamp_ = stamp;
        }
        if (const SwatchValues* const* found = known_.Find(uid.Get())) return *found;
        return known_.Insert(uid.Get(), ValuesOf(db, uid));
    }

private:
    const IDataBase* db_ = nullptr;
    uint64 stamp_ = 0;
    FlatIDMap<const SwatchValues*> known_;
};

class SwatchUtils : public CPMUnknown<ISwatchUtils> {
public:
    explicit SwatchUtils(IPMUnknown* boss) : CPMUnknown<ISwatchUtils>(boss) {}

    PMString GetSwatchName(IDataBase* db, UID uid) const override { return GetSwatchNameRef(db, uid); }
    const PMString& GetSwatchNameRef(IDataBase* db, UID uid) const override {
        static const PMString none;
        const SwatchValues* v = Values(db, uid);
        return v ? v->name : none;
    }
    PMString GetShownName(IDataBase* db, UID uid) const override { return ShownSwatchName(db, uid); }
    int32 GetSwatchKind(IDataBase* db, UID uid) const override {
        const SwatchValues* v = Values(db, uid);
        return v ? v->kind : kInvalidSwatchKind;
    }
    bool16 IsSpotColor(IDataBase* db, UID uid) const override {
        const SwatchValues* v = Values(db, uid);
        if (v && v->kind == kTintSwatchKind) v = Values(db, v->base);
        return v && v->kind == kColorSwatchKind && v->inkType == kSpotInk ? kTrue : kFalse;
    }
    bool16 GetColorSpaceAndInk(IDataBase* db, UID uid, int32& space, int32& inkType) const override {
        const SwatchValues* v = Values(db, uid);
        if (!v ||
            (v->kind != kColorSwatchKind && v->kind != kTintSwatchKind && v->kind != kMixedInkSwatchKind))
            return kFalse;
        // A tint reads its colour from its base, as its colour data does.
        if (v->kind == kTintSwatchKind) {
            if (const SwatchValues* base = Values(db, v->base)) v = base;
        }
        space = v->kind == kMixedInkSwatchKind ? kDeviceNColorSpace : v->space;
        inkType = v->kind == kMixedInkSwatchKind ? kMixedInk : v->inkType;
        return kTrue;
    }
    bool16 IsTint(IDataBase* db, UID uid) const override { return GetSwatchKind(db, uid) == kTintSwatchKind; }
    UIDList GetTintsOf(IDataBase* db, UID uid) const override {
        UIDList tints(db);
        if (!db || uid == kInvalidUID) return tints;
        // The tints of every base are gathered in one walk of the colours, again only once the
        // database changed: a caller asking for each swatch in turn walks the colours once.
        if (db != tintsDb_ || db::ChangeStamp(db) != tintsStamp_) {
            tintsByBase_.clear();
            InterfacePtr<ISwatchList> list(QuerySwatchList(db));
            if (!list) return tints;
            for (int32 i = 0; i < list->CountColors(); ++i) {
                const UID color = list->GetNthColor(i);
                const SwatchValues* v = ValuesOf(db, color);
                if (v && v->kind == kTintSwatchKind) tintsByBase_[v->base.Get()].push_back(color);
            }
            tintsDb_ = db;
            tintsStamp_ = db::ChangeStamp(db);
        }
        const auto it = tintsByBase_.find(uid.Get());
        if (it != tintsByBase_.end())
            for (const UID tint : it->second) tints.Append(tint);
        return tints;
    }
    bool16 IsUsed(IDataBase* db, UID uid, bool16 listIsUse) const override {
        if (!db || uid == kInvalidUID) return kFalse;
        if (!known_.Of(db, uid)) return kFalse;
        if (listIsUse && IsInSwatchList(db, uid)) return kTrue;
        return IsSwatchNamed(db, uid) ? kTrue : kFalse;
    }
    bool16 IsInSwatchList(IDataBase* db, UID uid) const override {
        const ISwatchList* list = ListOf(db);
        return list && uid != kInvalidUID && list->IndexOfSwatch(uid) >= 0 ? kTrue : kFalse;
    }
    bool16 IsExcluded(IDataBase* db, UID uid) const override {
        return uid != kInvalidUID && uid == GetNoneSwatchUID(db) ? kTrue : kFalse;
    }
    UID GetNoneSwatchUID(IDataBase* db) const override { return Standard(db, ISwatchList::kNoneSwatch); }
    UID GetBlackSwatchUID(IDataBase* db) const override { return Standard(db, ISwatchList::kBlackSwatch); }
    UID GetPaperSwatchUID(IDataBase* db) const override { return Standard(db, ISwatchList::kPaperSwatch); }
    UID GetRegistrationSwatchUID(IDataBase* db) const override {
        return Standard(db, ISwatchList::kRegistrationSwatch);
    }
    bool16 AddToSwatchList(ISwatchList* list, UID uid, UID& added) const override {
        if (!list) return kFalse;
        IDataBase* db = ::GetDataBase(list);
        if (!list->HasColor(uid) || !ValuesOf(db, uid)) return kFalse;
        if (list->IndexOfSwatch(uid) >= 0) {
            added = uid;
            return kTrue;
        }
        std::string error;
        const bool ok = ProcessEdit(
            db, PMString("Add Unnamed Color", PMString::kNoTranslate),
            [&](std::string&) {
                InterfacePtr<ISwatchInfo> info(InstantiateAs<ISwatchInfo>(db, uid, IID_ISWATCHINFO));
                if (!info) return false;
                SwatchValues v = info->GetValues();
                const PMString stem = v.name.IsEmpty() ? NameFromValues(v) : v.name;
                PMString name = stem;
                for (int n = 2; list->FindSwatch(name).GetDataBase(); ++n) {
                    name = stem;
                    name.Append((" " + std::to_string(n)).c_str());
                }
                v.name = name;
                v.name.SetTranslatable(kFalse);
                info->SetValues(v);
                list->AddSwatch(uid, kTrue);
                return true;
            },
            error);
        if (ok) added = uid;
        return ok ? kTrue : kFalse;
    }

private:
    /// The values of swatch `uid` of `db`; null when it is none.
    const SwatchValues* Values(IDataBase* db, UID uid) const {
        return db && uid != kInvalidUID ? known_.Of(db, uid) : nullptr;
    }
    UID Standard(IDataBase* db, ISwatchList::StandardSwatch which) const {
        const ISwatchList* list = ListOf(db);
        return list ? list->GetStandardSwatch(which) : kInvalidUID;
    }
    /// The swatch list of `db`'s workspace. Callers walking thousands of swatches ask for each
    /// whether it is listed or excluded, so the list is looked up again only once the database
    /// changed; until then its workspace, and the list with it, stay where they are (the
    /// database holds each of its objects).
    const ISwatchList* ListOf(IDataBase* db) const {
        const uint64 stamp = db::ChangeStamp(db);
        if (db != listDb_ || stamp != listStamp_) {
            InterfacePtr<ISwatchList> list(QuerySwatchList(db));
            list_ = list.get();
            listDb_ = db;
            listStamp_ = stamp;
        }
        return list_;
    }

    // The swatch list of the database `listDb_` as it stood at `listStamp_`.
    mutable const IDataBase* listDb_ = nullptr;
    mutable uint64 listStamp_ = 0;
    mutable const ISwatchList* list_ = nullptr;
    // The tints of each base in the database `tintsDb_` as it stood at `tintsStamp_`.
    mutable const IDataBase* tintsDb_ = nullptr;
    mutable uint64 tintsStamp_ = 0;
    mutable std::unordered_map<uint32, std::vector<UID>> tintsByBase_;
    // The swatches asked about since the database last changed.
    mutable KnownSwatches known_;
};
CREATE_PMINTERFACE(SwatchUtils, kSwatchUtilsImpl);

// Copies `uid` of `from` into `to` (inside a command), with what it rests on; answers the copy.
UID CopyInto(IDataBase* from, UID uid, IDataBase* to, ISwatchList* list, int depth) {
    const SwatchValues* source = ValuesOf(from, uid);
    if (!source || depth > 8) return kInvalidUID;
    SwatchValues v = *source;
    // What the copy rests on: a colour of the target with the same values, else a copy.
    auto map = [&](UID ref) {
        const SwatchValues* r = ValuesOf(from, ref);
        if (!r) return kInvalidUID;
        for (int32 i = 0; i < list->CountColors(); ++i) {
            const SwatchValues* there = ValuesOf(to, list->GetNthColor(i));
            if (there && there->kind == r->kind && there->name == r->name && there->kind != kTintSwatchKind &&
                there->kind != kGradientSwatchKind && there->kind != kMixedInkSwatchKind &&
                there->space == r->space && there->components == r->components &&
                there->inkType == r->inkType)
                return list->GetNthColor(i);
        }
        return CopyInto(from, ref, to, list, depth + 1);
    };
    if (v.kind == kTintSwatchKind && (v.base = map(v.base)) == kInvalidUID) return kInvalidUID;
    for (GradientStop& stop : v.stops) {
        if ((stop.swatch = map(stop.swatch)) == kInvalidUID) return kInvalidUID;
    }
    for (MixedInkPart& part : v.inks) {
        if ((part.ink = map(part.ink)) == kInvalidUID) return kInvalidUID;
    }
    const UID copy = to->NewUID(SwatchClass(v.kind));
    InterfacePtr<ISwatchInfo> info(InstantiateAs<ISwatchInfo>(to, copy, IID_ISWATCHINFO));
    if (!info) return kInvalidUID;
    info->SetValues(v);
    list->AddSwatch(copy, kFalse);
    return copy;
}

class ColorUtils : public CPMUnknown<IColorUtils> {
public:
    explicit ColorUtils(IPMUnknown* boss) : CPMUnknown<IColorUtils>(boss) {}
    UID CopySwatch(const UIDRef& source, IDataBase* target) const override {
        InterfacePtr<ISwatchList> list(QuerySwatchList(target));
        if (!list || !ValuesOf(source.GetDataBase(), source.GetUID())) return kInvalidUID;
        UID copy;
        std::string error;
        const bool ok = ProcessEdit(
            target, PMString("Copy Swatch", PMString::kNoTranslate),
            [&](std::string&) {
                copy = CopyInto(source.GetDataBase(), source.GetUID(), target, list, 0);
                return copy != kInvalidUID;
            },
            error);
        return ok ? copy : kInvalidUID;
    }
};
CREATE_PMINTERFACE(ColorUtils, kColorUtilsImpl);

}  // namespace
}  // namespace pagehost::swatch
