// Text wrap, contour options, anchored settings and frame insets on page items, and the commands
// that set insets (0x370E) and make inline objects anchored (0x2D4).
#include "command/Command.h"
#include "command/CmdUtils.h"
#include "database/DataInterfaces.h"
#include "object/FactoryEntry.h"
#include "layout/IFrameSettings.h"
#include "layout/ILayoutCmdData.h"
#include "stream/IPMStream.h"
#include "object/InterfacePtr.h"
#include "LayoutImpls.h"

namespace pagehost::layout {
namespace {

void XferRect(IPMStream* s, PMRect& r) {
    PMReal v[4] = {r.Left(), r.Top(), r.Right(), r.Bottom()};
    for (PMReal& x : v) s->XferReal(x);
    r = PMRect(v[0], v[1], v[2], v[3]);
}

class TextWrap : public CPMUnknown<ITextWrap> {
public:
    explicit TextWrap(IPMUnknown* boss) : CPMUnknown<ITextWrap>(boss) {}
    int32 GetMode() const override { return mode_; }
    PMRect GetOffsets() const override { return offsets_; }
    bool16 GetInverted() const override { return inverted_; }
    void Set(int32 mode, const PMRect& offsets, bool16 inverted) override {
        PreDirty();
        mode_ = mode;
        offsets_ = offsets;
        inverted_ = inverted ? kTrue : kFalse;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferInt32(mode_);
        XferRect(s, offsets_);
        s->XferBool(inverted_);
    }

private:
    int32 mode_ = kNone;
    PMRect offsets_;
    bool16 inverted_ = kFalse;
};
CREATE_PERSIST_PMINTERFACE(TextWrap, kTextWrapImpl);

class ContourOptions : public CPMUnknown<IContourOptions> {
public:
    explicit ContourOptions(IPMUnknown* boss) : CPMUnknown<IContourOptions>(boss) {}
    int32 GetType() const override { return type_; }
    bool16 GetIncludeInsideEdges() const override { return inside_; }
    void Set(int32 type, bool16 inside) override {
        PreDirty();
        type_ = type;
        inside_ = inside ? kTrue : kFalse;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferInt32(type_);
        s->XferBool(inside_);
    }

private:
    int32 type_ = 0;
    bool16 inside_ = kFalse;
};
CREATE_PERSIST_PMINTERFACE(ContourOptions, kContourOptionsImpl);

class AnchoredSettings : public CPMUnknown<IAnchoredSettings> {
public:
    explicit AnchoredSettings(IPMUnknown* boss) : CPMUnknown<IAnchoredSettings>(boss) {}
    int32 GetAnchoredPosition() const override { return position_; }
    void SetAnchoredPosition(int32 position) override {
        PreDirty();
        position_ = position;
    }
    PMPoint GetOffset() const override { return offset_; }
    void SetOffset(const PMPoint& offset) override {
        PreDirty();
        offset_ = offset;
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferInt32(position_);
        PMReal x = offset_.X(), y = offset_.Y();
        s->XferReal(x);
        s->XferReal(y);
        offset_ = PMPoint(x, y);
    }

private:
    int32 position_ = 0;
    PMPoint offset_;
};
CREATE_PERSIST_PMINTERFACE(AnchoredSettings, kAnchoredSettingsImpl);

class FrameInset : public CPMUnknown<IFrameInset> {
public:
    explicit FrameInset(IPMUnknown* boss) : CPMUnknown<IFrameInset>(boss) {}
    PMRect GetInset() const override { return inset_; }
    void SetInset(const PMRect& inset) override {
        PreDirty();
        inset_ = inset;
    }
    void ReadWrite(IPMStream* s, ImplementationID) { XferRect(s, inset_); }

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
            InterfacePtr<IFrameInset> inset(
                static_cast<IFrameInset*>(db->Instantiate((*items)[i], IID_IFRAMEINSET)));
            if (!inset) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
            inset->SetInset(r);
        }
    }
    PMString* CreateName() override { return new PMString("Set Frame Inset", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(SetFrameInsetCmd, kSetFrameInsetCmdImpl);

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
                static_cast<IAnchoredSettings*>(db->Instantiate((*items)[i], IID_IANCHOREDSETTINGS)));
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
