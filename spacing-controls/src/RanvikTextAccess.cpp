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

/// The value of `attribute` through its value interface `Value` into `value`, and whether it
/// holds over the whole range into `unique`; both untouched when it cannot be read.
template <class Value, class Result>
bool Read(ITextModel* text, RangeData range, ClassID attribute, Result& value, bool16& unique) {
    bool16 whole = kFalse;
    InterfacePtr<Value> found(AdoptAs<Value>(
        QueryAt(text, range, attribute, PMIID(static_cast<uint32>(Value::kDefaultIID)), whole)));
    if (!found) return false;
    value = found->Get();
    unique = whole;
    return true;
}

/// Makes an attribute of class `attribute`, sets `value` through `Value` and applies it.
template <class Value, class Given>
void Apply(ITextModel* text, RangeData range, ClassID attribute, Given value, ClassID strand) {
    InterfacePtr<Value> made(CreateObject2<Value>(attribute));
    if (!made) return;
    made->Set(value);
    Apply(text, range, made, strand);
}

}  // namespace

RangeData Clipped(ITextModel* text, RangeData range) {
    if (text) range.ClipTo(0, text->TotalLength());
    return range;
}

bool ReadInt16(ITextModel* text, RangeData range, ClassID attribute, bool16& value, bool16& unique) {
    int16 found = 0;
    if (!Read<ITextAttrInt16>(text, range, attribute, found, unique)) return false;
    value = found != 0 ? kTrue : kFalse;
    return true;
}

bool ReadReal(ITextModel* text, RangeData range, ClassID attribute, PMReal& value, bool16& unique) {
    return Read<ITextAttrRealNumber>(text, range, attribute, value, unique);
}

void ApplyInt16(ITextModel* text, RangeData range, ClassID attribute, int16 value, ClassID strand) {
    Apply<ITextAttrInt16>(text, range, attribute, value, strand);
}

void ApplyReal(ITextModel* text, RangeData range, ClassID attribute, PMReal value, ClassID strand) {
    Apply<ITextAttrRealNumber>(text, range, attribute, value, strand);
}

bool HeldByOneFrame(IDataBase* db, UID story) {
    InterfacePtr<IFrameList> frames(
        db ? static_cast<IFrameList*>(db->Instantiate(story, PMIID(IFrameList::kDefaultIID))) : nullptr);
    InterfacePtr<ITextFrameUtils> utils(UtilsBoss::QueryUtils<ITextFrameUtils>());
    if (!frames || !utils || frames->GetFrameCount() < 1) return false;
    const UID first = frames->GetNthFrameUID(0), last = frames->GetNthFrameUID(frames->GetFrameCount() - 1);
    if (first == kInvalidUID || last == kInvalidUID) return false;
    return utils->GetTextFrameUID(UIDRef(db, first), 0) == utils->GetTextFrameUID(UIDRef(db, last), 0);
}

}  // namespace RanvikTextAccess
