/*
 * Makes a fraction of a selected range whatever its characters. Do splits the range at the first
 * slash into a numerator and a denominator, has the engine set them, then marks the result.
 */
#include "FractionsMakeFractionCmd.h"

#include <algorithm>

#include "DataInterfaces.h"
#include "FractionsCharacters.h"
#include "FractionsID.h"
#include "FractionsSelection.h"
#include "FractionsTextCommands.h"
#include "IDataBase.h"
#include "IFractionsSearchAndReplaceUtils.h"
#include "IFractionsSelectionSuite.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "TextIDs.h"

using namespace FractionsCharacters;

void FractionsMakeFractionCmd::Do() {
    UIDRef story;
    InterfacePtr<IFractionsSearchAndReplaceUtils> engine;
    int32 start = 0, end = 0;
    InterfacePtr<ITextModel> text(FractionsSelection::QueryRangeCommandText(this, story, engine, start, end));
    if (!text) return;

    // Everything before the first slash is the numerator, everything after it the denominator.
    PMString numerator, denominator;
    int32 slash = -1;
    bool plain = true;
    for (int32 pos = start; pos < end;) {
        int32 units = 1;
        const UTF32TextChar c = text->GetChar(pos, &units);
        // A precomposed character is written out in place and read again from the same pos, so its
        // first digit is the next character taken. The selection grows with it only while no slash
        // has been seen.
        if (IsPrecomposed(c)) {
            if (FractionsTextCommands::ExpandPrecomposed(text.get(), pos) != kSuccess) break;
            end += 2;
            if (slash < 0) {
                InterfacePtr<IFractionsSelectionSuite> suite(FractionsSelection::QuerySuite());
                if (suite) suite->SelectTextRange(story, RangeData(start, end));
            }
            continue;  // read the expansion's first digit
        }
        if (slash < 0 && IsSlash(c)) {
            slash = pos;
        } else {
            // Digits go in as plain characters. Any other character except '.', ',' and '-' clears
            // plain, and so does a second slash: "a/b" and "1/2/3" keep the make mark, "1.5/2"
            // does not.
            PMString& side = slash < 0 ? numerator : denominator;
            if (IsDigit(c)) {
                AppendChar(side, Normalise(c));
            } else {
                AppendChar(side, c);
                if (!IsSeparator(c) && c != '-') plain = false;
            }
        }
        pos += std::max<int32>(units, 1);
    }
    // Nothing is made without a slash or with an empty side, as with "/4".
    if (slash < 0 || numerator.IsEmpty() || denominator.IsEmpty()) return;

    const int32 change = engine->MakeFraction(text.get(), start, end - start, slash, numerator, denominator);
    // change is the length change MakeFraction returns: start 5, end 8 and change 2 give the range
    // [5, 10).
    const RangeData fraction(start, end + change);
    if (!plain) {
        // What is no fraction by its characters keeps the make mark, so that later runs see one.
        FractionsTextCommands::ApplyHow how;
        how.tagged = false;
        if (FractionsTextCommands::ApplyFlag(text.get(), fraction.Start(), fraction.Length(),
                                             kFractionsMakeFractionAttrBoss, kTrue, how) != kSuccess)
            return;
    }
    engine->SetFractionStatus(text.get(), fraction, kTrue);
}

PMString* FractionsMakeFractionCmd::CreateName() { return new PMString(kFractionsMakeFractionCmdKey); }
