#include "RanvikFitText.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "ComposeIDs.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IComposeScanner.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IFrameComposer.h"
#include "IFrameList.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "TextAttributeRunIterator.h"
#include "TextIDs.h"

namespace RanvikFitText {
namespace {

constexpr double kEpsilon = 1e-8;
constexpr double kAutoLeading = -1.0;
constexpr double kAutoLeadingFactor = 1.2;
constexpr double kLargestAmount = 500.0;
/// Trials before a fitting one may be kept, and before the last one is kept whatever it gives.
constexpr int32 kFirstKeptTrial = 10, kLastTrial = 20;

bool Process(ICommand* cmd) { return cmd && CmdUtils::ProcessCommand(cmd) == kSuccess; }

/// Applies `list` over `range` of the story on the character strand; false when the command
/// cannot be made or fails.
bool ApplyList(ITextModelCmds* commands, RangeData range, const std::shared_ptr<AttributeBossList>& list,
               bool flagged) {
    InterfacePtr<ICommand> cmd(commands->ApplyCmd(range.Start(), range.Length(), list, kCharAttrStrandBoss));
    if (!cmd) return false;
    if (flagged) {
        InterfacePtr<IBoolData> flag(cmd, IID_IBOOLDATA);
        if (flag) flag->Set(kTrue);
    }
    return Process(cmd);
}

std::shared_ptr<AttributeBossList> ListOf(ClassID attribute, PMReal value) {
    auto list = std::make_shared<AttributeBossList>();
    InterfacePtr<ITextAttrRealNumber> made(CreateObject2<ITextAttrRealNumber>(attribute));
    if (made) {
        made->Set(value);
        list->ApplyAttribute(made.get());
    }
    return list;
}

/// The real value of `attribute` from `position` up to `end`, with its run's length; false when
/// it cannot be read.
bool ReadAt(IComposeScanner* scanner, TextIndex position, TextIndex end, ClassID attribute, PMReal& value,
            int32& length) {
    length = 0;
    InterfacePtr<ITextAttrRealNumber> found(AdoptAs<ITextAttrRealNumber>(
        scanner->QueryAttributeAt(position, end, attribute, &length, IID_ITEXTATTRREALNUMBER)));
    if (!found) return false;
    value = found->Get();
    return true;
}

/// Turns automatic leading into 1.2 times the point size, one command (and undo step) per run
/// of point size within each automatic run.
void FixAutomaticLeading(ITextModel* text, IComposeScanner* scanner, ITextModelCmds* commands) {
    const TextIndex total = text->TotalLength();
    for (TextIndex position = 0; position < total;) {
        PMReal leading;
        int32 length = 0;
        if (!ReadAt(scanner, position, total, kTextAttrLeadBoss, leading, length) || length < 1) return;
        const TextIndex runEnd = std::min(position + length, total);
        if (std::abs(ToDouble(leading) - kAutoLeading) < kEpsilon) {
            for (TextIndex at = position; at < runEnd;) {
                PMReal size;
                int32 sized = 0;
                if (!ReadAt(scanner, at, runEnd, kTextAttrPointSizeBoss, size, sized) || sized < 1) break;
                const RangeData sub(at, std::min(at + sized, runEnd));
                if (!ApplyList(commands, sub, ListOf(kTextAttrLeadBoss, size * kAutoLeadingFactor), true))
                    break;
                at = sub.End();
            }
        }
        position = runEnd;
    }
}

/// One run of the story and the value of the fitted attribute over it; `carries` is false for a
/// run without the attribute or still at automatic leading: it keeps its value.
struct Run {
    RangeData range;
    bool carries;
    double value;
};

std::vector<Run> Runs(const ITextModel* text, ClassID attribute) {
    std::vector<Run> runs;
    for (TextAttributeRunIterator it(text, 0, text->TotalLength(), {attribute, kTextAttrTrackKernBoss});
         it.IsValid(); ++it) {
        InterfacePtr<ITextAttrRealNumber> value(
            AdoptAs<ITextAttrRealNumber>(it.QueryByClassID(attribute, IID_ITEXTATTRREALNUMBER)));
        const double v = value ? ToDouble(value->Get()) : 0.0;
        runs.push_back({it.GetRange(), value && v >= -kEpsilon, v});
    }
    return runs;
}

/// Composes the story's damaged frames.
void Recompose(IFrameList* frames, IFrameComposer* composer) {
    while (composer && frames->GetFirstDamagedFrameIndex() != -1) {
        const int32 before = frames->GetFirstDamagedFrameIndex();
        composer->RecomposeThruLastFrame();
        // A composer that leaves the same damage behind would never finish.
        if (frames->GetFirstDamagedFrameIndex() == before) break;
    }
}

}  // namespace

bool FitStory(ITextModel* text, ClassID attribute, int32* trials) {
    InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
    InterfacePtr<IComposeScanner> scanner(text, UseDefaultIID());
    const bool byLeading = attribute == kTextAttrLeadBoss;
    if (!text || !commands || (byLeading && !scanner)) return false;
    // A story without a frame has nothing to fit into: it is left as it is, before the automatic
    // leading is turned into points, so that no undo step comes of it.
    InterfacePtr<IFrameList> frames(text, UseDefaultIID());
    InterfacePtr<ITextUtils> utils(UtilsBoss::QueryUtils<ITextUtils>());
    if (!frames || frames->GetFrameCount() < 1 || !utils) return false;
    if (byLeading) FixAutomaticLeading(text, scanner, commands);
    InterfacePtr<IFrameComposer> composer(text, UseDefaultIID());
    const UIDRef story = GetUIDRef(frames);
    const bool growing = !utils->IsOverset(story);

    IDataBase* db = story.GetDataBase();
    InterfacePtr<IPMUnknown> document(db ? db->Instantiate(db->GetRootUID(), PMIID(IDocument::kDefaultIID))
                                         : nullptr);
    if (!document) return false;

    IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
    if (!sequence) return false;
    sequence->SetName(PMString("Fit Text to Frame", PMString::kNoTranslate));
    sequence->SetUndoability(ICommand::kAutoUndo);
    double low = 0.0, high = kLargestAmount;
    for (int32 counter = 0;; ++counter) {
        double mid = (high - low) * 0.5 + low;
        const std::vector<Run> runs = Runs(text, attribute);
        if (!growing) {
            // Every run shrinks by the same amount, and none below nothing: the amount stops at
            // the smallest value there is, so no run ends up growing.
            for (const Run& run : runs)
                if (run.carries) mid = std::min(mid, run.value);
        }
        for (const Run& run : runs) {
            std::shared_ptr<AttributeBossList> list = std::make_shared<AttributeBossList>();
            if (run.carries) {
                double value = growing ? run.value + mid : run.value - mid;
                if (value < -kEpsilon) {
                    value = 0.0;
                    mid = run.value;
                }
                list = ListOf(attribute, value);
            }
            if (!ApplyList(commands, run.range, list, false)) break;
        }
        Recompose(frames, composer);
        const bool overset = utils->IsOverset(story);
        bool keep = false;
        if (overset) {
            // Grown past the frames, or not shrunk enough yet.
            (growing ? high : low) = mid;
        } else {
            (growing ? low : high) = mid;
            keep = counter > kFirstKeptTrial;
        }
        if (trials) *trials = counter + 1;
        if (keep || counter > kLastTrial) break;
        // The story is not composed again here: the next trial gives every run a new value and
        // composes before it tests, so laying the rolled-back text out would be a whole
        // composition of the story that nothing reads, doubling what a fit costs.
        CmdUtils::RollBackCommandSequence(sequence, SequenceMark());
    }
    CmdUtils::EndCommandSequence(sequence);
    Recompose(frames, composer);
    return true;
}

}  // namespace RanvikFitText
