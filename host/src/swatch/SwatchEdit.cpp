// Making, changing and deleting swatches; the RGB rule.
#include "swatch/SwatchEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "swatch/ICurrentSwatch.h"
#include "document/Documents.h"
#include "document/IDocument.h"
#include "database/SessionWorkspace.h"
#include "swatch/ISwatchList.h"
#include "object/InterfacePtr.h"
#include "swatch/EditCommand.h"
#include "swatch/SwatchUses.h"

namespace pagehost::swatch {
namespace {

// Inclusive at both ends and compared as doubles, so a NaN value fails both tests and counts as
// out of range.
bool InRange(PMReal v, double lo, double hi) { return v.ToDouble() >= lo && v.ToDouble() <= hi; }

// Gives the fixed component count for each process space. 0 marks a space this table does not
// know, and CheckColor reports it as unknown. DeviceN never reaches here from CheckColor, since it
// takes any count of one or more.
size_t ComponentCount(int32 space) {
    switch (space) {
        case kRGBColorSpace:
            return 3;
        case kCMYKColorSpace:
            return 4;
        case kLabColorSpace:
            return 3;
        default:
            return 0;
    }
}

// Checks the component count for the space first, then each component's range, then the ink type;
// the first failure sets error and returns false. Lab takes L in 0..100 and a, b in -128..127, and
// every other space takes 0..1. So a CMYK of {0, 1, 1, 0} passes, while an RGB of {1, 0.5, 2}
// fails at component 3.
bool CheckColor(const SwatchValues& v, std::string& error) {
    if (v.space == kDeviceNColorSpace) {
        if (v.components.empty()) error = "a DeviceN colour needs at least one component";
    } else if (ComponentCount(v.space) == 0) {
        error = "unknown colour space " + std::to_string(v.space) + " (5 RGB, 6 CMYK, 7 Lab, 9 DeviceN)";
    } else if (v.components.size() != ComponentCount(v.space)) {
        error = "colour space " + std::to_string(v.space) + " takes " +
                std::to_string(ComponentCount(v.space)) + " components, not " +
                std::to_string(v.components.size());
    }
    // The three branches above only set error, so this one test turns any of them into a failure.
    // An error that is already non-empty on entry fails here as well.
    if (!error.empty()) return false;
    for (size_t i = 0; i < v.components.size(); ++i) {
        const PMReal c = v.components[i];
        const bool ok = v.space != kLabColorSpace ? InRange(c, 0, 1)
                                                  : (i == 0 ? InRange(c, 0, 100) : InRange(c, -128, 127));
        if (!ok) {
            error = "colour component " + std::to_string(i + 1) + " is out of range";
            return false;
        }
    }
    // The ink type must lie between undefined and registration inclusive, the same span the
    // fixture code maps to its four ink words.
    if (v.inkType < kUndefinedInk || v.inkType > kRegistrationInk) {
        error = "unknown ink type " + std::to_string(v.inkType);
        return false;
    }
    return true;
}

// The kind of swatch `uid` of `db`, or kInvalidSwatchKind.
int32 KindOf(IDataBase* db, UID uid) {
    const SwatchValues* v = ValuesOf(db, uid);
    // A missing object, a null database or kInvalidUID all give kInvalidSwatchKind, which no case
    // in CheckRefs accepts as a referent.
    return v ? v->kind : kInvalidSwatchKind;
}

// Validates the references and numbers that a swatch of each kind carries. self is the swatch
// being changed (kInvalidUID when new), so that a tint cannot rest on itself. None needs nothing,
// and a colour only needs CheckColor.
bool CheckRefs(IDataBase* db, UID self, const SwatchValues& v, std::string& error) {
    switch (v.kind) {
        case kNoneSwatchKind:
            return true;
        case kColorSwatchKind:
            return CheckColor(v, error);
        case kTintSwatchKind: {
            const int32 base = KindOf(db, v.base);
            // The base must exist in db and be a colour or a mixed ink, so tints of tints and
            // tints of gradients are refused.
            if (v.base == self || (base != kColorSwatchKind && base != kMixedInkSwatchKind)) {
                error = "a tint rests on a colour or a mixed ink of the same document";
                return false;
            }
            // Written as a negated test so that NaN fails too. 0 is refused and 100 accepted: 0.5
            // passes, 100.5 fails.
            if (!(v.tint.ToDouble() > 0) || !InRange(v.tint, 0, 100)) {
                error = "a tint's percentage lies above 0 and up to 100";
                return false;
            }
            return true;
        }
        case kGradientSwatchKind: {
            if (v.gradientType != kLinearGradient && v.gradientType != kRadialGradient) {
                error = "unknown gradient type " + std::to_string(v.gradientType) + " (1 linear, 2 radial)";
                return false;
            }
            if (v.stops.size() < 2) {
                error = "a gradient needs at least two stops";
                return false;
            }
            for (size_t i = 0; i < v.stops.size(); ++i) {
                const GradientStop& stop = v.stops[i];
                // A stop may name a colour, a tint or a mixed ink, but never another gradient or
                // None, so gradients cannot nest.
                const int32 kind = KindOf(db, stop.swatch);
                if (kind != kColorSwatchKind && kind != kTintSwatchKind && kind != kMixedInkSwatchKind) {
                    error = "gradient stop " + std::to_string(i + 1) + " names no colour, tint or mixed ink";
                    return false;
                }
                // Locations and midpoints are percents. Locations may repeat but not fall, so 0,
                // 50, 50, 100 passes while 0, 60, 40 fails at stop 3.
                if (!InRange(stop.location, 0, 100) || !InRange(stop.midpoint, 0, 100) ||
                    (i > 0 && stop.location < v.stops[i - 1].location)) {
                    error = "gradient stop " + std::to_string(i + 1) +
                            " lies outside 0 to 100 or before the one before";
                    return false;
                }
            }
            return true;
        }
        case kMixedInkSwatchKind: {
            if (v.inks.empty()) {
                error = "a mixed ink needs at least one ink";
                return false;
            }
            for (size_t i = 0; i < v.inks.size(); ++i) {
                const SwatchValues* ink = ValuesOf(db, v.inks[i].ink);
                // Each ink must be a plain colour swatch printed as process or spot ink; tints,
                // registration and undefined inks are refused.
                if (!ink || ink->kind != kColorSwatchKind ||
                    (ink->inkType != kProcessInk && ink->inkType != kSpotInk)) {
                    error = "ink " + std::to_string(i + 1) + " of a mixed ink is no process or spot colour";
                    return false;
                }
                if (!InRange(v.inks[i].percent, 0, 100)) {
                    error = "ink " + std::to_string(i + 1) + " of a mixed ink lies outside 0 to 100%";
                    return false;
                }
            }
            return true;
        }
        default:
            error = "unknown swatch kind " + std::to_string(v.kind);
            return false;
    }
}

// Compares uid with each standard slot from None through Registration, querying the list afresh
// for each slot.
bool IsStandard(ISwatchList* list, UID uid) {
    for (int32 i = ISwatchList::kNoneSwatch; i <= ISwatchList::kRegistrationSwatch; ++i) {
        if (list->GetStandardSwatch(static_cast<ISwatchList::StandardSwatch>(i)) == uid) return true;
    }
    return false;
}

// Hands back an owned reference released by forget(), which callers wrap in InterfacePtr. A null
// database or kInvalidUID gives nullptr without touching the database.
ISwatchInfo* QueryInfo(IDataBase* db, UID uid) {
    return db && uid != kInvalidUID ? InstantiateAs<ISwatchInfo>(db, uid, IID_ISWATCHINFO).forget() : nullptr;
}

// Lab (D65 white) to sRGB, each part clamped to 0..1.
void LabToRGB(double l, double a, double b, double rgb[3]) {
    // Inverts the Lab transfer: the cube above the 6/29 knee, the linear segment below it. L=100
    // with a=b=0 gives fy=1, so x, y, z become the white point and the matrix yields about 1, 1,
    // 1. L=0 gives fy=16/116, where the linear segment is exactly 0, so the result is black.
    const double fy = (l + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
    auto inv = [](double t) {
        return t > 6.0 / 29 ? t * t * t : 3 * (6.0 / 29) * (6.0 / 29) * (t - 4.0 / 29);
    };
    const double x = 0.95047 * inv(fx), y = inv(fy), z = 1.08883 * inv(fz);
    // Converts XYZ to linear sRGB. Out-of-gamut colours give negative or over-one results, which
    // are clamped before gamma encoding.
    const double lin[3] = {3.2406 * x - 1.5372 * y - 0.4986 * z, -0.9689 * x + 1.8758 * y + 0.0415 * z,
                           0.0557 * x - 0.2040 * y + 1.0570 * z};
    for (int i = 0; i < 3; ++i) {
        const double c = std::clamp(lin[i], 0.0, 1.0);
        // sRGB transfer curve: linear below 0.0031308, power 1/2.4 above it.
        rgb[i] = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    }
}

// Maps one colour swatch's components to RGB; false when the space has too few components. RGB
// passes through unchanged. CMYK uses the simple (1-C)(1-K) rule, so C=0 M=1 Y=1 K=0 gives 1, 0,
// 0, and any K=1 gives black.
bool ColorRGB(const SwatchValues& v, double rgb[3]) {
    const auto& c = v.components;
    switch (v.space) {
        case kRGBColorSpace:
            if (c.size() < 3) return false;
            for (int i = 0; i < 3; ++i) rgb[i] = c[static_cast<size_t>(i)].ToDouble();
            return true;
        case kCMYKColorSpace:
            if (c.size() < 4) return false;
            for (int i = 0; i < 3; ++i)
                rgb[i] = (1 - c[static_cast<size_t>(i)].ToDouble()) * (1 - c[3].ToDouble());
            return true;
        case kLabColorSpace:
            if (c.size() < 3) return false;
            LabToRGB(c[0].ToDouble(), c[1].ToDouble(), c[2].ToDouble(), rgb);
            return true;
        default:
            // A DeviceN colour alone says nothing of how its inks look: a grey of its coverage.
            if (c.empty()) return false;
            // Mean coverage becomes the grey's darkness: components 0.2 and 0.6 average 0.4, so
            // each channel is 0.6. Unknown spaces with components land here too.
            double sum = 0;
            for (PMReal part : c) sum += part.ToDouble();
            rgb[0] = rgb[1] = rgb[2] = 1 - std::clamp(sum / static_cast<double>(c.size()), 0.0, 1.0);
            return true;
    }
}

// Resolves any swatch kind to one RGB value by recursing through its references. depth counts the
// hops, and anything past 8 fails, which also ends a loop of swatches that reference each other.
bool RGBOf(IDataBase* db, UID uid, double rgb[3], int depth) {
    const SwatchValues* v = ValuesOf(db, uid);
    if (!v || depth > 8) return false;
    switch (v->kind) {
        case kColorSwatchKind:
            return ColorRGB(*v, rgb);
        case kTintSwatchKind: {
            if (!RGBOf(db, v->base, rgb, depth + 1)) return false;
            // A tint scales the base's distance from white: a 50% tint of 1, 0, 0 gives 1, 0.5,
            // 0.5, and 100% leaves the base as it is.
            const double t = v->tint.ToDouble() / 100;
            for (int i = 0; i < 3; ++i) rgb[i] = 1 - t * (1 - rgb[i]);
            return true;
        }
        case kMixedInkSwatchKind: {
            // Inks print over each other: each one at its percentage filters the paper's white.
            rgb[0] = rgb[1] = rgb[2] = 1;
            for (const MixedInkPart& part : v->inks) {
                double ink[3];
                // An ink whose colour cannot be resolved is skipped, so a mixed ink with no usable
                // inks stays white and still succeeds.
                if (!RGBOf(db, part.ink, ink, depth + 1)) continue;
                const double p = part.percent.ToDouble() / 100;
                // One ink of 0, 1, 1 at 50% leaves 0.5, 1, 1; a second ink of 1, 0, 1 at 100% then
                // multiplies this to 0.5, 0, 1.
                for (int i = 0; i < 3; ++i) rgb[i] *= 1 - p * (1 - ink[i]);
            }
            return true;
        }
        case kGradientSwatchKind: {
            // One colour for a gradient: the mean of its stops.
            if (v->stops.empty()) return false;
            double sum[3] = {0, 0, 0};
            int n = 0;
            for (const GradientStop& stop : v->stops) {
                double c[3];
                // Stops that do not resolve are left out of the mean; the gradient fails only when
                // no stop resolves.
                if (!RGBOf(db, stop.swatch, c, depth + 1)) continue;
                for (int i = 0; i < 3; ++i) sum[i] += c[i];
                ++n;
            }
            if (n == 0) return false;
            for (int i = 0; i < 3; ++i) rgb[i] = sum[i] / n;
            return true;
        }
        default:
            return false;
    }
}

// Rounds to a whole number for swatch names. A value such as -0.3 prints as -0, which is turned
// into 0.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", v);
    return std::string(text) == "-0" ? "0" : text;
}

}  // namespace

// Finds the object that holds the swatch list and the graphic state. When the root is a document,
// that is the document's workspace; otherwise it is the database's own root, e.g. the session
// workspace. A null database gives UIDRef::gNull.
UIDRef WorkspaceOf(IDataBase* db) {
    if (!db) return UIDRef::gNull;
    InterfacePtr<IDocument> doc(InstantiateAs<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT));
    if (doc) return doc->GetDocWorkSpace();
    return UIDRef(db, db->GetRootUID());
}

// Swatch edits go to the front document, or to the session workspace's database when no document
// is open.
IDataBase* ActiveSwatchDataBase() {
    IDataBase* db = document::FrontDocument();
    return db ? db : db::GetWorkspaceDataBase();
}

// The returned list is an owned reference for the caller; nullptr when there is no database.
ISwatchList* QuerySwatchList(IDataBase* db) {
    const UIDRef ws = WorkspaceOf(db);
    return ws.GetDataBase() ? InstantiateAs<ISwatchList>(ws, IID_ISWATCHLIST).forget() : nullptr;
}

const SwatchValues* ValuesOf(IDataBase* db, UID uid) {
    // The database holds a reference on each of its objects, so the values outlive this pointer.
    InterfacePtr<ISwatchInfo> info(QueryInfo(db, uid));
    return info ? &info->GetValues() : nullptr;
}

// Returns the boss class to instantiate for a kind, or kInvalidClass for any other value.
ClassID SwatchClass(int32 kind) {
    switch (kind) {
        case kNoneSwatchKind:
            return kNoneSwatchBoss;
        case kColorSwatchKind:
            return kColorSwatchBoss;
        case kTintSwatchKind:
            return kTintSwatchBoss;
        case kMixedInkSwatchKind:
            return kMixedInkSwatchBoss;
        case kGradientSwatchKind:
            return kGradientSwatchBoss;
        default:
            return kInvalidClass;
    }
}

// Checks the name before the contents. A named swatch needs a non-empty name that no other swatch
// holds; keeping its own name under self is allowed. Unnamed swatches skip the name test, so
// several may share a name. Fails with "no swatch list" when db has no swatch list.
bool CheckValues(IDataBase* db, UID self, const SwatchValues& values, bool named, std::string& error) {
    InterfacePtr<ISwatchList> list(QuerySwatchList(db));
    if (!list) {
        error = "no swatch list";
        return false;
    }
    if (named) {
        if (values.name.IsEmpty()) {
            error = "a swatch needs a name";
            return false;
        }
        const UIDRef same = list->FindSwatch(values.name);
        if (same.GetDataBase() && same.GetUID() != self) {
            error = "there is already a swatch named " + values.name.GetUTF8String();
            return false;
        }
    }
    return CheckRefs(db, self, values, error);
}

// Creates the swatch inside one undoable edit; when the lambda returns false, the edit reports its
// why through error. Values are checked before NewUID, so a refused swatch leaves no object
// behind. Returns the new UID, or kInvalidUID on any failure.
UID NewSwatch(IDataBase* db, const SwatchValues& values, bool named, std::string& error) {
    UID made;
    const bool ok = ProcessEdit(
        db, PMString(named ? "New Swatch" : "New Color", PMString::kNoTranslate),
        [&](std::string& why) {
            if (!CheckValues(db, kInvalidUID, values, named, why)) return false;
            InterfacePtr<ISwatchList> list(QuerySwatchList(db));
            made = db->NewUID(SwatchClass(values.kind));
            InterfacePtr<ISwatchInfo> info(QueryInfo(db, made));
            if (!info) {
                why = "cannot make a swatch";
                return false;
            }
            info->SetValues(values);
            // Named swatches join the panel order and unnamed ones do not, which is why
            // IndexOfSwatch below and in the fixture code is used to tell the two apart.
            list->AddSwatch(made, named ? kTrue : kFalse);
            return true;
        },
        error);
    return ok ? made : kInvalidUID;
}

// Replaces a swatch's values in one edit. The kind never changes. Whether the name is checked
// follows the swatch's current place in the named order, not anything in values.
bool ChangeSwatch(IDataBase* db, UID uid, const SwatchValues& values, std::string& error) {
    return ProcessEdit(
        db, PMString("Swatch Options", PMString::kNoTranslate),
        [&](std::string& why) {
            InterfacePtr<ISwatchList> list(QuerySwatchList(db));
            InterfacePtr<ISwatchInfo> info(QueryInfo(db, uid));
            if (!list || !info || !list->HasColor(uid)) {
                why = "no such swatch";
                return false;
            }
            const SwatchValues& now = info->GetValues();
            if (values.kind != now.kind) {
                why = "a swatch keeps its kind";
                return false;
            }
            // Among standard swatches, only Paper may change, and only with its name and ink type
            // kept, so its components can still be edited.
            if (IsStandard(list, uid) &&
                (values.name != now.name || uid != list->GetStandardSwatch(ISwatchList::kPaperSwatch) ||
                 values.inkType != now.inkType)) {
                why = "the standard swatch " + now.name.GetUTF8String() + " cannot be changed";
                return false;
            }
            if (!CheckValues(db, uid, values, list->IndexOfSwatch(uid) >= 0, why)) return false;
            // Only a rename notifies the list, and only after the new values are stored.
            const bool renamed = values.name != now.name;
            info->SetValues(values);
            if (renamed) list->NameChanged();
            return true;
        },
        error);
}

// Deletes a swatch in one edit. Standard swatches and any swatch that another colour depends on
// are refused. Then every attribute and the current fill and stroke that used it point at None.
// The UID itself is deleted only after it is removed from the list, so the list never holds a dead
// UID.
bool DeleteSwatch(IDataBase* db, UID uid, std::string& error) {
    return ProcessEdit(
        db, PMString("Delete Swatch", PMString::kNoTranslate),
        [&](std::string& why) {
            InterfacePtr<ISwatchList> list(QuerySwatchList(db));
            const SwatchValues* v = ValuesOf(db, uid);
            if (!list || !v || !list->HasColor(uid)) {
                why = "no such swatch";
                return false;
            }
            if (IsStandard(list, uid)) {
                why = "the standard swatch " + v->name.GetUTF8String() + " cannot be deleted";
                return false;
            }
            for (int32 i = 0; i < list->CountColors(); ++i) {
                const SwatchValues* other = ValuesOf(db, list->GetNthColor(i));
                if (!other) continue;
                // Any tint base, gradient stop or mixed-ink part that names uid counts, whatever
                // the other swatch's kind.
                const bool rests = other->base == uid ||
                                   std::any_of(other->stops.begin(), other->stops.end(),
                                               [&](const GradientStop& s) { return s.swatch == uid; }) ||
                                   std::any_of(other->inks.begin(), other->inks.end(),
                                               [&](const MixedInkPart& p) { return p.ink == uid; });
                if (rests) {
                    why = "the swatch " + other->name.GetUTF8String() + " rests on it";
                    return false;
                }
            }
            const UID none = list->GetStandardSwatch(ISwatchList::kNoneSwatch);
            ReplaceSwatchInAttributes(db, uid, none);
            InterfacePtr<IGraphicState> state(
                InstantiateAs<IGraphicState>(WorkspaceOf(db), IID_IGRAPHICSTATE));
            InterfacePtr<ICurrentSwatch> current(state ? state->QueryCurrentSwatch() : nullptr);
            if (current && current->GetFillSwatch() == uid) current->SetFillSwatch(none);
            if (current && current->GetStrokeSwatch() == uid) current->SetStrokeSwatch(none);
            list->RemoveSwatch(uid);
            db->DeleteUID(uid);
            return true;
        },
        error);
}

// position is zero-based within the named order, and re-adding with a position moves the swatch
// there. Unnamed colours are refused because they have no index.
bool MoveSwatch(IDataBase* db, UID uid, int32 position, std::string& error) {
    return ProcessEdit(
        db, PMString("Move Swatch", PMString::kNoTranslate),
        [&](std::string& why) {
            InterfacePtr<ISwatchList> list(QuerySwatchList(db));
            if (!list || list->IndexOfSwatch(uid) < 0) {
                why = "no such named swatch";
                return false;
            }
            if (position < 0 || position >= list->CountSwatches()) {
                why = "no position " + std::to_string(position) + " in the swatch list";
                return false;
            }
            list->AddSwatch(uid, kTrue, position);
            return true;
        },
        error);
}

// Points the current fill or stroke at swatch and makes that attribute the active one. Any other
// attribute class is refused without a change.
bool SetCurrentSwatch(IDataBase* db, ClassID attribute, UID swatch, std::string& error) {
    return ProcessEdit(
        db, PMString("Apply Swatch", PMString::kNoTranslate),
        [&](std::string& why) {
            InterfacePtr<ISwatchList> list(QuerySwatchList(db));
            InterfacePtr<IGraphicState> state(
                InstantiateAs<IGraphicState>(WorkspaceOf(db), IID_IGRAPHICSTATE));
            InterfacePtr<ICurrentSwatch> current(state ? state->QueryCurrentSwatch() : nullptr);
            if (!list || !current || !list->HasColor(swatch)) {
                why = "no such swatch";
                return false;
            }
            if (attribute == kFillSwatchAttrBoss) {
                current->SetFillSwatch(swatch);
            } else if (attribute == kStrokeSwatchAttrBoss) {
                current->SetStrokeSwatch(swatch);
            } else {
                why = "the current swatch is a fill or a stroke";
                return false;
            }
            current->SetCurrentAttribute(attribute);
            return true;
        },
        error);
}

// Makes None, Registration, Paper and Black once per workspace; if None is already set, returns
// true without an edit. Registration has all four components at 1, Paper all at 0, and Black only
// the fourth at 1. The new defaults are fill None and stroke Black.
bool MakeStandardSwatches(IDataBase* db) {
    InterfacePtr<ISwatchList> list(QuerySwatchList(db));
    if (!list) return false;
    if (list->GetStandardSwatch(ISwatchList::kNoneSwatch) != kInvalidUID) return true;
    return ProcessSetup(db, PMString("Standard Swatches", PMString::kNoTranslate), [&] {
        auto make = [&](ISwatchList::StandardSwatch which, const char* name, int32 kind,
                        std::vector<PMReal> cmyk, int32 ink) {
            SwatchValues v;
            v.name = PMString(name, PMString::kNoTranslate);
            v.kind = kind;
            v.components = std::move(cmyk);
            v.inkType = ink;
            const UID uid = db->NewUID(SwatchClass(kind));
            InterfacePtr<ISwatchInfo> info(QueryInfo(db, uid));
            if (!info) return kInvalidUID;
            info->SetValues(v);
            list->AddSwatch(uid, kTrue);
            list->SetStandardSwatch(which, uid);
            return uid;
        };
        const UID none = make(ISwatchList::kNoneSwatch, "None", kNoneSwatchKind, {}, kUndefinedInk);
        make(ISwatchList::kRegistrationSwatch, "Registration", kColorSwatchKind, {1, 1, 1, 1},
             kRegistrationInk);
        make(ISwatchList::kPaperSwatch, "Paper", kColorSwatchKind, {0, 0, 0, 0}, kProcessInk);
        const UID black =
            make(ISwatchList::kBlackSwatch, "Black", kColorSwatchKind, {0, 0, 0, 1}, kProcessInk);
        InterfacePtr<IGraphicState> state(InstantiateAs<IGraphicState>(WorkspaceOf(db), IID_IGRAPHICSTATE));
        InterfacePtr<ICurrentSwatch> current(state ? state->QueryCurrentSwatch() : nullptr);
        if (current) {
            current->SetFillSwatch(none);
            current->SetStrokeSwatch(black);
        }
        // Only None and Black decide the result; a failure to make Registration or Paper is not
        // reported here.
        return none != kInvalidUID && black != kInvalidUID;
    });
}

bool SwatchRGB(IDataBase* db, UID uid, PMReal& red, PMReal& green, PMReal& blue) {
    double rgb[3];
    if (!RGBOf(db, uid, rgb, 0)) return false;
    // The RGB case of ColorRGB passes components through unclamped, so this clamp bounds what
    // callers get to 0..1.
    red = std::clamp(rgb[0], 0.0, 1.0);
    green = std::clamp(rgb[1], 0.0, 1.0);
    blue = std::clamp(rgb[2], 0.0, 1.0);
    return true;
}

// Gives each colour a word to name it by. Named swatches keep their name. Unnamed ones keep theirs
// when it is non-empty and no other colour bears it. The rest get u1, u2, … skipping any word that
// is already a name. An unnamed "Red" beside a named "Red" counts 2 and so becomes a u word.
std::map<UID, std::string> SwatchWords(IDataBase* db) {
    std::map<UID, std::string> words;
    InterfacePtr<ISwatchList> list(QuerySwatchList(db));
    if (!list) return words;
    std::map<std::string, int32> bearers;
    for (int32 i = 0; i < list->CountColors(); ++i) {
        const SwatchValues* v = ValuesOf(db, list->GetNthColor(i));
        if (v && !v->name.IsEmpty()) ++bearers[v->name.GetUTF8String()];
    }
    int32 n = 0;
    for (int32 i = 0; i < list->CountColors(); ++i) {
        const UID uid = list->GetNthColor(i);
        const SwatchValues* v = ValuesOf(db, uid);
        if (!v) continue;
        const std::string name = v->name.GetUTF8String();
        if (list->IndexOfSwatch(uid) >= 0 || (!name.empty() && bearers[name] == 1)) {
            words[uid] = name;
            continue;
        }
        std::string word;
        do {
            word = "u" + std::to_string(++n);
        } while (bearers.count(word));
        words[uid] = word;
    }
    return words;
}

// Rebuilds the whole map for one lookup; returns an empty string when uid is not a colour of the
// list.
std::string SwatchWord(IDataBase* db, UID uid) {
    const std::map<UID, std::string> words = SwatchWords(db);
    const auto found = words.find(uid);
    return found == words.end() ? std::string() : found->second;
}

// Builds a default name from a swatch's contents. CMYK shows percents and RGB shows 0-255 values,
// both rounded: C=0.5 M=0 Y=1 K=0 reads C=50 M=0 Y=100 K=0. Lab shows its raw values; any other
// colour, e.g. DeviceN, reads Color.
PMString NameFromValues(const SwatchValues& v) {
    std::string name;
    const auto& c = v.components;
    switch (v.kind) {
        case kTintSwatchKind:
            name = "Tint";
            break;
        case kGradientSwatchKind:
            name = "Gradient";
            break;
        case kMixedInkSwatchKind:
            name = "Mixed Ink";
            break;
        case kNoneSwatchKind:
            name = "None";
            break;
        default:
            if (v.space == kCMYKColorSpace && c.size() == 4) {
                name = "C=" + Number(c[0].ToDouble() * 100) + " M=" + Number(c[1].ToDouble() * 100) +
                       " Y=" + Number(c[2].ToDouble() * 100) + " K=" + Number(c[3].ToDouble() * 100);
            } else if (v.space == kRGBColorSpace && c.size() == 3) {
                name = "R=" + Number(c[0].ToDouble() * 255) + " G=" + Number(c[1].ToDouble() * 255) +
                       " B=" + Number(c[2].ToDouble() * 255);
            } else if (v.space == kLabColorSpace && c.size() == 3) {
                name = "L=" + Number(c[0].ToDouble()) + " a=" + Number(c[1].ToDouble()) +
                       " b=" + Number(c[2].ToDouble());
            } else {
                name = "Color";
            }
    }
    return PMString(name.c_str(), PMString::kNoTranslate);
}

}  // namespace pagehost::swatch
