// The layers and styles of a document: named objects of the document's database, one host class
// per kind. Their names are persistent, so they travel in the document's file.
#include "document/DocumentContent.h"

#include <memory>

#include "object/CPMUnknown.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "document/IDocumentLayer.h"
#include "document/IObjectStyleInfo.h"
#include "stream/IPMStream.h"
#include "document/IStyleInfo.h"
#include "document/IUIDRefData.h"
#include "object/InterfacePtr.h"
#include "command/CmdUtils.h"
#include "database/DataBaseInternal.h"
#include "database/DataInterfaces.h"
#include "document/ILayerList.h"
#include "document/NameIndex.h"
#include "stream/IPMStream.h"

namespace pagehost::document {
namespace {

// These IDs bind the three classes below to their factories through the CREATE macros at the end
// of each class.
constexpr ImplementationID kStyleInfoImpl{0x7B12};
constexpr ImplementationID kObjectStyleInfoImpl{0x7B13};
constexpr ImplementationID kUIDRefDataImpl{0x7B15};

// Holds one name for any interface with GetName and SetName. SetName calls PreDirty before it
// changes the name and passes the new name to NoteName after. ReadWrite passes the name to
// NoteName only when reading, so names loaded from a file reach NoteName as well as names set by
// hand.
template <class I>
class PersistentName : public CPMUnknown<I> {
public:
    explicit PersistentName(IPMUnknown* boss) : CPMUnknown<I>(boss) {}
    const PMString& GetName() const override { return name_; }
    void SetName(const PMString& name) override {
        CPMUnknown<I>::PreDirty();
        name_ = name;
        NoteName(this, name_);
    }
    // One ReadWrite call on the PMString serves both directions, so the name is the whole
    // persistent state of this implementation.
    void ReadWrite(IPMStream* stream, ImplementationID) {
        name_.ReadWrite(stream);
        if (stream->IsReading()) NoteName(this, name_);
    }

private:
    PMString name_;
};

// The table and cell styles the panels list: a name, no settings yet.
class StyleName : public PersistentName<IStyleInfo> {
public:
    using PersistentName::PersistentName;
    // Only the name is kept: based-on and next style always answer kInvalidUID, the type is always
    // kOtherStyle, the shortcut is 0 and 0, and the three setters discard what they are given.
    UID GetBasedOn() const override { return kInvalidUID; }
    UID GetNextStyle() const override { return kInvalidUID; }
    StyleType GetStyleType() const override { return kOtherStyle; }
    void GetKeyboardShortcut(int32& key, int32& modifiers) const override { key = modifiers = 0; }
    void SetBasedOn(UID) override {}
    void SetNextStyle(UID) override {}
    void SetKeyboardShortcut(int32, int32) override {}
};
CREATE_PERSIST_PMINTERFACE(StyleName, kStyleInfoImpl);

// An object style likewise carries nothing but its persistent name.
class ObjectStyleName : public PersistentName<IObjectStyleInfo> {
    using PersistentName::PersistentName;
};
CREATE_PERSIST_PMINTERFACE(ObjectStyleName, kObjectStyleInfoImpl);

// This class has no ReadWrite and is made with CREATE_PMINTERFACE rather than the persistent form,
// so the UIDRef it holds is not streamed.
class UIDRefData : public CPMUnknown<IUIDRefData> {
public:
    explicit UIDRefData(IPMUnknown* boss) : CPMUnknown<IUIDRefData>(boss) {}
    const UIDRef& GetRef() const override { return ref_; }
    void Set(const UIDRef& ref) override { ref_ = ref; }

private:
    UIDRef ref_;
};
CREATE_PMINTERFACE(UIDRefData, kUIDRefDataImpl);

// word is the token ParseContentKind matches, cls is the class objects of this kind are made of,
// and noun names the kind in error messages.
struct KindInfo {
    ContentKind kind;
    const char* word;
    ClassID cls;
    const char* noun;
};

// One row per kind. Every lookup below scans this table in order and takes the first matching row.
constexpr KindInfo kKinds[] = {
    {ContentKind::kLayer, "layer", kDocLayerBoss, "layer"},
    {ContentKind::kParagraphStyle, "paragraph", kParaStyleItemBoss, "paragraph style"},
    {ContentKind::kCharacterStyle, "character", kCharStyleItemBoss, "character style"},
    {ContentKind::kObjectStyle, "object", kObjectStyleItemBoss, "object style"},
    {ContentKind::kTableStyle, "table", kTableStyleItemBoss, "table style"},
    {ContentKind::kCellStyle, "cell", kCellStyleItemBoss, "cell style"},
};

// A kind with no row falls back to the layer row.
const KindInfo& InfoOf(ContentKind kind) {
    for (const KindInfo& info : kKinds) {
        if (info.kind == kind) return info;
    }
    return kKinds[0];
}

// Layers take their name through IDocumentLayer, object styles through IObjectStyleInfo, and every
// other kind through IStyleInfo. Answers false when the object lacks the interface its kind needs.
bool SetName(IDataBase* db, UID uid, ContentKind kind, const PMString& name) {
    switch (kind) {
        case ContentKind::kLayer: {
            InterfacePtr<IDocumentLayer> layer(InstantiateAs<IDocumentLayer>(db, uid, IID_IDOCUMENTLAYER));
            if (layer) layer->SetName(name);
            return layer != nullptr;
        }
        case ContentKind::kObjectStyle: {
            InterfacePtr<IObjectStyleInfo> style(
                InstantiateAs<IObjectStyleInfo>(db, uid, IID_IOBJECTSTYLEINFO));
            if (style) style->SetName(name);
            return style != nullptr;
        }
        default: {
            InterfacePtr<IStyleInfo> style(InstantiateAs<IStyleInfo>(db, uid, IID_ISTYLEINFO));
            if (style) style->SetName(name);
            return style != nullptr;
        }
    }
}

// A layer is made by the new-layer command, which also gives every spread its spread layers and
// makes the step undoable.
UID AddLayer(IDataBase* db, const PMString& name, std::string& error) {
    // The layer list is fetched before the command runs, and the new layer is found in it by name
    // afterwards; that works because AddContent has already refused a name that is taken.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewLayerCmdBoss));
    InterfacePtr<IStringData> data(cmd.get(), UseDefaultIID());
    if (!cmd || !data) {
        error = "cannot make a layer";
        return kInvalidUID;
    }
    cmd->SetItemList(UIDList(db, db->GetRootUID()));
    data->Set(name);
    InterfacePtr<ILayerList> layers(InstantiateAs<ILayerList>(db, db->GetRootUID(), IID_ILAYERLIST));
    // On failure the global error code is reset before kInvalidUID is answered.
    if (CmdUtils::ProcessCommand(cmd.get()) != kSuccess || !layers) {
        ErrorUtils::PMResetGlobalErrorCode();
        error = "cannot make a layer";
        return kInvalidUID;
    }
    return layers->FindByName(name);
}

}  // namespace

ClassID ContentClass(ContentKind kind) { return InfoOf(kind).cls; }

bool ContentKindOfClass(ClassID cls, ContentKind& kind) {
    for (const KindInfo& info : kKinds) {
        if (info.cls == cls) {
            kind = info.kind;
            return true;
        }
    }
    return false;
}

bool ParseContentKind(const std::string& word, ContentKind& kind) {
    for (const KindInfo& info : kKinds) {
        if (word == info.word) {
            kind = info.kind;
            return true;
        }
    }
    return false;
}

// Checks run in this order: no database, empty name, a name already used by the same class. For
// example, a second paragraph style named Body is refused with "the document already has a
// paragraph style named Body".
UID AddContent(IDataBase* db, ContentKind kind, const PMString& name, std::string& error) {
    const KindInfo& info = InfoOf(kind);
    if (!db) {
        error = "no document";
        return kInvalidUID;
    }
    if (name.IsEmpty()) {
        error = std::string("a ") + info.noun + " needs a name";
        return kInvalidUID;
    }
    // Panels, menus and the plug-ins find these by name, so a name stands for one object.
    if (FindNamed(db, info.cls, name) != kInvalidUID) {
        error = std::string("the document already has a ") + info.noun + " named " + name.GetUTF8String();
        return kInvalidUID;
    }
    // Layers return from AddLayer directly, without the SetModified below.
    if (kind == ContentKind::kLayer) return AddLayer(db, name, error);
    const UID uid = db->NewUID(info.cls);
    // If the name cannot be set, the new UID is deleted so that no unnamed object is left behind.
    if (uid == kInvalidUID || !SetName(db, uid, kind, name)) {
        if (uid != kInvalidUID) db->DeleteUID(uid);
        error = std::string("cannot make a ") + info.noun;
        return kInvalidUID;
    }
    db->SetModified(kTrue);
    return uid;
}

std::vector<UID> ContentList(IDataBase* db, ContentKind kind) {
    if (db && kind == ContentKind::kLayer) {
        // Layers are listed by the document's layer list, in stacking order (bottom first).
        InterfacePtr<ILayerList> layers(InstantiateAs<ILayerList>(db, db->GetRootUID(), IID_ILAYERLIST));
        if (layers) {
            std::vector<UID> uids;
            // Only user layers are listed; any other layer in the list is skipped.
            for (int32 i = 0; i < layers->GetCount(); ++i) {
                const UID uid = layers->GetNthLayerUID(i);
                InterfacePtr<IDocumentLayer> layer(
                    InstantiateAs<IDocumentLayer>(db, uid, IID_IDOCUMENTLAYER));
                if (layer && layer->IsUserLayer()) uids.push_back(uid);
            }
            return uids;
        }
    }
    // Reached for every kind but layers, and for layers too when there is no database or no layer
    // list.
    return ContentListOfClass(db, ContentClass(kind));
}

std::vector<UID> ContentListOfClass(IDataBase* db, ClassID cls) { return db::ObjectsOfClass(db, cls); }

PMString ContentName(IDataBase* db, UID uid) {
    ContentKind kind;
    // An empty name is answered for a null database or for a class that has no row in kKinds.
    if (!db || !ContentKindOfClass(db->GetClass(uid), kind)) return PMString();
    switch (kind) {
        case ContentKind::kLayer: {
            InterfacePtr<IDocumentLayer> layer(InstantiateAs<IDocumentLayer>(db, uid, IID_IDOCUMENTLAYER));
            return layer ? layer->GetName() : PMString();
        }
        case ContentKind::kObjectStyle: {
            InterfacePtr<IObjectStyleInfo> style(
                InstantiateAs<IObjectStyleInfo>(db, uid, IID_IOBJECTSTYLEINFO));
            return style ? style->GetName() : PMString();
        }
        default: {
            InterfacePtr<IStyleInfo> style(InstantiateAs<IStyleInfo>(db, uid, IID_ISTYLEINFO));
            return style ? style->GetName() : PMString();
        }
    }
}

}  // namespace pagehost::document
