// Graphic attributes: attribute bosses, the holder's descriptor (0x6E02) and list view (0x6E03),
// the apply command (0x6E4D), and the graphic-attribute, fill/stroke and transparency utilities.
#include <algorithm>
#include <memory>

#include "swatch/AttributeBossList.h"
#include "object/CPMUnknown.h"
#include "command/CmdUtils.h"
#include "command/Command.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/HostIDs.h"
#include "swatch/IApplyAttrData.h"
#include "swatch/ICornerPrefs.h"
#include "swatch/ICurrentSwatch.h"
#include "swatch/IFillStrokeActivity.h"
#include "swatch/IGraphicAttrInfo.h"
#include "swatch/IGraphicAttrList.h"
#include "swatch/IGraphicAttributeUtils.h"
#include "swatch/IGraphicStyleDescriptor.h"
#include "stream/IPMStream.h"
#include "swatch/ISwatchList.h"
#include "swatch/ITransparencyAttrUtils.h"
#include "object/InterfacePtr.h"
#include "swatch/SwatchEdit.h"
#include "swatch/GraphicAttrCatalog.h"
#include "swatch/SwatchUses.h"
#include "swatch/SwatchUseIndex.h"
#include "swatch/XferList.h"

namespace pagehost::swatch {
namespace {

const GraphicAttrValue* ValueOfBoss(const IPMUnknown* boss) {
    InterfacePtr<IGraphicAttrValue> value(boss, IID_IGRAPHICATTRVALUE);
    return value ? &value->Get() : nullptr;
}

constexpr ImplementationID kGraphicAttrValueImpl{0x32020};
constexpr ImplementationID kGraphicAttrInfoImpl{0x32021};
constexpr ImplementationID kGraphicStyleDescriptorImpl{0x32022};
constexpr ImplementationID kGraphicAttrListImpl{0x32023};
constexpr ImplementationID kApplyAttrDataImpl{0x32024};
constexpr ImplementationID kApplyGraphicAttrCmdImpl{0x32025};
constexpr ImplementationID kGraphicAttributeUtilsImpl{0x32026};
constexpr ImplementationID kFillStrokeActivityImpl{0x32027};
constexpr ImplementationID kCornerPrefsImpl{0x32028};
constexpr ImplementationID kTransparencyAttrUtilsImpl{0x32029};

class GraphicAttrValueImpl : public CPMUnknown<IGraphicAttrValue> {
public:
    // The value starts as the default for the boss's own class, so a new attribute boss holds a
    // usable value before Set is ever called.
    explicit GraphicAttrValueImpl(IPMUnknown* boss) : CPMUnknown<IGraphicAttrValue>(boss) {
        value_ = DefaultValue(::GetClass(boss));
    }
    const GraphicAttrValue& Get() const override { return value_; }
    // The incoming value is copied whole, then its class is forced back to this boss's class. The
    // stored cls therefore always matches the boss. For example, copying a stroke-weight value
    // into a fill-tint boss keeps the code, type, swatch, real and integer fields but reports the
    // fill-tint class.
    void Set(const GraphicAttrValue& value) override {
        value_ = value;
        value_.cls = ::GetClass(GetBoss());
    }

private:
    GraphicAttrValue value_;
};
CREATE_PMINTERFACE(GraphicAttrValueImpl, kGraphicAttrValueImpl);

class GraphicAttrInfo : public CPMUnknown<IGraphicAttrInfo> {
public:
    explicit GraphicAttrInfo(IPMUnknown* boss) : CPMUnknown<IGraphicAttrInfo>(boss) {}
    // The returned PMString is allocated with new and belongs to the caller. A class that
    // FindAttrClass does not know gets an empty name.
    PMString* CreateName() const override {
        const AttrClassInfo* info = FindAttrClass(GetAttributeClass());
        return new PMString(info ? info->name : "");
    }
    // Returns empty text when this boss carries no IGraphicAttrValue. Otherwise ValueText formats
    // the value using the database of the given workspace.
    PMString GetValueAsText(const IPMUnknown* workspace) const override {
        const GraphicAttrValue* value = ValueOfBoss(this);
        return value ? ValueText(*value, ::GetDataBase(workspace)) : PMString();
    }
    ClassID GetAttributeClass() const override { return ::GetClass(GetBoss()); }
};
CREATE_PMINTERFACE(GraphicAttrInfo, kGraphicAttrInfoImpl);

// Holds an item's attributes as a flat vector keyed by the pair of class and code. SetValue keeps
// at most one entry per pair. Each mutator calls PreDirty before changing anything and NoteUses
// afterwards, so the swatch-use index follows the stored values.
class GraphicStyleDescriptor : public CPMUnknown<IGraphicStyleDescriptor> {
public:
    explicit GraphicStyleDescriptor(IPMUnknown* boss) : CPMUnknown<IGraphicStyleDescriptor>(boss) {}
    int32 CountAttributes() const override { return static_cast<int32>(values_.size()); }
    // Any index outside 0 to count minus 1, including a negative one, yields null instead of
    // touching the vector.
    const GraphicAttrValue* GetNthValue(int32 index) const override {
        return index >= 0 && index < CountAttributes() ? &values_[static_cast<size_t>(index)] : nullptr;
    }
    const GraphicAttrValue* GetValue(ClassID cls, int32 code) const override {
        auto it = Find(cls, code);
        return it == values_.end() ? nullptr : &*it;
    }
    // Matches on class alone and ignores code. When several codes of one class are stored, the
    // first in storage order is used to build the new boss, which is returned asked for iid.
    IPMUnknown* QueryAttribute(ClassID cls, PMIID iid) const override {
        auto it = std::find_if(values_.begin(), values_.end(),
                               [&](const GraphicAttrValue& v) { return v.cls == cls; });
        return it == values_.end() ? nullptr : NewAttribute(*it, iid);
    }
    // The new list belongs to the caller. It receives one fresh attribute boss per stored value,
    // in storage order.
    AttributeBossList* CreateAttributeList() const override {
        auto* list = new AttributeBossList;
        for (const GraphicAttrValue& v : values_) {
            InterfacePtr<IPMUnknown> attr(NewAttribute(v, IID_IUNKNOWN));
            list->ApplyAttribute(attr.get());
        }
        return list;
    }
    void SetValue(const GraphicAttrValue& value) override {
        auto it = Find(value.cls, value.code);
        // Setting a value equal to the stored one returns early, with no dirty mark and no use
        // refresh. An unequal value replaces the entry for its class and code, or is appended if
        // that key is absent.
        if (it != values_.end() && *it == value) return;
        PreDirty();
        if (it != values_.end())
            *it = value;
        else
            values_.push_back(value);
        // NoteUses rebuilds the list of named swatches from every stored value, not just the one
        // that changed.
        NoteUses();
    }
    void RemoveValue(ClassID cls, int32 code) override {
        auto it = Find(cls, code);
        // An absent key returns before PreDirty, so removing something that is not there leaves
        // the object clean.
        if (it == values_.end()) return;
        PreDirty();
        values_.erase(it);
        NoteUses();
    }
    void RemoveAll() override {
        // An already empty descriptor stays clean.
        if (values_.empty()) return;
        PreDirty();
        values_.clear();
        NoteUses();
    }
    // Each value is streamed as class, code, type, swatch, real and then integer. Reading and
    // writing share this one sequence, so reordering or adding a field changes the persisted
    // layout.
    void ReadWrite(IPMStream* s, ImplementationID) {
        XferList(s, values_, [](IPMStream* stream, GraphicAttrValue& v) {
            stream->XferID(v.cls);
            stream->XferInt32(v.code);
            stream->XferInt32(v.type);
            stream->XferID(v.swatch);
            stream->XferReal(v.real);
            stream->XferInt32(v.integer);
        });
        // Values read from a stream bypass SetValue, so swatch uses are noted here after reading.
        // Writing changes nothing and needs no refresh.
        if (s->IsReading()) NoteUses();
    }

private:
    void NoteUses() const {
        std::vector<UID> named;
        SwatchesNamedBy(values_, named);
        NoteSwatchUses(this, SwatchUseSource::kAttributes, named);
    }
    std::vector<GraphicAttrValue>::iterator Find(ClassID cls, int32 code) {
        return std::find_if(values_.begin(), values_.end(),
                            [&](const GraphicAttrValue& v) { return v.cls == cls && v.code == code; });
    }
    std::vector<GraphicAttrValue>::const_iterator Find(ClassID cls, int32 code) const {
        return std::find_if(values_.begin(), values_.end(),
                            [&](const GraphicAttrValue& v) { return v.cls == cls && v.code == code; });
    }
    std::vector<GraphicAttrValue> values_;
};
CREATE_PERSIST_PMINTERFACE(GraphicStyleDescriptor, kGraphicStyleDescriptorImpl);

// Keeps no state of its own. Every call queries the descriptor on the same boss and answers zero,
// null or false when that boss has none.
class GraphicAttrList : public CPMUnknown<IGraphicAttrList> {
public:
    explicit GraphicAttrList(IPMUnknown* boss) : CPMUnknown<IGraphicAttrList>(boss) {}
    int32 CountAttributes() const override {
        InterfacePtr<IGraphicStyleDescriptor> d(Descriptor());
        return d ? d->CountAttributes() : 0;
    }
    IPMUnknown* QueryNthAttribute(int32 index, PMIID iid) const override {
        InterfacePtr<IGraphicStyleDescriptor> d(Descriptor());
        const GraphicAttrValue* v = d ? d->GetNthValue(index) : nullptr;
        return v ? NewAttribute(*v, iid) : nullptr;
    }
    // The result and present answer different questions. Present says an entry with the same class
    // and code exists, and the result says that entry is also equal. For example, a stored stroke
    // weight of 1 against a wanted weight of 2 gives present true and a result of false.
    bool16 ContainsEqual(const IPMUnknown* attribute, bool16& present) const override {
        present = kFalse;
        InterfacePtr<IGraphicStyleDescriptor> d(Descriptor());
        const GraphicAttrValue* wanted = ValueOfBoss(attribute);
        if (!d || !wanted) return kFalse;
        const GraphicAttrValue* held = d->GetValue(wanted->cls, wanted->code);
        present = held ? kTrue : kFalse;
        return held && *held == *wanted ? kTrue : kFalse;
    }

private:
    // forget hands the queried reference to the caller, whose InterfacePtr then releases it.
    IGraphicStyleDescriptor* Descriptor() const {
        return QueryAs<IGraphicStyleDescriptor>(GetBoss()).forget();
    }
};
CREATE_PMINTERFACE(GraphicAttrList, kGraphicAttrListImpl);

class ApplyAttrData : public CPMUnknown<IApplyAttrData> {
public:
    explicit ApplyAttrData(IPMUnknown* boss) : CPMUnknown<IApplyAttrData>(boss) {}
    const AttributeBossList& GetList() const override { return list_; }
    void SetList(const AttributeBossList& list) override { list_ = list; }

private:
    AttributeBossList list_;
};
CREATE_PMINTERFACE(ApplyAttrData, kApplyAttrDataImpl);

// Applies every attribute in the command's IApplyAttrData list to every item in its item list,
// through each item's IGraphicStyleDescriptor.
class ApplyGraphicAttrCmd : public Command {
public:
    explicit ApplyGraphicAttrCmd(IPMUnknown* boss) : Command(boss) {}
    PMString* CreateName() override { return new PMString("Apply Attributes", PMString::kNoTranslate); }
    void Do() override {
        InterfacePtr<IApplyAttrData> data(this, IID_IAPPLYATTRDATA);
        const UIDList* items = GetItemList();
        IDataBase* db = items->GetDataBase();
        if (!data || !db) {
            ErrorUtils::PMSetGlobalErrorCode(kFailure);
            return;
        }
        InterfacePtr<ISwatchList> swatches(QuerySwatchList(db));
        const AttributeBossList& list = data->GetList();
        for (int32 i = 0; i < items->Length(); ++i) {
            InterfacePtr<IGraphicStyleDescriptor> holder(
                InstantiateAs<IGraphicStyleDescriptor>(db, items->At(i), IID_IGRAPHICSTYLEDESCRIPTOR));
            // Items without a descriptor are skipped rather than treated as failures.
            if (!holder) continue;
            for (int32 n = 0; n < list.CountBosses(); ++n) {
                InterfacePtr<IGraphicAttrValue> value(
                    AdoptAs<IGraphicAttrValue>(list.QueryBossN(n, IID_IGRAPHICATTRVALUE)));
                if (!value) continue;
                const GraphicAttrValue& v = value->Get();
                // A swatch of another database would name whatever has that UID here.
                const bool swatchOk = v.type != GraphicAttrValue::kSwatch ||
                                      (v.swatch == kInvalidUID && v.cls == kEffectColorAttrBoss) ||
                                      (swatches && swatches->HasColor(v.swatch));
                // A value passes when it is not a swatch value, or when it is an effect colour
                // with no swatch, or when this database's swatch list has its swatch. Without a
                // swatch list, only the first two cases pass. A failing value sets the global
                // error and ends the whole command at once.
                if (!swatchOk) {
                    ErrorUtils::PMSetGlobalErrorCode(kFailure);
                    return;
                }
                // Replaces the entry with the same class and code, or appends a new one.
                holder->SetValue(v);
            }
        }
    }
};
CREATE_PMINTERFACE(ApplyGraphicAttrCmd, kApplyGraphicAttrCmdImpl);

// A new apply command for `items` with the attributes of `list` (adopt it); null without items.
ICommand* NewApplyCommand(const AttributeBossList& list, const UIDList* items) {
    // A missing database also yields null, since Do needs the items' database to find holders and
    // swatches.
    if (!items || items->Length() == 0 || !items->GetDataBase()) return nullptr;
    ICommand* cmd = CmdUtils::CreateCommand(kApplyGraphicAttrCmdBoss);
    InterfacePtr<IApplyAttrData> data(cmd, IID_IAPPLYATTRDATA);
    if (!data) {
        // The created command is released when it lacks IApplyAttrData, so a null return leaves no
        // command alive.
        if (cmd) cmd->Release();
        return nullptr;
    }
    data->SetList(list);
    cmd->SetItemList(*items);
    return cmd;
}

// Wraps one value in a single-entry list. It returns null when NewAttribute fails, and otherwise
// whenever the list overload would.
ICommand* NewApplyCommand(const GraphicAttrValue& value, const UIDList* items) {
    InterfacePtr<IPMUnknown> attr(NewAttribute(value, IID_IUNKNOWN));
    if (!attr) return nullptr;
    AttributeBossList list;
    list.ApplyAttribute(attr.get());
    return NewApplyCommand(list, items);
}

// Only the fill, stroke and gap swatch classes count; the rendering creators below accept nothing
// else.
bool IsSwatchClass(ClassID cls) {
    return cls == kFillSwatchAttrBoss || cls == kStrokeSwatchAttrBoss || cls == kGapSwatchAttrBoss;
}

class GraphicAttributeUtils : public CPMUnknown<IGraphicAttributeUtils> {
public:
    explicit GraphicAttributeUtils(IPMUnknown* boss) : CPMUnknown<IGraphicAttributeUtils>(boss) {}
    // The fill, stroke and gap getters differ only in the class they look up. Each copies the
    // swatch field of the descriptor's entry for that class.
    ErrorCode GetFillRenderingUID(UID& uid, const IGraphicStyleDescriptor* holder) const override {
        return Swatch(uid, holder, kFillSwatchAttrBoss);
    }
    ErrorCode GetStrokeRenderingUID(UID& uid, const IGraphicStyleDescriptor* holder) const override {
        return Swatch(uid, holder, kStrokeSwatchAttrBoss);
    }
    ErrorCode GetGapRenderingUID(UID& uid, const IGraphicStyleDescriptor* holder) const override {
        return Swatch(uid, holder, kGapSwatchAttrBoss);
    }
    // On kFailure, a null holder or no entry for the class, the output argument is left unchanged.
    // The same holds for the weight and non-print getters.
    ErrorCode GetFillTint(PMReal& tint, const IGraphicStyleDescriptor* holder) const override {
        const GraphicAttrValue* v = holder ? holder->GetValue(kFillTintAttrBoss) : nullptr;
        if (!v) return kFailure;
        tint = v->real;
        return kSuccess;
    }
    ErrorCode GetStrokeWeight(PMReal& weight, const IGraphicStyleDescriptor* holder) const override {
        const GraphicAttrValue* v = holder ? holder->GetValue(kStrokeWeightAttrBoss) : nullptr;
        if (!v) return kFailure;
        weight = v->real;
        return kSuccess;
    }
    ErrorCode GetNonPrint(bool16& nonPrint, const IGraphicStyleDescriptor* holder) const override {
        const GraphicAttrValue* v = holder ? holder->GetValue(kNonPrintAttrBoss) : nullptr;
        if (!v) return kFailure;
        // Any nonzero integer counts as non-printing.
        nonPrint = v->integer ? kTrue : kFalse;
        return kSuccess;
    }
    IPMUnknown* CreateRenderingAttribute(ClassID attribute, UID swatch) const override {
        // A class other than the three swatch classes yields null. Otherwise the class default is
        // built with its swatch replaced.
        if (!IsSwatchClass(attribute)) return nullptr;
        GraphicAttrValue v = DefaultValue(attribute);
        v.swatch = swatch;
        return NewAttribute(v, IID_IUNKNOWN);
    }
    IPMUnknown* CreateFillRenderingAttribute(UID swatch) const override {
        return CreateRenderingAttribute(kFillSwatchAttrBoss, swatch);
    }
    IPMUnknown* CreateStrokeRenderingAttribute(UID swatch) const override {
        return CreateRenderingAttribute(kStrokeSwatchAttrBoss, swatch);
    }
    IPMUnknown* CreateStrokeWeightAttribute(PMReal weight) const override {
        GraphicAttrValue v = DefaultValue(kStrokeWeightAttrBoss);
        v.real = weight;
        return NewAttribute(v, IID_IUNKNOWN);
    }
    // The value is truncated toward zero on conversion, so 1.9 stores 1. Any code other than 138
    // yields null.
    IPMUnknown* CreateAttributeByCode(int32 code, PMReal value) const override {
        // The maker's codes: 138 the stroke alignment (0 center, 1 inside, 2 outside).
        if (code != 138) return nullptr;
        GraphicAttrValue v = DefaultValue(kStrokeAlignmentAttrBoss);
        v.integer = static_cast<int32>(value.ToDouble());
        return NewAttribute(v, IID_IUNKNOWN);
    }
    // Both trailing flags are ignored. The command is built from the class default with the swatch
    // replaced, or null for a non-swatch class.
    ICommand* CreateRenderingCommand(ClassID attribute, UID swatch, const UIDList* items, bool16,
                                     bool16) const override {
        if (!IsSwatchClass(attribute)) return nullptr;
        GraphicAttrValue v = DefaultValue(attribute);
        v.swatch = swatch;
        return NewApplyCommand(v, items);
    }
    ICommand* CreateCornerSizeCommand(PMReal size, const UIDList* items, bool16, bool16) const override {
        GraphicAttrValue v = DefaultValue(kCornerSizeAttrBoss);
        v.real = size;
        // A negative size yields null. Zero is accepted and applied.
        return size.ToDouble() >= 0 ? NewApplyCommand(v, items) : nullptr;
    }
    ICommand* CreateCornerEffectCommand(ClassID corner, const UIDList* items, bool16, bool16) const override {
        // Only the rounded and no-corner classes are accepted. The chosen class's raw number is
        // stored in the integer field.
        if (corner != kRoundedCornerBoss && corner != kNoCornerBoss) return nullptr;
        GraphicAttrValue v = DefaultValue(kCornerEffectAttrBoss);
        v.integer = static_cast<int32>(corner.Get());
        return NewApplyCommand(v, items);
    }

private:
    // The shared lookup behind the three rendering-UID getters. It returns kFailure without
    // touching uid when holder or entry is missing.
    static ErrorCode Swatch(UID& uid, const IGraphicStyleDescriptor* holder, ClassID cls) {
        const GraphicAttrValue* v = holder ? holder->GetValue(cls) : nullptr;
        if (!v) return kFailure;
        uid = v->swatch;
        return kSuccess;
    }
};
CREATE_PMINTERFACE(GraphicAttributeUtils, kGraphicAttributeUtilsImpl);

class FillStrokeActivity : public CPMUnknown<IFillStrokeActivity> {
public:
    explicit FillStrokeActivity(IPMUnknown* boss) : CPMUnknown<IFillStrokeActivity>(boss) {}
    // Only the fill and stroke swatch classes are recognised. When the gap class is current, or no
    // current attribute can be found, both answers are false.
    bool16 IsFillActive() const override { return Current() == kFillSwatchAttrBoss ? kTrue : kFalse; }
    bool16 IsStrokeActive() const override { return Current() == kStrokeSwatchAttrBoss ? kTrue : kFalse; }

private:
    // The current attribute of the front document's workspace, else the session workspace's.
    static ClassID Current() {
        IDataBase* db = ActiveSwatchDataBase();
        // Each step in the chain may come back empty, and any gap ends in kInvalidClass.
        InterfacePtr<IGraphicState> state(InstantiateAs<IGraphicState>(WorkspaceOf(db), IID_IGRAPHICSTATE));
        InterfacePtr<ICurrentSwatch> current(state ? state->QueryCurrentSwatch() : nullptr);
        return current ? current->GetCurrentAttribute() : kInvalidClass;
    }
};
CREATE_PMINTERFACE(FillStrokeActivity, kFillStrokeActivityImpl);

class CornerPrefs : public CPMUnknown<ICornerPrefs> {
public:
    explicit CornerPrefs(IPMUnknown* boss) : CPMUnknown<ICornerPrefs>(boss) {}
    int32 GetCornerMode() const override { return mode_; }
    // The index argument is ignored, so every corner shares one size.
    PMReal GetCornerSize(int32) const override { return size_; }
    void Set(int32 mode, PMReal size) override {
        // An unchanged mode and size return early without a dirty mark.
        if (mode == mode_ && size == size_) return;
        PreDirty();
        mode_ = mode;
        size_ = size;
    }
    // Mode is streamed before size, and reading relies on that same order.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferInt32(mode_);
        s->XferReal(size_);
    }

private:
    // The defaults, mode 1 and size 12, hold until Set is called or a stream is read.
    int32 mode_ = 1;
    PMReal size_ = 12;
};
CREATE_PERSIST_PMINTERFACE(CornerPrefs, kCornerPrefsImpl);

class TransparencyAttrUtils : public CPMUnknown<ITransparencyAttrUtils> {
public:
    explicit TransparencyAttrUtils(IPMUnknown* boss) : CPMUnknown<ITransparencyAttrUtils>(boss) {}
    // Returns a default-constructed EffectAttrValue when holder or entry is missing. Kind 0 means
    // a swatch colour and kind 1 a numeric one, chosen by whether the swatch is valid. For
    // example, an entry with no swatch and real 50 gives kind 1 and number 50.
    EffectAttrValue GetEffectValue(int32 code, const IGraphicStyleDescriptor* holder) const override {
        EffectAttrValue value;
        const GraphicAttrValue* v = holder ? holder->GetValue(kEffectColorAttrBoss, code) : nullptr;
        if (!v) return value;
        value.kind = v->swatch != kInvalidUID ? 0 : 1;
        value.swatch = v->swatch;
        value.number = v->real;
        return value;
    }
    bool16 IsTransparencyAttribute(const IPMUnknown* attribute) const override {
        return attribute && IsTransparencyClass(::GetClass(attribute)) ? kTrue : kFalse;
    }
    bool16 IsTransparencyAttrClass(ClassID cls) const override {
        return IsTransparencyClass(cls) ? kTrue : kFalse;
    }
    // Mirrors GetEffectValue. Kind 0 keeps the swatch and zeroes the real field, and kind 1 keeps
    // the number and clears the swatch. Any other kind stores neither, so reading it back later
    // reports kind 1 with number 0.
    IPMUnknown* CreateEffectAttribute(int32 code, const EffectAttrValue& value) const override {
        GraphicAttrValue v = DefaultValue(kEffectColorAttrBoss);
        v.code = code;
        v.swatch = value.kind == 0 ? value.swatch : kInvalidUID;
        v.real = value.kind == 1 ? value.number : PMReal(0);
        return NewAttribute(v, IID_IUNKNOWN);
    }
    // Each pair becomes one effect attribute with its code. The result is null under the same
    // conditions as NewApplyCommand.
    ICommand* CreateApplyEffectsCommand(const std::vector<std::pair<int32, EffectAttrValue>>& values,
                                        const UIDList* items) const override {
        AttributeBossList list;
        for (const auto& [code, value] : values) {
            InterfacePtr<IPMUnknown> attr(CreateEffectAttribute(code, value));
            list.ApplyAttribute(attr.get());
        }
        return NewApplyCommand(list, items);
    }
};
CREATE_PMINTERFACE(TransparencyAttrUtils, kTransparencyAttrUtilsImpl);

}  // namespace
}  // namespace pagehost::swatch
