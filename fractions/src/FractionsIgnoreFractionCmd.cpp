/*
 * Carries out the ignore command on a selected range. Do writes out the precomposed fractions in
 * the range, strips the fraction setting and applies the ignore mark to the whole range.
 */
#include "FractionsIgnoreFractionCmd.h"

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

void FractionsIgnoreFractionCmd::Do() {
    UIDRef story;
    InterfacePtr<IFractionsSearchAndReplaceUtils> engine;
    int32 start = 0, end = 0;
    InterfacePtr<ITextModel> text(FractionsSelection::QueryRangeCommandText(this, story, engine, start, end));
    if (!text) return;
    // Each expansion turns one unit into three, so end grows by 2 and pos skips the expansion. A ½
    // at 10 in [10, 12) becomes "1/2" at 10 to 12, giving end 14 and pos 13.
    for (int32 pos = start; pos < end;) {
        int32 units = 1;
        if (!FractionsCharacters::IsPrecomposed(text->GetChar(pos, &units))) {
            pos += std::max<int32>(units, 1);
            continue;
        }
        if (FractionsTextCommands::ExpandPrecomposed(text.get(), pos) != kSuccess) break;
        end += 2;
        InterfacePtr<IFractionsSelectionSuite> suite(FractionsSelection::QuerySuite());
        if (suite) suite->SelectTextRange(story, RangeData(start, end));
        pos += 3;
    }
    // These steps run on the range as it stands, even when a failed expansion ended the walk
    // early.
    engine->RemoveFraction(text.get(), RangeData(start, end));
    engine->SetOpenTypeFraction(text.get(), start, end - start, start, kTrue);
    FractionsTextCommands::ApplyHow how;
    how.tagged = false;
    FractionsTextCommands::ApplyFlag(text.get(), start, end - start, kFractionsIgnoreFractionAttrBoss, kTrue,
                                     how);
}

PMString* FractionsIgnoreFractionCmd::CreateName() { return new PMString(kFractionsIgnoreFractionCmdKey); }
