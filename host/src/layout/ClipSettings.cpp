// Images' clipping path settings and the two commands that change them.
#include "command/CmdUtils.h"
#include "command/Command.h"
#include "layout/IClipSettings.h"
#include "layout/LayoutIDs.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "stream/IPMStream.h"
#include "LayoutImpls.h"

namespace pagehost::layout {
namespace {

// These are the implementation IDs under which the settings, the command data and the two commands
// below are registered.
constexpr ImplementationID kClipSettingsImpl{0x7C08};
constexpr ImplementationID kClipSettingsCmdDataImpl{0x7C34};
constexpr ImplementationID kRemoveClippingPathCmdImpl{0x7C57};
constexpr ImplementationID kClipSettingsCmdImpl{0x7C58};

class ClipSettings : public CPMUnknown<IClipSettings> {
public:
    explicit ClipSettings(IPMUnknown* boss) : CPMUnknown<IClipSettings>(boss) {}
    Values GetValues() const override { return values_; }
    // Equal values return before PreDirty, so setting what is already there neither dirties the
    // image nor changes it.
    void SetValues(const Values& values) override {
        if (values == values_) return;
        PreDirty();
        values_ = values;
    }
    // The stream holds the type, index, threshold and tolerance, then the four flags in the listed
    // order, then the inset. Reading and writing share this one sequence, so the order is the
    // stored format.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferInt32(values_.type);
        s->XferInt32(values_.index);
        s->XferReal(values_.threshold);
        s->XferReal(values_.tolerance);
        for (bool16* flag : {&values_.invert, &values_.includeInsideEdges, &values_.restrictToFrame,
                             &values_.useHighResImage})
            s->XferBool(*flag);
        s->XferReal(values_.inset);
    }

private:
    Values values_;
};
CREATE_PERSIST_PMINTERFACE(ClipSettings, kClipSettingsImpl);

class ClipSettingsCmdData : public CPMUnknown<IClipSettingsCmdData> {
public:
    explicit ClipSettingsCmdData(IPMUnknown* boss) : CPMUnknown<IClipSettingsCmdData>(boss) {}
    // Only stores its arguments. The command uses the document for its database, and the nine
    // setting values are packed into one Values in the order IClipSettings::Values lists them.
    void Set(const UIDRef& document, UID image, int32 type, int32 index, PMReal threshold, PMReal tolerance,
             bool16 invert, bool16 includeInsideEdges, bool16 restrictToFrame, bool16 useHighResImage,
             PMReal inset) override {
        document_ = document;
        image_ = image;
        values_ = IClipSettings::Values{
            type, index, threshold, tolerance, invert, includeInsideEdges, restrictToFrame, useHighResImage,
            inset};
    }
    UIDRef GetDocument() const override { return document_; }
    UID GetImage() const override { return image_; }
    IClipSettings::Values GetValues() const override { return values_; }

private:
    UIDRef document_;
    UID image_;
    IClipSettings::Values values_;
};
CREATE_PMINTERFACE(ClipSettingsCmdData, kClipSettingsCmdDataImpl);

// Returns null when there is no database or the image is kInvalidUID, so callers need only test
// the result.
InterfacePtr<IClipSettings> ClipOf(IDataBase* db, UID image) {
    return InterfacePtr<IClipSettings>(
        db && image != kInvalidUID ? InstantiateAs<IClipSettings>(db, image, IID_ICLIPSETTINGS) : nullptr);
}

// Takes the clipping path of the item list's images away: their clip type becomes none, the
// other settings stay for the next path. An item that is no image fails the command.
class RemoveClippingPathCmd : public Command {
public:
    explicit RemoveClippingPathCmd(IPMUnknown* boss) : Command(boss) {}
    // Needs a database and at least one item. Each image's type becomes kNone and its index -1,
    // while threshold, tolerance, flags and inset keep their values. The loop stops at the first
    // item without IClipSettings, after the earlier items were already changed.
    void Do() override {
        const UIDList* items = GetItemList();
        IDataBase* db = items ? items->GetDataBase() : nullptr;
        if (!db || items->Length() == 0) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IClipSettings> clip = ClipOf(db, items->At(i));
            if (!clip) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
            IClipSettings::Values v = clip->GetValues();
            v.type = IClipSettings::kNone;
            v.index = -1;
            clip->SetValues(v);
        }
    }
    PMString* CreateName() override { return new PMString("Remove Clipping Path", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(RemoveClippingPathCmd, kRemoveClippingPathCmdImpl);

// Gives the data's image the data's settings; the image must be of the data's document.
class ClipSettingsCmd : public Command {
public:
    explicit ClipSettingsCmd(IPMUnknown* boss) : Command(boss) {}
    // The image is looked up before the values are checked, so a missing image fails first. Only
    // three things are checked: the type must lie from kNone to kUserModified, and threshold and
    // tolerance must not be negative. A tolerance of -0.5 fails with the image untouched, while
    // index, flags and inset pass as given.
    void Do() override {
        InterfacePtr<IClipSettingsCmdData> data(this, UseDefaultIID());
        IDataBase* db = data ? data->GetDocument().GetDataBase() : nullptr;
        InterfacePtr<IClipSettings> clip = ClipOf(db, data ? data->GetImage() : kInvalidUID);
        if (!clip) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        const IClipSettings::Values v = data->GetValues();
        if (v.type < IClipSettings::kNone || v.type > IClipSettings::kUserModified ||
            v.threshold < PMReal(0) || v.tolerance < PMReal(0))
            return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        clip->SetValues(v);
    }
    PMString* CreateName() override { return new PMString("Clipping Path", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(ClipSettingsCmd, kClipSettingsCmdImpl);

}  // namespace
}  // namespace pagehost::layout
