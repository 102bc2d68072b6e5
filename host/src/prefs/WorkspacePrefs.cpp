// Workspace preferences: composition, layout adjustment, page and document setup, units; the
// measurement system on the session; and the service that gives every workspace its languages.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "object/CPMUnknown.h"
#include "command/CmdUtils.h"
#include "command/Command.h"
#include "object/CreateObject.h"
#include "database/DataInterfaces.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "object/ISession.h"
#include "prefs/ICompositionPrefs.h"
#include "document/IDocument.h"
#include "prefs/ILanguageList.h"
#include "prefs/ILayoutAdjustPrefs.h"
#include "prefs/IMeasurementSystem.h"
#include "stream/IPMStream.h"
#include "prefs/IPageSetupPrefs.h"
#include "object/InterfacePtr.h"
#include "swatch/SwatchEdit.h"
#include "prefs/Languages.h"
#include "prefs/PrefsInternal.h"
#include "swatch/EditCommand.h"
#include "swatch/WorkspaceSetup.h"

namespace pagehost::prefs {
namespace {

constexpr ImplementationID kCompositionPrefsImpl{0x34003};
constexpr ImplementationID kCompositionFlagCmdImpl{0x34004};
constexpr ImplementationID kLayoutAdjustPrefsImpl{0x34005};
constexpr ImplementationID kLayoutAdjustCmdDataImpl{0x34006};
constexpr ImplementationID kLayoutAdjustCmdImpl{0x34007};
constexpr ImplementationID kPageSetupPrefsImpl{0x34008};
constexpr ImplementationID kDocSetupPrefsImpl{0x34009};
constexpr ImplementationID kUnitPrefsImpl{0x3400A};
constexpr ImplementationID kMeasurementSystemImpl{0x3400B};
constexpr ImplementationID kUnitOfMeasureImpl{0x3400C};
constexpr ImplementationID kPrefsServiceProviderImpl{0x3400D};
constexpr ImplementationID kPrefsResponderImpl{0x3400E};
constexpr ImplementationID kPrefsStartupImpl{0x3400F};
constexpr ImplementationID kUnitsCmdDataImpl{0x34011};
constexpr ImplementationID kSetUnitsCmdImpl{0x34012};

// The workspace a command's UIDRef names: a document's workspace, or the workspace itself.
IPMUnknown* QueryWorkspacePrefs(const UIDRef& target, PMIID iid) {
    // Only the UIDRef's database is used, to find its workspace; the UID itself plays no part.
    // Callers adopt the returned interface.
    return ::Instantiate(swatch::WorkspaceOf(target.GetDataBase()), iid);
}

class CompositionPrefs : public CPMUnknown<ICompositionPrefs> {
public:
    explicit CompositionPrefs(IPMUnknown* boss) : CPMUnknown<ICompositionPrefs>(boss) {}
    bool16 GetHighlightSubstitutedFonts() const override { return flags_[kHighlightSubstitutedFonts]; }
    bool16 GetHighlightSubstitutedGlyphs() const override { return flags_[kHighlightSubstitutedGlyphs]; }
    bool16 GetHighlightCustomTracking() const override { return flags_[kHighlightCustomTracking]; }
    bool16 GetHighlightHJViolations() const override { return flags_[kHighlightHJViolations]; }
    bool16 GetApplyLeadingToParagraph() const override { return flags_[kApplyLeadingToParagraph]; }
    void SetFlag(Flag flag, bool16 on) override {
        // Out-of-range flags and unchanged values return early, so a set that changes nothing
        // never marks the object dirty. Any nonzero on, such as 2, is compared and stored as
        // kTrue.
        if (flag < 0 || flag > kApplyLeadingToParagraph || flags_[flag] == (on ? kTrue : kFalse)) return;
        PreDirty();
        flags_[flag] = on ? kTrue : kFalse;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        // The five flags are streamed in array order, and reading must use the same order as
        // writing.
        for (bool16& flag : flags_) s->XferBool(flag);
    }

private:
    // Indexed by ICompositionPrefs::Flag; by default the first two slots are on.
    bool16 flags_[5] = {kTrue, kTrue, kFalse, kFalse, kFalse};
};
CREATE_PERSIST_PMINTERFACE(CompositionPrefs, kCompositionPrefsImpl);

// One implementation for the five flag commands; the class says which flag.
class CompositionFlagCmd : public Command {
public:
    explicit CompositionFlagCmd(IPMUnknown* boss) : Command(boss) {}
    void SetUpTarget() override {
        InterfacePtr<IUIDData> target(this, IID_IUIDDATA);
        // The item list is set only when the target lies in a database; otherwise it stays empty.
        if (target && target->GetItemDataBase()) SetItemList(UIDList(target->GetRef()));
    }
    PMString* CreateName() override {
        return new PMString("Composition Preferences", PMString::kNoTranslate);
    }
    void Do() override {
        InterfacePtr<IUIDData> target(this, IID_IUIDDATA);
        InterfacePtr<IBoolData> on(this, IID_IBOOLDATA);
        InterfacePtr<ICompositionPrefs> prefs(AdoptAs<ICompositionPrefs>(
            target ? QueryWorkspacePrefs(target->GetRef(), IID_ICOMPOSITIONPREFS) : nullptr));
        if (!prefs || !on) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        // The command's own class chooses the flag, and IBoolData gives the new value.
        prefs->SetFlag(FlagOf(::GetClass(this)), on->Get());
    }

private:
    static ICompositionPrefs::Flag FlagOf(ClassID cls) {
        switch (cls.Get()) {
            case 0x26F:
                return ICompositionPrefs::kHighlightSubstitutedFonts;
            case 0x2A7:
                return ICompositionPrefs::kHighlightSubstitutedGlyphs;
            case 0x2A1:
                return ICompositionPrefs::kHighlightCustomTracking;
            case 0x23E:
                return ICompositionPrefs::kHighlightHJViolations;
            default:
                // Any class not matched above sets the leading flag.
                return ICompositionPrefs::kApplyLeadingToParagraph;
        }
    }
};
CREATE_PMINTERFACE(CompositionFlagCmd, kCompositionFlagCmdImpl);

class UnitsCmdData : public CPMUnknown<IUnitsCmdData> {
public:
    explicit UnitsCmdData(IPMUnknown* boss) : CPMUnknown<IUnitsCmdData>(boss) {}
    // kInvalidClass in any slot means that unit keeps its current index.
    void Set(ClassID horizontal, ClassID vertical, ClassID typeSize) override {
        horizontal_ = horizontal;
        vertical_ = vertical;
        typeSize_ = typeSize;
    }
    ClassID GetHorizontal() const override { return horizontal_; }
    ClassID GetVertical() const override { return vertical_; }
    ClassID GetTypeSize() const override { return typeSize_; }

private:
    ClassID horizontal_ = kInvalidClass, vertical_ = kInvalidClass, typeSize_ = kInvalidClass;
};
CREATE_PMINTERFACE(UnitsCmdData, kUnitsCmdDataImpl);

// 0x1208: the item list's workspace takes the units of the command's data; a class that names
// no unit of the measurement system fails the command and changes nothing.
class SetUnitsCmd : public Command {
public:
    explicit SetUnitsCmd(IPMUnknown* boss) : Command(boss) {}
    PMString* CreateName() override { return new PMString("Units & Increments", PMString::kNoTranslate); }
    void Do() override {
        InterfacePtr<IUnitsCmdData> data(this, IID_IUNITSCMDDATA);
        const UIDList* items = GetItemList();
        InterfacePtr<IUnitOfMeasurePrefs> prefs(
            AdoptAs<IUnitOfMeasurePrefs>(items && items->GetDataBase() && items->Length() > 0
                                             ? QueryWorkspacePrefs(items->GetRef(0), IID_IUNITOFMEASUREPREFS)
                                             : nullptr));
        InterfacePtr<IMeasurementSystem> units(GetExecutionContextSession(), IID_IMEASUREMENTSYSTEM);
        if (!data || !prefs || !units) return Fail();
        const auto index = [&](ClassID cls, int32 current) {
            // kInvalidClass keeps the current index. Any other class is looked up in the session's
            // measurement system, which gives -1 for a class that is not a unit.
            return cls == kInvalidClass ? current : units->Location(cls);
        };
        const int32 x = index(data->GetHorizontal(), prefs->GetXUnitIndex());
        const int32 y = index(data->GetVertical(), prefs->GetYUnitIndex());
        const int32 type = index(data->GetTypeSize(), prefs->GetTypeSizeUnitIndex());
        // All three indices are checked before anything is set, so one unknown unit leaves every
        // unit unchanged. Example: inches, kInvalidClass and points, with current y 2, give x 3, y
        // 2 and type 0.
        if (x < 0 || y < 0 || type < 0) return Fail();
        prefs->SetUnits(x, y, type);
    }

private:
    static void Fail() { ErrorUtils::PMSetGlobalErrorCode(kFailure); }
};
CREATE_PMINTERFACE(SetUnitsCmd, kSetUnitsCmdImpl);

class LayoutAdjustPrefs : public CPMUnknown<ILayoutAdjustPrefs> {
public:
    explicit LayoutAdjustPrefs(IPMUnknown* boss) : CPMUnknown<ILayoutAdjustPrefs>(boss) {}
    bool16 GetEnabled() const override { return s_.enabled; }
    bool16 GetAllowGraphicsToResize() const override { return s_.allowGraphicsToResize; }
    bool16 GetAllowRulerGuidesToMove() const override { return s_.allowRulerGuidesToMove; }
    bool16 GetIgnoreRulerGuideAlignments() const override { return s_.ignoreRulerGuideAlignments; }
    bool16 GetIgnoreObjectAndLayerLocks() const override { return s_.ignoreObjectAndLayerLocks; }
    bool16 GetKeepColumnGuides() const override { return s_.keepColumnGuides; }
    PMReal GetSnapZone() const override { return s_.snapZone; }
    void Set(const LayoutAdjustSettings& settings) override {
        // Set always marks the object dirty, even when the settings equal the current ones.
        PreDirty();
        s_ = settings;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        // The stored format is the six flags followed by the snap zone, in this order.
        for (bool16* flag :
             {&s_.enabled, &s_.allowGraphicsToResize, &s_.allowRulerGuidesToMove,
              &s_.ignoreRulerGuideAlignments, &s_.ignoreObjectAndLayerLocks, &s_.keepColumnGuides})
            s->XferBool(*flag);
        s->XferReal(s_.snapZone);
    }

private:
    LayoutAdjustSettings s_;
};
CREATE_PERSIST_PMINTERFACE(LayoutAdjustPrefs, kLayoutAdjustPrefsImpl);

class LayoutAdjustCmdData : public CPMUnknown<ILayoutAdjustCmdData> {
public:
    explicit LayoutAdjustCmdData(IPMUnknown* boss) : CPMUnknown<ILayoutAdjustCmdData>(boss) {}
    void Set(const UIDRef& target, bool16 enabled, bool16 resize, bool16 guides, bool16 ignoreGuides,
             bool16 ignoreLocks, bool16 columns, PMReal snapZone) override {
        target_ = target;
        // The arguments fill the struct in field order: enabled, resize, guides, ignore guides,
        // ignore locks, columns, snap zone.
        s_ = LayoutAdjustSettings{enabled, resize, guides, ignoreGuides, ignoreLocks, columns, snapZone};
    }
    const UIDRef& GetTarget() const override { return target_; }
    const LayoutAdjustSettings& GetSettings() const override { return s_; }

private:
    UIDRef target_;
    LayoutAdjustSettings s_;
};
CREATE_PMINTERFACE(LayoutAdjustCmdData, kLayoutAdjustCmdDataImpl);

class LayoutAdjustCmd : public Command {
public:
    explicit LayoutAdjustCmd(IPMUnknown* boss) : Command(boss) {}
    void SetUpTarget() override {
        InterfacePtr<ILayoutAdjustCmdData> data(this, IID_ILAYOUTADJUSTCMDDATA);
        // Like the composition command, the item list is set only for a target that lies in a
        // database.
        if (data && data->GetTarget().GetDataBase()) SetItemList(UIDList(data->GetTarget()));
    }
    PMString* CreateName() override { return new PMString("Layout Adjustment", PMString::kNoTranslate); }
    void Do() override {
        InterfacePtr<ILayoutAdjustCmdData> data(this, IID_ILAYOUTADJUSTCMDDATA);
        InterfacePtr<ILayoutAdjustPrefs> prefs(AdoptAs<ILayoutAdjustPrefs>(
            data ? QueryWorkspacePrefs(data->GetTarget(), IID_ILAYOUTADJUSTPREFS) : nullptr));
        // A negative snap zone is no distance.
        if (!prefs || data->GetSettings().snapZone.ToDouble() < 0) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        prefs->Set(data->GetSettings());
    }
};
CREATE_PMINTERFACE(LayoutAdjustCmd, kLayoutAdjustCmdImpl);

class PageSetupPrefs : public CPMUnknown<IPageSetupPrefs> {
public:
    explicit PageSetupPrefs(IPMUnknown* boss) : CPMUnknown<IPageSetupPrefs>(boss) {}
    const PageSetup& GetPageSetup() const override { return setup_; }
    void SetPageSetup(const PageSetup& setup) override {
        PreDirty();
        setup_ = setup;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        // The stored order is width, height, orientation, pages per spread, then page count.
        s->XferReal(setup_.width);
        s->XferReal(setup_.height);
        s->XferInt32(setup_.orientation);
        s->XferInt32(setup_.pagesPerSpread);
        s->XferInt32(setup_.pageCount);
    }

private:
    PageSetup setup_;
};
CREATE_PERSIST_PMINTERFACE(PageSetupPrefs, kPageSetupPrefsImpl);

class DocSetupPrefs : public CPMUnknown<IDocSetupPrefs> {
public:
    explicit DocSetupPrefs(IPMUnknown* boss) : CPMUnknown<IDocSetupPrefs>(boss) {}
    bool16 IsFacingPages() const override { return facing_; }
    void SetFacingPages(bool16 facing) override {
        PreDirty();
        // Any nonzero input is normalized, so it reads back as kTrue.
        facing_ = facing ? kTrue : kFalse;
    }
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferBool(facing_); }

private:
    bool16 facing_ = kTrue;
};
CREATE_PERSIST_PMINTERFACE(DocSetupPrefs, kDocSetupPrefsImpl);

class UnitPrefs : public CPMUnknown<IUnitOfMeasurePrefs> {
public:
    explicit UnitPrefs(IPMUnknown* boss) : CPMUnknown<IUnitOfMeasurePrefs>(boss) {}
    int32 GetXUnitIndex() const override { return x_; }
    int32 GetYUnitIndex() const override { return y_; }
    int32 GetTypeSizeUnitIndex() const override { return type_; }
    void SetUnits(int32 x, int32 y, int32 typeSize) override {
        // SetUnitsCmd passes only indices that the measurement system found, or the current ones.
        PreDirty();
        x_ = x;
        y_ = y;
        type_ = typeSize;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferInt32(x_);
        s->XferInt32(y_);
        s->XferInt32(type_);
    }

private:
    // These are indices into kUnits. Index 0 is points.
    int32 x_ = 0, y_ = 0, type_ = 0;
};
CREATE_PERSIST_PMINTERFACE(UnitPrefs, kUnitPrefsImpl);

struct UnitInfo {
    ClassID cls;
    const char* name;
    double pointsPerUnit;
    const char* suffix;
};
// The table order is the unit index used by MeasurementSystem and stored in UnitPrefs, so
// reordering it changes what stored indices mean. pointsPerUnit converts units to points: 1 in =
// 72 pt, and 1 mm = 72/25.4 ≈ 2.835 pt.
constexpr UnitInfo kUnits[] = {
    {kPointsUnitBoss, "Points", 1, " pt"},
    {kPicasUnitBoss, "Picas", 12, "p"},
    {kCicerosUnitBoss, "Ciceros", 12.7878, "c"},
    {kInchesUnitBoss, "Inches", 72, " in"},
    {kMillimetersUnitBoss, "Millimeters", 72 / 25.4, " mm"},
    {kCentimetersUnitBoss, "Centimeters", 72 / 2.54, " cm"},
};

std::string Number(double v) {
    char text[32];
    // The number is printed with three decimals, then trailing zeros and a bare point are
    // stripped: 12.500 gives "12.5" and 3.000 gives "3".
    std::snprintf(text, sizeof text, "%.3f", v);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0001 prints as "-0.000" and strips to "-0", which is returned as
    // "0".
    return s == "-0" ? "0" : s;
}

/// The unit of `suffix` (lower case), null for none.
const UnitInfo* UnitOfSuffix(const std::string& suffix) {
    static const struct {
        const char* suffix;
        ClassID cls;
    } kSuffixes[] = {{"pt", kPointsUnitBoss},      {"p", kPicasUnitBoss},       {"pc", kPicasUnitBoss},
                     {"c", kCicerosUnitBoss},      {"in", kInchesUnitBoss},     {"\"", kInchesUnitBoss},
                     {"mm", kMillimetersUnitBoss}, {"cm", kCentimetersUnitBoss}};
    for (const auto& s : kSuffixes) {
        // Matching is exact and case-sensitive, so callers lower-case the suffix first.
        if (suffix != s.suffix) continue;
        for (const UnitInfo& u : kUnits)
            if (u.cls == s.cls) return &u;
    }
    return nullptr;
}

/// Reads an unsigned decimal number ("12", "1.5", ".5") at `at`, moving past it; false when none
/// stands there.
bool ReadNumber(const std::string& s, size_t& at, double& value) {
    const size_t start = at;
    while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) ++at;
    // A point may follow the digits, with or without digits before it: "1.", "1.5" and ".5" all
    // read, but a lone "." does not.
    if (at < s.size() && s[at] == '.') {
        ++at;
        while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) ++at;
    }
    const std::string number = s.substr(start, at - start);
    if (number.empty() || number == ".") {
        // at is reset, so a failed read consumes nothing.
        at = start;
        return false;
    }
    value = std::strtod(number.c_str(), nullptr);
    // A digit run too long to fit gives a non-finite value, and that value is rejected.
    return std::isfinite(value);
}

void SkipSpaces(const std::string& s, size_t& at) {
    while (at < s.size() && s[at] == ' ') ++at;
}

/// `text` as a length in points, a plain number being in `unit`; false when it is none.
bool ParseLength(const std::string& text, const UnitInfo& unit, double& points) {
    size_t at = 0;
    SkipSpaces(text, at);
    double sign = 1;
    // Spaces may follow the sign, as in "- 3 mm".
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        sign = text[at] == '-' ? -1 : 1;
        SkipSpaces(text, ++at);
    }
    double whole = 0;
    const bool hasWhole = ReadNumber(text, at, whole);
    SkipSpaces(text, at);
    size_t end = at;
    // The suffix runs over letters and double quotes only, so "3mm" and "3 mm" both give "mm". In
    // "2in.", the trailing point is left over and fails the parse below.
    while (end < text.size() && (std::isalpha(static_cast<unsigned char>(text[end])) || text[end] == '"'))
        ++end;
    std::string suffix = text.substr(at, end - at);
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    at = end;
    // With no suffix, the caller's unit applies: "3" in inches is 216 pt.
    const UnitInfo* named = suffix.empty() ? &unit : UnitOfSuffix(suffix);
    // An unknown suffix fails. Only picas and ciceros may omit the leading number, as in "p6".
    if (!named || (!hasWhole && suffix != "p" && suffix != "c")) return false;
    double value = whole * named->pointsPerUnit;
    if (suffix == "p" || suffix == "c") {
        // Picas and ciceros take the twelfths left over after the letter: "1p6", "p6".
        SkipSpaces(text, at);
        double rest = 0;
        const bool hasRest = ReadNumber(text, at, rest);
        if (!hasWhole && !hasRest) return false;
        // The remainder is counted in twelfths of the unit: "1p6" gives 12 + 6*12/12 = 18 pt.
        value += rest * named->pointsPerUnit / 12;
    }
    SkipSpaces(text, at);
    // Any text left over fails the whole parse, so "1p6x" is rejected.
    if (at != text.size()) return false;
    // The sign applies to both parts: "-1p6" is -18 pt.
    points = sign * value;
    return true;
}

class UnitOfMeasure : public CPMUnknown<IUnitOfMeasure> {
public:
    explicit UnitOfMeasure(IPMUnknown* boss) : CPMUnknown<IUnitOfMeasure>(boss) {}
    PMReal PointsToUnits(PMReal points) const override { return points / Info().pointsPerUnit; }
    PMReal UnitsToPoints(PMReal units) const override { return units * Info().pointsPerUnit; }
    void MeasurementToString(PMReal points, PMString& text, int32) const override {
        const UnitInfo& u = Info();
        std::string out;
        if (u.cls == kPicasUnitBoss || u.cls == kCicerosUnitBoss) {
            // Picas and ciceros read as whole units, the letter, and the points left over.
            const double units = PointsToUnits(points).ToDouble();
            const double whole = std::trunc(units);
            const double rest = (units - whole) * 12;
            // Example: 18 pt in picas gives units 1.5, whole 1 and rest 6, so the text is "1p6".
            // 12 pt gives "1p", because a rest under 0.0005 is dropped. The rest's absolute value
            // is used, so -18 pt reads "-1p6".
            out = Number(whole) + u.suffix + (std::fabs(rest) > 5e-4 ? Number(std::fabs(rest)) : "");
        } else {
            // Other units use their suffix, which may include a space: 72 pt in inches gives "1
            // in".
            out = Number(PointsToUnits(points).ToDouble()) + u.suffix;
        }
        text = PMString(out.c_str(), PMString::kNoTranslate);
    }
    bool16 StringToMeasurement(const PMString& text, PMReal& points) const override {
        double value = 0;
        // Plain numbers in the text are read in this object's own unit.
        if (!ParseLength(text.GetUTF8String(), Info(), value)) return kFalse;
        points = value;
        return kTrue;
    }
    PMString GetName() const override { return PMString(Info().name, PMString::kNoTranslate); }

private:
    const UnitInfo& Info() const {
        // The unit follows the boss's class. A class that is not in the table acts as points.
        const ClassID cls = ::GetClass(GetBoss());
        for (const UnitInfo& u : kUnits)
            if (u.cls == cls) return u;
        return kUnits[0];
    }
};
CREATE_PMINTERFACE(UnitOfMeasure, kUnitOfMeasureImpl);

class MeasurementSystem : public CPMUnknown<IMeasurementSystem> {
public:
    explicit MeasurementSystem(IPMUnknown* boss) : CPMUnknown<IMeasurementSystem>(boss) {}
    int32 GetNumberOfUnits() const override { return static_cast<int32>(std::size(kUnits)); }
    IUnitOfMeasure* QueryUnitOfMeasure(int32 index) const override {
        if (index < 0 || index >= GetNumberOfUnits()) return nullptr;
        // Each call creates a new unit object of that class and hands its reference to the caller.
        return AdoptAs<IUnitOfMeasure>(::CreateObject(kUnits[index].cls, IID_IUNITOFMEASURE)).forget();
    }
    int32 Location(ClassID unit) const override {
        for (int32 i = 0; i < GetNumberOfUnits(); ++i)
            if (kUnits[i].cls == unit) return i;
        // -1 marks a class that is not a unit; SetUnitsCmd fails the command on it.
        return -1;
    }
};
CREATE_PMINTERFACE(MeasurementSystem, kMeasurementSystemImpl);

// The host has no dictionaries to discover languages from, so every workspace starts with the
// same short list. The "no language" entry comes first, as text that is not to be hyphenated or
// spell-checked takes it.
struct DefaultLanguage {
    const char* name;
    bool16 valid;
};
// The table order is the list order in each workspace. Only the first entry is marked not valid.
constexpr DefaultLanguage kDefaultLanguages[] = {
    {"[No Language]", kFalse}, {"English: USA", kTrue},
    {"English: UK", kTrue},    {"German: 2006 Reform", kTrue},
    {"French", kTrue},         {"Spanish", kTrue},
    {"Italian", kTrue},
};

class PrefsServiceProvider : public swatch::WorkspaceSetupProvider {
    using WorkspaceSetupProvider::WorkspaceSetupProvider;
};
CREATE_PMINTERFACE(PrefsServiceProvider, kPrefsServiceProviderImpl);

// MakeStandardLanguages is handed to the shared workspace-setup responder and startup templates.
// When each one calls it is up to those templates.
class PrefsResponder : public swatch::WorkspaceSetupResponder<&MakeStandardLanguages> {
    using WorkspaceSetupResponder::WorkspaceSetupResponder;
};
CREATE_PMINTERFACE(PrefsResponder, kPrefsResponderImpl);

class PrefsStartup : public swatch::WorkspaceSetupStartup<&MakeStandardLanguages> {
    using WorkspaceSetupStartup::WorkspaceSetupStartup;
};
CREATE_PMINTERFACE(PrefsStartup, kPrefsStartupImpl);

}  // namespace

bool MakeStandardLanguages(IDataBase* db) {
    InterfacePtr<ILanguageList> list(
        InstantiateAs<ILanguageList>(swatch::WorkspaceOf(db), IID_ILANGUAGELIST));
    if (!list) return false;
    // A list that already holds languages is left alone and counts as success, so repeated calls
    // never add the defaults twice. Only a workspace without a language list gives false here.
    if (list->CountLanguages() > 0) return true;
    // The defaults are added in table order inside ProcessSetup, under the name "Languages".
    // ProcessSetup's result is the result of this function.
    return swatch::ProcessSetup(db, PMString("Languages", PMString::kNoTranslate), [&] {
        for (const DefaultLanguage& language : kDefaultLanguages)
            AddLanguageTo(db, list, PMString(language.name, PMString::kNoTranslate), language.valid);
        return true;
    });
}

}  // namespace pagehost::prefs
