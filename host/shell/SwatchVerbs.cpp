// pagehost commands for swatches: `swatches` lists the colour list of the front document (or of
// the session workspace), `swatch ...` makes and changes swatches, one command with undo each.
#include <cstdio>
#include <ostream>

#include "CreateObject.h"
#include "Documents.h"
#include "IColorData.h"
#include "ICurrentSwatch.h"
#include "IInkType.h"
#include "ISwatchList.h"
#include "ISwatchUtils.h"
#include "InterfacePtr.h"
#include "SessionWorkspace.h"
#include "Shell.h"
#include "SwatchEdit.h"

namespace pagehost::shell {
namespace {

namespace sw = swatch;

// A leading "session" word picks the workspace database and moves `next` past it; otherwise the
// front document is used, and the workspace when no document is open.
IDataBase* Target(const Args& args, size_t& next) {
    if (next < args.size() && args[next] == "session") {
        ++next;
        return db::GetWorkspaceDataBase();
    }
    IDataBase* db = document::FrontDocument();
    return db ? db : db::GetWorkspaceDataBase();
}

std::string Num(PMReal v) {
    char text[32];
    // %g keeps at most six significant digits and drops trailing zeros: 50.0 prints "50" and 0.125
    // prints "0.125".
    std::snprintf(text, sizeof text, "%g", v.ToDouble());
    return text;
}

// Wraps the name in plain double quotes with no escaping, unlike textsupport::Quoted.
std::string Quote(const PMString& name) { return "\"" + name.GetUTF8String() + "\""; }

// One swatch as `swatches` prints it.
std::string Describe(IDataBase* db, UID uid) {
    const SwatchValues* v = sw::ValuesOf(db, uid);
    // A UID with no swatch values describes as "?".
    if (!v) return "?";
    // A colour without a name reads by its values, as the colour finder shows it.
    auto nameOf = [&](UID ref) {
        const SwatchValues* r = sw::ValuesOf(db, ref);
        return r ? textsupport::Quoted(sw::ShownSwatchName(db, ref).GetUTF8String()) : std::string("?");
    };
    std::string text;
    switch (v->kind) {
        case kNoneSwatchKind:
            return "none";
        case kTintSwatchKind:
            // For example `tint 50% of "Red"`, with the base named by its shown name.
            return "tint " + Num(v->tint) + "% of " + nameOf(v->base);
        case kGradientSwatchKind:
            text = v->gradientType == kRadialGradient ? "gradient radial" : "gradient linear";
            for (const GradientStop& stop : v->stops)
                text += " " + nameOf(stop.swatch) + "@" + Num(stop.location);
            return text;
        case kMixedInkSwatchKind:
            text = "mixed ink";
            for (const MixedInkPart& part : v->inks) text += " " + nameOf(part.ink) + "@" + Num(part.percent);
            return text;
        default:
            break;
    }
    // Names are picked by `inkType + 1`; the range check below decides which ink types get a word,
    // and the others add none.
    static const char* const kInks[] = {"undefined", "process", "spot", "registration"};
    // Any space other than RGB, Lab or CMYK prints as "devicen".
    text = v->space == kRGBColorSpace    ? "rgb"
           : v->space == kLabColorSpace  ? "lab"
           : v->space == kCMYKColorSpace ? "cmyk"
                                         : "devicen";
    for (PMReal c : v->components) text += " " + Num(c);
    if (v->inkType >= kUndefinedInk && v->inkType <= kRegistrationInk)
        text += std::string(" ") + kInks[v->inkType + 1];
    return text;
}

// The current fill and stroke swatches: `current fill|stroke: fill "NAME", stroke "NAME"`.
void PrintCurrent(Context& context, IDataBase* db) {
    // Reads the graphic state of the database's workspace; when the state or its current swatch is
    // missing, nothing is printed.
    InterfacePtr<IGraphicState> state(InstantiateAs<IGraphicState>(sw::WorkspaceOf(db), IID_IGRAPHICSTATE));
    InterfacePtr<ICurrentSwatch> current(state ? state->QueryCurrentSwatch() : nullptr);
    if (!current) return;
    const SwatchValues* fill = sw::ValuesOf(db, current->GetFillSwatch());
    const SwatchValues* stroke = sw::ValuesOf(db, current->GetStrokeSwatch());
    // The first word names the attribute that is current; a fill or stroke swatch without values
    // prints "-".
    context.out << "current " << (current->GetCurrentAttribute() == kStrokeSwatchAttrBoss ? "stroke" : "fill")
                << ": fill " << (fill ? Quote(fill->name) : "-") << ", stroke "
                << (stroke ? Quote(stroke->name) : "-") << "\n";
}

void List(Context& context, const Args& args) {
    size_t next = 0;
    IDataBase* db = Target(args, next);
    // Only an optional "session" may follow the verb.
    if (next != args.size()) throw CommandError{"usage: swatches [session]"};
    InterfacePtr<ISwatchList> list(sw::QuerySwatchList(db));
    if (!list) throw CommandError{"no swatch list"};
    for (int32 i = 0; i < list->CountColors(); ++i) {
        const UID uid = list->GetNthColor(i);
        // Colours the list counts but does not hold as swatches give a negative index and print
        // "-"; the others print their 1-based position.
        const int32 at = list->IndexOfSwatch(uid);
        const SwatchValues* v = sw::ValuesOf(db, uid);
        // A named swatch is quoted; one without a name prints its shown name unquoted.
        context.out << (at < 0 ? std::string("-") : std::to_string(at + 1)) << " "
                    << (v && !v->name.IsEmpty() ? Quote(v->name)
                                                : sw::ShownSwatchName(db, uid).GetUTF8String())
                    << " " << Describe(db, uid) << "\n";
    }
    PrintCurrent(context, db);
}

UID Named(IDataBase* db, const std::string& name) {
    InterfacePtr<ISwatchList> list(sw::QuerySwatchList(db));
    const UIDRef found =
        list ? list->FindSwatch(PMString(name.c_str(), PMString::kNoTranslate)) : UIDRef::gNull;
    // A missing list and a name that is not found both end as "no swatch named NAME".
    if (!found.GetDataBase()) throw CommandError{"no swatch named " + name};
    return found.GetUID();
}

// "NAME@NUMBER" as a swatch and a number.
std::pair<UID, PMReal> At(IDataBase* db, const std::string& word) {
    // rfind splits at the last '@', so "A@B@50" gives swatch "A@B" and the number 50.
    const size_t at = word.rfind('@');
    if (at == std::string::npos) throw CommandError{"expected SWATCH@NUMBER, not " + word};
    const UID swatch = Named(db, word.substr(0, at));
    return {swatch, NumberWord(word.substr(at + 1), "the number after @")};
}

// What a swatch command made: `added swatch "NAME" DESCRIPTION`, or `added unnamed colour ...`
// for a colour kept out of the list.
void PrintMade(Context& context, IDataBase* db, UID made, bool listed) {
    // A listed swatch is named by its shown name; a colour kept out of the list is not named.
    context.out << (listed
                        ? "added swatch " + textsupport::Quoted(sw::ShownSwatchName(db, made).GetUTF8String())
                        : std::string("added unnamed colour"))
                << " " << Describe(db, made) << "\n";
}

constexpr const char* kUsage =
    "usage: swatch [session] color|unnamed NAME cmyk C M Y K|rgb R G B|lab L A B [process|spot] | "
    "tint NAME BASE PERCENT | gradient NAME linear|radial SWATCH@LOCATION... | mixed NAME INK@PERCENT... | "
    "rename NAME NEW | delete NAME | move NAME POSITION | current fill|stroke NAME | name-unnamed";

void Edit(Context& context, const Args& args) {
    size_t next = 0;
    IDataBase* db = Target(args, next);
    if (next + 1 > args.size()) throw CommandError{kUsage};
    const std::string verb = args[next++];
    // `rest` holds the words after the sub-verb, the name being `rest[0]` for most of them.
    const Args rest(args.begin() + static_cast<long>(next), args.end());
    std::string error;
    // `need` answers a wrong shape with the whole usage; `check` throws the message the swatch
    // helper wrote into `error`.
    auto need = [&](bool ok) {
        if (!ok) throw CommandError{kUsage};
    };
    auto check = [&](bool ok) {
        if (!ok) throw CommandError{error};
    };
    SwatchValues v;
    // The first word becomes the name for every sub-verb, but only the ones that make swatches
    // read `v`.
    if (!rest.empty()) v.name = PMString(rest[0].c_str(), PMString::kNoTranslate);
    if (verb == "color" || verb == "unnamed") {
        need(rest.size() >= 2);
        const std::string space = rest[1];
        // cmyk takes 4 numbers, rgb and lab 3, and any other word 0, which fails the check below.
        // For example, `color Red cmyk 0 100 100 0 spot` has 7 words (3 + 4), so its last word
        // must be an ink type.
        const size_t count = space == "cmyk" ? 4 : (space == "rgb" || space == "lab") ? 3 : 0;
        need(count > 0 && (rest.size() == 2 + count || rest.size() == 3 + count));
        // count > 0 leaves only cmyk, rgb or lab, so Lab is the last branch.
        v.space = space == "cmyk" ? kCMYKColorSpace : space == "rgb" ? kRGBColorSpace : kLabColorSpace;
        // Components are read left to right, so the first bad one is the one named.
        for (size_t i = 0; i < count; ++i)
            v.components.push_back(NumberWord(rest[2 + i], "component " + std::to_string(i + 1)));
        if (rest.size() == 3 + count) {
            need(rest.back() == "process" || rest.back() == "spot");
            v.inkType = rest.back() == "spot" ? kSpotInk : kProcessInk;
        }
        // `unnamed -` clears the name; NewSwatch's third argument puts the colour in the list only
        // for `color`.
        if (verb == "unnamed" && rest[0] == "-") v.name = PMString();
        const UID made = sw::NewSwatch(db, v, verb == "color", error);
        check(made != kInvalidUID);
        PrintMade(context, db, made, verb == "color");
    } else if (verb == "tint") {
        need(rest.size() == 3);
        v.kind = kTintSwatchKind;
        // The base is looked up before the percent is read, so an unknown base is reported first.
        v.base = Named(db, rest[1]);
        v.tint = NumberWord(rest[2], "percent");
        const UID made = sw::NewSwatch(db, v, true, error);
        check(made != kInvalidUID);
        PrintMade(context, db, made, true);
    } else if (verb == "gradient") {
        need(rest.size() >= 2 && (rest[1] == "linear" || rest[1] == "radial"));
        v.kind = kGradientSwatchKind;
        v.gradientType = rest[1] == "radial" ? kRadialGradient : kLinearGradient;
        // Each word after the gradient type is one SWATCH@LOCATION stop; none at all passes the
        // shape check.
        for (size_t i = 2; i < rest.size(); ++i) {
            const auto stop = At(db, rest[i]);
            v.stops.push_back(GradientStop{stop.first, stop.second, 50});
        }
        const UID made = sw::NewSwatch(db, v, true, error);
        check(made != kInvalidUID);
        PrintMade(context, db, made, true);
    } else if (verb == "mixed") {
        need(rest.size() >= 2);
        v.kind = kMixedInkSwatchKind;
        // `mixed` needs at least one INK@PERCENT after the name, each naming an existing swatch.
        for (size_t i = 1; i < rest.size(); ++i) {
            const auto ink = At(db, rest[i]);
            v.inks.push_back(MixedInkPart{ink.first, ink.second});
        }
        const UID made = sw::NewSwatch(db, v, true, error);
        check(made != kInvalidUID);
        PrintMade(context, db, made, true);
    } else if (verb == "rename") {
        need(rest.size() == 2);
        const UID uid = Named(db, rest[0]);
        // Starts from the swatch's current values, so the rename changes only its name.
        SwatchValues changed = *sw::ValuesOf(db, uid);
        changed.name = PMString(rest[1].c_str(), PMString::kNoTranslate);
        check(sw::ChangeSwatch(db, uid, changed, error));
        context.out << "renamed swatch " << textsupport::Quoted(rest[0]) << " to "
                    << textsupport::Quoted(rest[1]) << "\n";
    } else if (verb == "delete") {
        need(rest.size() == 1);
        check(sw::DeleteSwatch(db, Named(db, rest[0]), error));
        context.out << "deleted swatch " << textsupport::Quoted(rest[0]) << "\n";
    } else if (verb == "move") {
        need(rest.size() == 2);
        const UID uid = Named(db, rest[0]);
        // The 1-based position word is turned into a 0-based index for MoveSwatch.
        check(sw::MoveSwatch(db, uid, WholeWord(rest[1], "position", 1, 0x7FFFFFFF) - 1, error));
        InterfacePtr<ISwatchList> list(sw::QuerySwatchList(db));
        // The position is read back from the list after the move, so it shows where the swatch
        // landed, or 0 with no list.
        context.out << "moved swatch " << textsupport::Quoted(rest[0]) << " to position "
                    << (list ? list->IndexOfSwatch(uid) + 1 : 0) << "\n";
    } else if (verb == "current") {
        need(rest.size() == 2 && (rest[0] == "fill" || rest[0] == "stroke"));
        // The named swatch becomes the current fill or stroke, and both current swatches are
        // printed afterwards.
        check(sw::SetCurrentSwatch(db, rest[0] == "fill" ? kFillSwatchAttrBoss : kStrokeSwatchAttrBoss,
                                   Named(db, rest[1]), error));
        PrintCurrent(context, db);
    } else if (verb == "name-unnamed") {
        need(rest.empty());
        InterfacePtr<ISwatchList> list(sw::QuerySwatchList(db));
        InterfacePtr<ISwatchUtils> utils(UtilsBoss::QueryUtils<ISwatchUtils>());
        if (!list || !utils) throw CommandError{"no swatch list"};
        int32 named = 0;
        // Adds every colour that is not in the swatch list and that ISwatchUtils does not exclude,
        // counting the adds that succeed: "named 1 unnamed colour". CountColors is read again on
        // each pass.
        for (int32 i = 0; i < list->CountColors(); ++i) {
            const UID uid = list->GetNthColor(i);
            UID added;
            if (list->IndexOfSwatch(uid) < 0 && !utils->IsExcluded(db, uid) &&
                utils->AddToSwatchList(list, uid, added))
                ++named;
        }
        context.out << "named " << named << (named == 1 ? " unnamed colour" : " unnamed colours") << "\n";
    } else {
        throw CommandError{kUsage};
    }
}

}  // namespace

// Both verbs are added without a form word and with the default range of 0 to any number of words,
// so List and Edit check their own words.
void RegisterSwatchCommands(CommandTable& table) {
    table.Add({"swatches", "swatches [session]",
               "lists the colour list of the front document (else of the session workspace)", List});
    table.Add(
        {"swatch",
         "swatch [session] color|unnamed|tint|gradient|mixed|rename|delete|move|current|name-unnamed ...",
         "makes or changes a swatch of the front document (else of the session workspace)", Edit});
}

}  // namespace pagehost::shell
