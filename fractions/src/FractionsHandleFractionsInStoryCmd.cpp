#include "FractionsHandleFractionsInStoryCmd.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CreateObject.h"
#include "DataInterfaces.h"
#include "FractionsCharacters.h"
#include "FractionsID.h"
#include "FractionsSearchAndReplaceUtils.h"
#include "FractionsSelection.h"
#include "FractionsTextCommands.h"
#include "IApplication.h"
#include "IComposeScanner.h"
#include "IControlView.h"
#include "IDataBase.h"
#include "IFractionsSearchAndReplaceUtils.h"
#include "IFractionsSelectionSuite.h"
#include "IPanelControlData.h"
#include "IPanelMgr.h"
#include "IProgressBarManager.h"
#include "ISession.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"
#include "PlugIn.h"
#include "TextIDs.h"
#include "UnicodeClass.h"

using namespace FractionsCharacters;

namespace {

constexpr UTF16TextChar kHairSpace = 0x200A;

/// The part of a story a run works on; `to` is the last position examined.
struct Bounds {
    bool selectionOnly = false, toEndOfStory = false;
    int32 r0 = 0, r1 = 0;
    int32 from = 0, to = 0;

    void Recompute(const ITextModel* text) {
        const int32 length = text->TotalLength();
        from = selectionOnly || toEndOfStory ? r0 : 0;
        to = selectionOnly && !toEndOfStory && r1 < length ? r1 : length - 1;
    }
};

/// The fractions panel and its automatic-fractions check box must be there for a run.
bool PanelIsThere() {
    InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
    InterfacePtr<IPanelControlData> panel(panels ? panels->QueryPanelByWidgetID(kFractionsPanelWidgetID)
                                                 : nullptr);
    IControlView* box = panel ? panel->FindWidget(kFractionsAutomaticWidgetID, 9999) : nullptr;
    InterfacePtr<ITriStateControlData> state(box, UseDefaultIID());
    return state != nullptr;
}

/// After the expansion of the precomposed character at `position`: a selection that began
/// behind it grows to take in the expansion's start.
void FollowExpansion(const UIDRef& story, int32 position) {
    InterfacePtr<IFractionsSelectionSuite> suite(FractionsSelection::QuerySuite());
    if (!suite) return;
    UIDList stories(story.GetDataBase());
    suite->GetStories(stories);
    if (stories.Length() != 1 || stories[0] != story.GetUID()) return;
    RangeData range;
    suite->GetTextRange(range);
    if (range.Length() > 0 && range.Start() == position + 2)
        suite->SelectTextRange(story, RangeData(position, range.End()));
}

/// A fraction found in the text, before any is set: its range, and its numerator and
/// denominator as the units [first, first + numerator + denominator) of the list's `sides`
/// (a story may hold tens of thousands, all waiting while the first are set).
struct Found {
    RangeData range;
    uint32 first = 0;
    int32 numerator = 0, denominator = 0;
};
struct FoundList {
    std::vector<Found> fractions;
    std::u16string sides;

    PMString Numerator(const Found& f) const { return PMString(sides.substr(f.first, f.numerator)); }
    PMString Denominator(const Found& f) const {
        return PMString(sides.substr(f.first + f.numerator, f.denominator));
    }
};

/// Writes out the precomposed characters of `bounds` (so that they are found and set like typed
/// fractions), keeping `bounds` and a selection behind each up to date.
void ExpandPrecomposed(ITextModel* model, const UIDRef& story, Bounds& bounds) {
    for (int32 pos = bounds.from; pos <= bounds.to;) {
        int32 units = 1;
        const UTF32TextChar c = model->GetChar(pos, &units);
        if (!IsPrecomposed(c)) {
            pos += std::max<int32>(units, 1);
            continue;
        }
        if (FractionsTextCommands::ExpandPrecomposed(model, pos) != kSuccess) break;
        FollowExpansion(story, pos);
        bounds.r1 += 2;
        bounds.Recompute(model);
        pos += 3;
    }
}

/// The fractions of `bounds`, found in one walk over the text that reads the marks once a run:
/// setting one changes nothing a later one is recognised by (its own characters, the character
/// behind it, the space before it), so each is found where a search after setting the ones
/// before would find it, moved by the changes of length before it.
FoundList FindFractions(ITextModel* model, IComposeScanner* scanner, IProgressBarManager* progress,
                        const Bounds& bounds) {
    FoundList list;
    FractionsEngine::ScanMarks marks(scanner);
    PMString numerator, denominator;
    for (int32 searchFrom = bounds.from;;) {
        bool16 found = kFalse;
        const RangeData range = FractionsEngine::FindNext(model, marks, progress, searchFrom, bounds.to,
                                                          found, numerator, denominator);
        if (!found) break;
        searchFrom = range.End();
        if (IsPrecomposed(model->GetChar(range.Start()))) continue;
        list.fractions.push_back(Found{range, static_cast<uint32>(list.sides.size()), numerator.CharCount(),
                                       denominator.CharCount()});
        list.sides += numerator.GetUTF16();
        list.sides += denominator.GetUTF16();
    }
    return list;
}

/// Sets `fractions`, first to last, with attribute changes over one range going to the host as
/// one command.
void SetFractions(ITextModel* model, const FoundList& found, Bounds& bounds) {
    FractionsEngine::Setter setter(model, true);
    int32 moved = 0;
    for (const Found& fraction : found.fractions) {
        const int32 start = fraction.range.Start() + moved;
        const int32 change = setter.MakeFraction(start, fraction.range.Length(), start + fraction.numerator,
                                                 found.Numerator(fraction), found.Denominator(fraction));
        bounds.r1 += change;
        const int32 end = fraction.range.End() + moved + change;
        setter.SetFractionStatus(RangeData(start, end), kTrue);
        // A whole number before the fraction keeps only a hair space from it.
        if (start >= 2 && IsSpace(model->GetChar(start - 1)) &&
            UnicodeClass::IsRomanDigit(model->GetChar(start - 2))) {
            WideString hair;
            hair.Append(kHairSpace);
            setter.ReplaceFractionText(RangeData(start - 1, start), hair);
        }
        // Text typed behind the fraction comes out plain.
        bounds.Recompute(model);
        const int32 behind = std::min(bounds.to, end);
        setter.RemoveFraction(RangeData(behind, behind + 1));
        setter.SetOpenTypeFraction(behind, 1, kTrue);
        setter.SetFractionStatus(RangeData(behind, behind + 1), kFalse);
        bounds.Recompute(model);
        moved += change;
    }
    setter.Flush();
}

/// Characters of `bounds` still marked as a fraction where none is found any more lose the look.
void ClearStaleMarks(ITextModel* model, IComposeScanner* scanner, IFractionsSearchAndReplaceUtils* engine,
                     const Bounds& bounds) {
    PMString numerator, denominator;
    for (int32 n = bounds.from; n < bounds.to;) {
        int32 run = 0;
        InterfacePtr<ITextAttrInt16> mark(AdoptAs<ITextAttrInt16>(scanner->QueryAttributeAt(
            n, bounds.to, kFractionsFractionStatusAttrBoss, &run, IID_ITEXTATTRINT16)));
        if (!mark) break;
        if (mark->Get() == 0) {
            n += std::max<int32>(run, 1);
            continue;
        }
        bool16 found = kFalse;
        const RangeData fraction =
            engine->FindNextFraction(model, n, n + run, found, numerator, denominator, kFalse);
        if (!found && run > 0) {
            engine->RemoveFraction(model, RangeData(n, n + run));
            engine->SetOpenTypeFraction(model, n, run, n, kTrue);
            engine->SetFractionStatus(model, RangeData(n, n + run), kFalse);
        }
        int32 advance = found ? fraction.Length() : 0;
        bool16 still = kFalse;
        // A mark that could not be cleared is passed over rather than read again forever.
        if (advance == 0 &&
            FractionsTextCommands::ReadFlag(scanner, n, kFractionsFractionStatusAttrBoss, still) && still)
            advance = std::max<int32>(run, 1);
        n += advance;
    }
}

}  // namespace

void FractionsHandleFractionsInStoryCmd::Do() {
    InterfacePtr<IApplication> application(QueryPlugInApplication());
    InterfacePtr<IProgressBarManager> progress(application.get(), UseDefaultIID());
    // The count goes on from where the bar stands: a run over documents processes story after
    // story under one bar, from 0 to the length of them all.
    if (!progress) return;
    InterfacePtr<IBoolData> selectionOnly(this, IID_IFRACTIONSSELECTIONONLY);
    InterfacePtr<IBoolData> toEnd(this, IID_IFRACTIONSTOENDOFSTORY);
    InterfacePtr<IRangeData> rangeData(this, IID_IRANGEDATA);
    InterfacePtr<IFractionsSearchAndReplaceUtils> engine(FractionsSelection::QueryEngine());
    if (!selectionOnly || !toEnd || !rangeData || !engine) return;
    const UIDList stories(*GetItemList());
    IDataBase* db = stories.GetDataBase();
    if (!db) return;
    Bounds bounds;
    bounds.selectionOnly = stories.Length() == 1 && selectionOnly->Get();
    bounds.toEndOfStory = stories.Length() == 1 && toEnd->Get();
    bounds.r0 = rangeData->GetStart();
    bounds.r1 = rangeData->GetEnd();

    for (int32 s = 0; s < stories.Length(); ++s) {
        InterfacePtr<ITextModel> text(InstantiateAs<ITextModel>(db, stories[s], IID_ITEXTMODEL));
        InterfacePtr<IComposeScanner> scanner(text.get(), UseDefaultIID());
        if (!scanner) return;
        ITextModel* model = text.get();
        bounds.Recompute(model);
        if (!PanelIsThere()) return;
        if (bounds.from == bounds.to) {
            engine->SetOpenTypeFraction(model, bounds.from, 1, bounds.from, kTrue);
            return;
        }
        ExpandPrecomposed(model, stories.GetRef(s), bounds);
        const FoundList fractions = FindFractions(model, scanner.get(), progress.get(), bounds);
        SetFractions(model, fractions, bounds);
        ClearStaleMarks(model, scanner.get(), engine.get(), bounds);
    }
}

PMString* FractionsHandleFractionsInStoryCmd::CreateName() {
    return new PMString(kFractionsHandleFractionInStoryCmdKey);
}
