#include "RanvikTextAccess.h"

#include <memory>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "ComposeIDs.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IComposeScanner.h"
#include "IDataBase.h"
#include "IFrameList.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextUtils.h"
#include "InterfacePtr.h"
#include "TextIDs.h"

namespace RanvikTextAccess {
namespace {

/// The attribute of class `attribute` in force at the range's start as `iid`, with whether it
/// holds over the whole range.
IPMUnknown* QueryAt(ITextModel* text, RangeData range, ClassID attribute, PMIID iid, bool16& unique) {
    InterfacePtr<IComposeScanner> scanner(text, UseDefaultIID());
    if (!scanner) return nullptr;
    int32 length = 0;
    IPMUnknown* found = scanner->QueryAttributeAt(range.Start(), range.End(), attribute, &length, iid);
    if (found) unique = length == range.Length() ? kTrue : kFalse;
    return found;
}

void Apply(ITextModel* text, RangeData range, IPMUnknown* attribute, ClassID strand) {
    InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
    if (!commands || !attribute) return;
    auto list = std::make_shared<AttributeBossList>();
    list->ApplyAttribute(attribute);
    if (list->CountBosses() == 0) return;
    InterfacePtr<ICommand> cmd(commands->ApplyCmd(range.Start(), range.Length(), list, strand));
    if (!cmd) return;
    InterfacePtr<IBoolData> flag(cmd, IID_IBOOLDATA);
    if (flag) flag->Set(kTrue);
    CmdUtils::ProcessCommand(cmd);
}

}  // namespace

RangeData Clipped(ITextModel* text, RangeData range) {
    if (text) range.ClipTo(0, text->TotalLength());
    return range;
}

bool ReadInt16(ITextModel* text, RangeData range, ClassID attribute, bool16& value, bool16& unique) {
    bool16 whole = kFalse;
    InterfacePtr<ITextAttrInt16> found(
        static_cast<ITextAttrInt16*>(QueryAt(text, range, attribute, IID_ITEXTATTRINT16, whole)));
    if (!found) return false;
    value = found->Get() != 0 ? kTrue : kFalse;
    unique = whole;
    return true;
}

bool ReadReal(ITextModel* text, RangeData range, ClassID attribute, PMReal& value, bool16& unique) {
    bool16 whole = kFalse;
    InterfacePtr<ITextAttrRealNumber> found(
        static_cast<ITextAttrRealNumber*>(QueryAt(text, range, attribute, IID_ITEXTATTRREALNUMBER, whole)));
    if (!found) return false;
    value = found->Get();
    unique = whole;
    return true;
}

void ApplyInt16(ITextModel* text, RangeData range, ClassID attribute, int16 value, ClassID strand) {
    InterfacePtr<ITextAttrInt16> made(CreateObject2<ITextAttrInt16>(attribute));
    if (!made) return;
    made->Set(value);
    Apply(text, range, made, strand);
}

void ApplyReal(ITextModel* text, RangeData range, ClassID attribute, PMReal value, ClassID strand) {
    InterfacePtr<ITextAttrRealNumber> made(CreateObject2<ITextAttrRealNumber>(attribute));
    if (!made) return;
    made->Set(value);
    Apply(text, range, made, strand);
}

bool HeldByOneFrame(IDataBase* db, UID story) {
    InterfacePtr<IFrameList> frames(
        db ? static_cast<IFrameList*>(db->Instantiate(story, PMIID(IFrameList::kDefaultIID))) : nullptr);
    InterfacePtr<ITextFrameUtils> utils(
        static_cast<ITextFrameUtils*>(UtilsBoss::QueryUtils(PMIID(ITextFrameUtils::kDefaultIID))));
    if (!frames || !utils || frames->GetFrameCount() < 1) return false;
    const UID first = frames->GetNthFrameUID(0), last = frames->GetNthFrameUID(frames->GetFrameCount() - 1);
    if (first == kInvalidUID || last == kInvalidUID) return false;
    return utils->GetTextFrameUID(UIDRef(db, first), 0) == utils->GetTextFrameUID(UIDRef(db, last), 0);
}

}  // namespace RanvikTextAccess
