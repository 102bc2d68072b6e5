// Ruler guides: their persistent data, the new-guide command and the guide preferences.
#include "command/Command.h"
#include "command/CmdUtils.h"
#include "object/FactoryEntry.h"
#include "layout/IGuide.h"
#include "layout/IHierarchy.h"
#include "stream/IPMStream.h"
#include "layout/ISpreadLayer.h"
#include "layout/Layout.h"
#include "LayoutImpls.h"

namespace pagehost::layout {
namespace {

// Holds the persistent values of one guide. Set dirties the object even when the values are the
// same, unlike the clip settings.
class GuideData : public CPMUnknown<IGuideData> {
public:
    explicit GuideData(IPMUnknown* boss) : CPMUnknown<IGuideData>(boss) {}
    const GuideValues& Get() const override { return values_; }
    void Set(const GuideValues& values) override {
        PreDirty();
        values_ = values;
    }
    // Comparing the stream state before and after tells a short stream apart. When reading
    // fitToPage changes the state, the earlier state is put back so the missing field does not
    // fail the read, and fitToPage becomes -1.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferBool(values_.horizontal);
        XferCoordinate(s, values_.position);
        s->XferInt32(values_.kind);
        s->XferReal(values_.viewThreshold);
        s->XferInt32(values_.colour);
        // Documents saved before page guides existed end here: their guides span the spread.
        const StreamState before = s->GetStreamState();
        s->XferInt32(values_.fitToPage);
        if (s->IsReading() && s->GetStreamState() != before) {
            s->SetStreamState(before);
            values_.fitToPage = -1;
        }
    }

private:
    GuideValues values_;
};
CREATE_PERSIST_PMINTERFACE(GuideData, kGuideDataImpl);

// Holds the guide preferences. Before any Set or read, the threshold is 5, the colour index is -1
// and guides draw in front.
class GuidePrefs : public CPMUnknown<IGuidePrefs> {
public:
    explicit GuidePrefs(IPMUnknown* boss) : CPMUnknown<IGuidePrefs>(boss) {}
    PMReal GetViewThreshold() const override { return threshold_; }
    int32 GetGuideColorIndex() const override { return colour_; }
    void Set(PMReal threshold, int32 colour) override {
        PreDirty();
        threshold_ = threshold;
        colour_ = colour;
    }
    bool16 GetGuidesInBack() const override { return inBack_; }
    // Any non-zero value is stored as kTrue, so what Set leaves is always kTrue or kFalse.
    void SetGuidesInBack(bool16 inBack) override {
        PreDirty();
        inBack_ = inBack ? kTrue : kFalse;
    }
    // Uses the same fallback as GuideData: if reading inBack_ changes the stream state, the state
    // is restored and guides stay in front.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferReal(threshold_);
        s->XferInt32(colour_);
        // Documents saved before the setting existed end here: they keep guides in front.
        const StreamState before = s->GetStreamState();
        s->XferBool(inBack_);
        if (s->IsReading() && s->GetStreamState() != before) {
            s->SetStreamState(before);
            inBack_ = kFalse;
        }
    }

private:
    PMReal threshold_ = 5;
    int32 colour_ = -1;
    bool16 inBack_ = kFalse;
};
CREATE_PERSIST_PMINTERFACE(GuidePrefs, kGuidePrefsImpl);

class NewGuideCmdData : public CPMUnknown<INewGuideCmdData> {
public:
    explicit NewGuideCmdData(IPMUnknown* boss) : CPMUnknown<INewGuideCmdData>(boss) {}
    // The guide values are built here, with horizontal narrowed to kTrue or kFalse. fitToPage is
    // not named in the braces, so it is not taken from the arguments.
    void Set(const UIDRef& guideLayer, bool16 horizontal, PMReal position, UID spread, int32 kind,
             PMReal viewThreshold, int32 colour) override {
        layer_ = guideLayer;
        spread_ = spread;
        values_ = GuideValues{horizontal ? kTrue : kFalse, position, kind, viewThreshold, colour};
    }
    const UIDRef& GetGuideLayer() const override { return layer_; }
    UID GetSpread() const override { return spread_; }
    const GuideValues& GetValues() const override { return values_; }
    UID GetMade() const override { return made_; }
    // The command stores the new guide's UID here only on success, and ProcessNewGuide reads it
    // back after the command runs.
    void SetMade(UID made) override { made_ = made; }

private:
    UIDRef layer_;
    UID spread_;
    GuideValues values_;
    UID made_;
};
CREATE_PMINTERFACE(NewGuideCmdData, kNewGuideCmdDataImpl);

// Makes a guide on the data's guide spread layer.
class NewGuideCmd : public Command {
public:
    explicit NewGuideCmd(IPMUnknown* boss) : Command(boss) {}
    // A missing data interface, a missing database, or a layer that is no guide layer all give
    // kInvalidUID from this line, and so a single kFailure.
    void Do() override {
        InterfacePtr<INewGuideCmdData> data(this, UseDefaultIID());
        IDataBase* db = data ? data->GetGuideLayer().GetDataBase() : nullptr;
        const UID made = db ? MakeGuide(db, data->GetGuideLayer().GetUID(), data->GetValues()) : kInvalidUID;
        if (made == kInvalidUID) return ErrorUtils::PMSetGlobalErrorCode(kFailure);
        data->SetMade(made);
    }
    PMString* CreateName() override { return new PMString("New Guide", PMString::kNoTranslate); }
};
CREATE_PMINTERFACE(NewGuideCmd, kNewGuideCmdImpl);

}  // namespace

// The layer must instantiate ISpreadLayer and IHierarchy and be a guide layer, or kInvalidUID
// returns before any UID is made. The new guide gets its parent and values before it joins the
// holder's children, so it is complete when it becomes a child.
UID MakeGuide(IDataBase* db, UID guideLayer, const GuideValues& values) {
    InterfacePtr<ISpreadLayer> sl = InstantiateAs<ISpreadLayer>(db, guideLayer);
    InterfacePtr<IHierarchy> holder = InstantiateAs<IHierarchy>(db, guideLayer);
    if (!sl || !sl->IsGuideLayer() || !holder) return kInvalidUID;
    const UID guide = db->NewUID(kGuideItemBoss);
    InterfacePtr<IHierarchy> h = InstantiateAs<IHierarchy>(db, guide);
    InterfacePtr<IGuideData> data = InstantiateAs<IGuideData>(db, guide);
    if (!h || !data) return kInvalidUID;
    h->SetParentUID(guideLayer);
    data->Set(values);
    holder->AddChild(guide);
    return guide;
}

// Makes the guide through the new-guide command, passing kind 1 and taking the view threshold and
// colour from a default GuideValues. A failed command's global error code is reset, so the failure
// reaches the caller only through error and the kInvalidUID result.
UID ProcessNewGuide(IDataBase* db, UID spread, UID layer, bool horizontal, double position,
                    std::string& error) {
    const UID guideLayer = SpreadLayerOf(db, spread, layer, true);
    if (guideLayer == kInvalidUID) {
        error = "no guide layer for that layer on that spread";
        return kInvalidUID;
    }
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewGuideCmdBoss));
    InterfacePtr<INewGuideCmdData> data(cmd.get(), UseDefaultIID());
    if (!cmd || !data) {
        error = "cannot make the new-guide command";
        return kInvalidUID;
    }
    const GuideValues defaults;
    data->Set(UIDRef(db, guideLayer), horizontal ? kTrue : kFalse, position, spread, 1,
              defaults.viewThreshold, defaults.colour);
    if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess) {
        ErrorUtils::PMResetGlobalErrorCode();
        error = "cannot make the guide";
        return kInvalidUID;
    }
    return data->GetMade();
}

}  // namespace pagehost::layout
