#include "RanvikParagraphRules.h"

#include <algorithm>
#include <memory>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IAttributeStrand.h"
#include "ICommand.h"
#include "IComposeScanner.h"
#include "IDataBase.h"
#include "ITextAttrListData.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "InterfacePtr.h"
#include "RanvikTextAttributeUtils.h"
#include "TextIDs.h"

namespace RanvikParagraphRules {
namespace {

namespace Utils = RanvikTextAttributeUtils;

/// The command's story (the first item of its list) as `I` (adopt it).
template <class I>
I* QueryStoryAs(ICommand* cmd) {
    const UIDList* items = cmd->GetItemList();
    IDataBase* db = items ? items->GetDataBase() : nullptr;
    if (!db || items->Length() == 0) return nullptr;
    return InstantiateAs<I>(db, items->First(), PMIID(static_cast<uint32>(I::kDefaultIID))).forget();
}

/// The command's range, clipped to its story.
RangeData CommandRange(ICommand* cmd, const ITextModel* model) {
    InterfacePtr<IRangeData> range(cmd, UseDefaultIID());
    RangeData r = range ? range->GetRange() : RangeData();
    r.ClipTo(0, model->TotalLength());
    return r;
}

/// `range` widened to the whole paragraphs it touches. The end of a range that ends at a
/// paragraph's start (a whole paragraph selected with its return) stays there, so the next
/// paragraph is not taken in.
bool ParagraphRange(const ITextModel* model, const RangeData& range, RangeData& paragraphs) {
    InterfacePtr<IStrand> strand(AdoptAs<IStrand>(model->QueryStrand(kParaAttrStrandBoss, IID_ISTRAND)));
    if (!strand) return false;
    TextIndex start = range.Start();
    strand->GetRunLength(range.Start(), &start);
    const TextIndex last = range.IsEmpty() ? range.End() : range.End() - 1;
    const int32 toEnd = strand->GetRunLength(last);
    paragraphs = RangeData(start, last + toEnd);
    paragraphs.ClipTo(0, model->TotalLength());
    return true;
}

/// Makes an apply-attributes command over `range` with `list` on `strand`, the way the rules'
/// extra commands are made (an undo step of their own kind, boolean data true); null when the
/// story cannot make it.
ICommand* MakeApplyCmd(ITextModelCmds* commands, const RangeData& range,
                       const std::shared_ptr<AttributeBossList>& list, ClassID strand) {
    InterfacePtr<ICommand> cmd(commands->ApplyCmd(range.Start(), range.Length(), list, strand));
    if (!cmd) return nullptr;
    cmd->SetUndoability(ICommand::kRegularUndo);
    InterfacePtr<IBoolData> flag(cmd, UseDefaultIID());
    if (flag) flag->Set(kTrue);
    return cmd.forget();
}

/// A new attribute of class `cls` holding `value` (adopt it).
ITextAttrRealNumber* MakeReal(ClassID cls, PMReal value) {
    InterfacePtr<ITextAttrRealNumber> made(CreateObject2<ITextAttrRealNumber>(cls));
    if (made) made->Set(value);
    return made.forget();
}

void ApplyLeadingToParagraphs(ICommand* cmd, AttributeBossList* list) {
    if (Utils::GetCompositionFlagState() != Utils::kOn) return;
    InterfacePtr<ITextModel> model(QueryStoryAs<ITextModel>(cmd));
    InterfacePtr<IRangeData> commandRange(cmd, UseDefaultIID());
    if (!model || !commandRange) return;
    RangeData paragraphs;
    if (!ParagraphRange(model.get(), CommandRange(cmd, model.get()), paragraphs)) return;
    if (list->CountBosses() < 2) {
        commandRange->Set(paragraphs);
        return;
    }
    // Leading goes to the paragraphs by a command of its own; the watched command keeps the
    // other attributes. The extra command is made first: without it the list stays whole.
    InterfacePtr<ITextAttrRealNumber> leading(
        AdoptAs<ITextAttrRealNumber>(list->QueryByClassID(kTextAttrLeadBoss, IID_ITEXTATTRREALNUMBER)));
    InterfacePtr<ITextModelCmds> commands(model, UseDefaultIID());
    if (!leading || !commands) return;
    InterfacePtr<ITextAttrRealNumber> value(MakeReal(kTextAttrLeadBoss, leading->Get()));
    if (!value) return;
    auto only = std::make_shared<AttributeBossList>();
    only->ApplyAttribute(value.get());
    InterfacePtr<ICommand> extra(MakeApplyCmd(commands.get(), paragraphs, only, kCharAttrStrandBoss));
    if (!extra) return;
    list->ClearOverride(kTextAttrLeadBoss);
    CmdUtils::ProcessCommand(extra);
}

/// The real attribute `cls` in force at `position`; false when the story has none there.
bool RealAt(const IComposeScanner* scanner, TextIndex position, ClassID cls, PMReal& value) {
    InterfacePtr<ITextAttrRealNumber> attribute(
        AdoptAs<ITextAttrRealNumber>(scanner->QueryAttributeAtChar(position, cls, IID_ITEXTATTRREALNUMBER)));
    if (!attribute) return false;
    value = attribute->Get();
    return true;
}

void KeepFirstLines(ICommand* cmd, AttributeBossList* list) {
    if (Utils::GetLockFirstLineState() != Utils::kOn) return;
    InterfacePtr<ITextAttrRealNumber> left(
        AdoptAs<ITextAttrRealNumber>(list->QueryByClassID(kTextAttrIndentBLBoss, IID_ITEXTATTRREALNUMBER)));
    InterfacePtr<ITextModel> model(QueryStoryAs<ITextModel>(cmd));
    InterfacePtr<IComposeScanner> scanner(QueryStoryAs<IComposeScanner>(cmd));
    InterfacePtr<ITextModelCmds> commands(model, UseDefaultIID());
    if (!left || !model || !scanner || !commands) return;
    InterfacePtr<IStrand> strand(AdoptAs<IStrand>(model->QueryStrand(kParaAttrStrandBoss, IID_ISTRAND)));
    if (!strand) return;
    const PMReal newLeft = left->Get();
    const RangeData range = CommandRange(cmd, model.get());
    // Each paragraph keeps its own first line where it is, whatever its indents were.
    TextIndex position = range.Start();
    do {
        TextIndex start = position;
        const int32 length = strand->GetRunLength(position, &start);
        if (length <= 0) return;
        PMReal currentLeft = 0.0, firstLine = 0.0;
        if (!RealAt(scanner.get(), start, kTextAttrIndentBLBoss, currentLeft) ||
            !RealAt(scanner.get(), start, kTextAttrIndent1LBoss, firstLine))
            return;
        InterfacePtr<ITextAttrRealNumber> value(
            MakeReal(kTextAttrIndent1LBoss, firstLine - (newLeft - currentLeft)));
        if (!value) return;
        auto only = std::make_shared<AttributeBossList>();
        only->ApplyAttribute(value.get());
        InterfacePtr<ICommand> extra(
            MakeApplyCmd(commands.get(), RangeData(start, start + length), only, kParaAttrStrandBoss));
        if (!extra) return;
        CmdUtils::ProcessCommand(extra);
        position += length;
    } while (position < range.End());
}

}  // namespace

void BeforeApplyAttributes(ICommand* cmd) {
    InterfacePtr<ITextAttrListData> data(cmd, UseDefaultIID());
    const std::shared_ptr<AttributeBossList> list = data ? data->GetList() : nullptr;
    if (!list) return;
    if (list->ContainsClass(kTextAttrLeadBoss))
        ApplyLeadingToParagraphs(cmd, list.get());
    else if (list->ContainsClass(kTextAttrIndentBLBoss))
        KeepFirstLines(cmd, list.get());
}

}  // namespace RanvikParagraphRules
