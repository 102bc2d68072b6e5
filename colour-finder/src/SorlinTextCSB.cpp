/*
 * Implements the colour finder's suite for a text selection. Each method asks the boss's text
 * target afresh for the story and range, finds the frame showing the range's end through
 * SorlinText, or applies a fill or stroke colour to the selection as one processed text-model
 * command.
 */
#include "SorlinTextCSB.h"

#include <memory>
#include <vector>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "ICommand.h"
#include "ITextAttrValues.h"
#include "ITextModelCmds.h"
#include "ITextTarget.h"
#include "InterfacePtr.h"
#include "SorlinText.h"
#include "TextIDs.h"

void SorlinTextCSB::GetSelectedItem(UIDRef& item) const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    if (!target) return;
    const UIDRef story = target->GetTextModel();
    const std::vector<SorlinText::ShownSpan> frames = SorlinText::FramesOf(story);
    const int32 n = SorlinText::FrameIndexShowing(frames, GetTextIndex());
    const UID frame = n >= 0 ? frames[static_cast<size_t>(n)].graphicFrame : kInvalidUID;
    // Left as passed when no frame shows the selection's end (overset text, a story without
    // frames) or that frame entry has no graphic frame.
    if (frame != kInvalidUID) item = UIDRef(item.GetDataBase(), frame);
}

int32 SorlinTextCSB::GetTextIndex() const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    // -1 without a text target; GetSelectedItem looks this index up among the story's frames.
    return target ? target->GetRange().End() : -1;
}

void SorlinTextCSB::GetTextRange(TextRange& range) const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    if (!target) return;
    const RangeData selected = target->GetRange();
    // Start and length: a selection from 4 to 9 gives TextRange(story, 4, 5), and a caret gives
    // length 0.
    range = TextRange(target->GetTextModel(), selected.Start(), selected.End() - selected.Start());
}

void SorlinTextCSB::ApplyFillColor(UID swatch) { ApplyColor(kTextAttrColorBoss, swatch); }

void SorlinTextCSB::ApplyStrokeColor(UID swatch) { ApplyColor(kTextAttrStrokeColorBoss, swatch); }

void SorlinTextCSB::ApplyColor(ClassID attribute, UID swatch) {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    InterfacePtr<ITextModel> text(target ? target->QueryTextModel() : nullptr);
    InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
    InterfacePtr<ITextAttrUID> colour(CreateObject2<ITextAttrUID>(attribute));
    // Without a text model, its commands or the attribute boss nothing is applied; past here
    // target is non-null, since commands came from its model.
    if (!commands || !colour) return;
    colour->Set(swatch);
    // The command keeps only a shared reference to the list.
    auto attributes = std::make_shared<AttributeBossList>();
    attributes->ApplyAttribute(colour.get());
    const RangeData range = target->GetRange();
    InterfacePtr<ICommand> command(
        commands->ApplyCmd(range.Start(), range.End() - range.Start(), attributes, kCharAttrStrandBoss));
    if (command) CmdUtils::ProcessCommand(command.get());
}
