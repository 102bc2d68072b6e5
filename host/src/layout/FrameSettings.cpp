// Frame insets on splines, and the commands that set insets (0x370E), text wrap (0x7C94) and make
// inline objects anchored (0x2D4). Text wrap, contour and anchored settings are the style area's;
// a page item hears of its text wrap's changes and notes them among the layout's change marks.
#include "command/Command.h"
#include "command/CmdUtils.h"
#include "database/DataInterfaces.h"
#include "object/FactoryEntry.h"
#include "layout/IFrameSettings.h"
#include "layout/ILayoutCmdData.h"
#include "stream/IPMStream.h"
#include "object/InterfacePtr.h"
#include "LayoutImpls.h"
#include "layout/ChangeMarks.h"
#include "style/ISettingsChange.h"

namespace pagehost::layout {
namespace {

void XferRect(IPMStream* s, PMRect& r) {
    PMReal v[4] = {r.Left(), r.Top(), r.Right(), r.Bottom()};
    for (PMReal& x : v) {
        s->XferReal(x);
        if (s->IsReading() && !IsCoordinate(x.GetValue())) s->SetStreamState(kStreamStateFailure);
    }
    r = PMRect(v[0], v[1], v[2], v[3]);
}

class FrameInset : public CPMUnknown<IFrameInset> {
public:
    explicit FrameInset(IPMUnknown* boss) : CPMUnknown<IFrameInset>(boss) {}
    PMRect GetInset() const override { return inset_; }
    void SetInset(const PMRect& inset) override {
        PreDirty();
        inset_ = inset;
        NoteLayoutChange(this);
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        XferRect(s, inset_);
        if (s->IsReading()) NoteLayoutChange(this);
    }

private:
    PMRect inset_;
};
CREATE_PERSIST_PMINTERFACE(FrameInset, kFrameInsetImpl);

// Sets the inset of the item list's frames to the data's rectangle (left, top, right, bottom).
class SetFrameInsetCmd : public Command {
public:
    explicit SetFrameInsetCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<ILayoutCmdData> data(this, IID_ILAYOUTCMDDATA);
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!data || !db) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        const PMRect& r = data->Get().rect;
        if (r.Left() < PMReal(0) || r.Top() < PMReal(0) || r.Right() < PMReal(0) || r.Bottom() < PMReal(0))
            return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IFrameInset> inset(InstantiateAs<IFrameInset>(db, (*items)[i], IID_IFRAMEINSET));
            if (!inset) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
            inset->SetInset(r);
        }
    }
    PMString* CreateName() override { return new PMString("Set Frame Inset", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(SetFrameInsetCmd, kSetFrameInsetCmdImpl);

// A page item's text wrap changed: the text under it is composed again (layout/ChangeMarks.h).
class SettingsChange : public CPMUnknown<ISettingsChange> {
public:
    explicit SettingsChange(IPMUnknown* boss) : CPMUnknown<ISettingsChange>(boss) {}
    void SettingsChanged() override { NoteLayoutChange(this); }
};
CREATE_PMINTERFACE(SettingsChange, kSettingsChangeImpl);

// Gives the item list's page items the command's own text wrap (mode, offsets, inversion and
// side; the master-page flag stays each item's).
class TextWrapCmd : public Command {
public:
    explicit TextWrapCmd(IPMUnknown* boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<ITextWrap> settings(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!settings || !db || items->Length() == 0) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        const ITextWrap::Values wanted = settings->GetValues();
        if (wanted.mode != ITextWrap::kNone && wanted.mode != ITextWrap::kJumpObject &&
            wanted.mode != ITextWrap::kNextColumn && wanted.mode != ITextWrap::kBoundingBox &&
            wanted.mode != ITextWrap::kContour)
            return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        for (const PMReal& offset : wanted.offsets)
            if (!(offset > PMReal(-kMaxCoordinate) && offset < PMReal(kMaxCoordinate)))
                return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<ITextWrap> wrap(InstantiateAs<ITextWrap>(db, (*items)[i], IID_ITEXTWRAP));
            if (!wrap) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
            ITextWrap::Values v = wanted;
            v.masterPageFlag = wrap->GetValues().masterPageFlag;
            wrap->SetValues(v);
        }
    }
    PMString* CreateName() override { return new PMString("Text Wrap", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(TextWrapCmd, kTextWrapCmdImpl);

// The command's own anchored settings and integer data: what the inline objects become.
class InlineToAnchoredCmd : public Command {
public:
    explicit InlineToAnchoredCmd(IPMUnknown* boss) : Command(boss) {}
    // Item list: the inline holders. Each gets the command's anchored position. The integer
    // data (0x1002) carries options the text issue gives a meaning; it is not used yet.
    void Do() override {
        InterfacePtr<IAnchoredSettings> settings(this, UseDefaultIID());
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!settings || !db || items->Length() == 0) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IAnchoredSettings> target(
                InstantiateAs<IAnchoredSettings>(db, (*items)[i], IID_IANCHOREDSETTINGS));
            if (!target) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
            target->SetAnchoredPosition(settings->GetAnchoredPosition());
        }
    }
    PMString* CreateName() override {
        return new PMString("Convert to Anchored Object", PMString::kNoTranslate);
    }
};
CREATE_PMINTERFACE(InlineToAnchoredCmd, kInlineToAnchoredCmdImpl);

}  // namespace
}  // namespace pagehost::layout
