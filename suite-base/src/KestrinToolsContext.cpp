/*
 * Links slot names to the host's objects for the slot actions. It reads the name of the row a
 * context menu was opened on, and it finds a layer, swatch or style in the front document or
 * workspace by a slot's name. It also converts between a stored value (name plus kind tag) and the
 * name a person reads, translating along the way. Helpers in the anonymous namespace do the
 * lookups for each kind, and RowName and Find choose among them by the family's firstKey and
 * styleType.
 */
#include "KestrinToolsContext.h"

#include "CAlert.h"
#include "CreateObject.h"
#include "StringParameters.h"
#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentLayer.h"
#include "IKestrinToolsSelectionSuite.h"
#include "ILayerList.h"
#include "IObjectStyleGroupManager.h"
#include "IObjectStyleInfo.h"
#include "ISelectionManager.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "ISwatchList.h"
#include "ISwatchUtils.h"
#include "IUIDRefData.h"
#include "IWidgetParent.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "KestrinToolsSlotFamily.h"
#include "TableStyleIDs.h"
#include "TextIDs.h"

namespace {

PMString LayerRowName(IPMUnknown* widget) {
    // The clicked name cell sits inside the row that carries the layer.
    InterfacePtr<IWidgetParent> parent(widget, UseDefaultIID());
    if (!parent) return PMString();
    // The parent carrying IID_IUIDDATA is the row, and its reference names the layer.
    InterfacePtr<IUIDData> row(AdoptAs<IUIDData>(parent->QueryParentFor(IID_IUIDDATA)));
    if (!row) return PMString();
    InterfacePtr<IDocumentLayer> layer(InstantiateAs<IDocumentLayer>(row->GetRef(), IID_IDOCUMENTLAYER));
    return layer ? layer->GetName() : PMString();
}

PMString SwatchRowName(IPMUnknown* widget) {
    InterfacePtr<IUIDRefData> data(widget, UseDefaultIID());
    if (!data) return PMString();
    const UIDRef ref = data->GetRef();
    IDataBase* db = ref.GetDataBase();
    // The UID is checked against the database before a name is asked for. A missing database, an
    // invalid UID, or a UID whose class reads kInvalidClass all give an empty name.
    if (!db || ref.GetUID() == kInvalidUID || db->GetClass(ref.GetUID()) == kInvalidClass) return PMString();
    InterfacePtr<ISwatchUtils> utils(UtilsBoss::QueryUtils<ISwatchUtils>());
    return utils ? utils->GetSwatchName(db, ref.GetUID()) : PMString();
}

PMString StyleRowName(const KestrinToolsSlotFamily& family, IPMUnknown* widget) {
    InterfacePtr<IUIDData> data(widget, UseDefaultIID());
    if (!data) return PMString();
    // Object styles answer through IObjectStyleInfo; the other style kinds answer through
    // IStyleInfo.
    if (family.styleType == IKestrinToolsSelectionSuite::kObjectStyle) {
        InterfacePtr<IObjectStyleInfo> style(
            InstantiateAs<IObjectStyleInfo>(data->GetRef(), IID_IOBJECTSTYLEINFO));
        return style ? style->GetName() : PMString();
    }
    InterfacePtr<IStyleInfo> style(InstantiateAs<IStyleInfo>(data->GetRef(), IID_ISTYLEINFO));
    return style ? style->GetName() : PMString();
}

UIDRef FindLayer(IActiveContext* context, const PMString& name) {
    IDocument* document = KestrinToolsContext::Document(context);
    InterfacePtr<ILayerList> layers(document, UseDefaultIID());
    IDataBase* db = GetDataBase(document);
    if (!layers || !db) return UIDRef();
    // An exact match on the stored name is tried first.
    UID uid = layers->FindByName(name);
    // A slot keeps a layer's name as the person reads it: a layer named by a translation key is
    // found by its translated name.
    for (int32 n = 0; uid == kInvalidUID && n < layers->GetCount(); ++n) {
        InterfacePtr<IDocumentLayer> named(
            InstantiateAs<IDocumentLayer>(db, layers->GetNthLayerUID(n), IID_IDOCUMENTLAYER));
        if (named && KestrinToolsContext::Translated(named->GetName()) == name)
            uid = layers->GetNthLayerUID(n);
    }
    if (uid == kInvalidUID) return UIDRef();
    // Only the person's layers count; the pages layer is no slot's target.
    InterfacePtr<IDocumentLayer> layer(InstantiateAs<IDocumentLayer>(db, uid, IID_IDOCUMENTLAYER));
    // A layer found by either path is still refused unless IsUserLayer holds.
    return layer && layer->IsUserLayer() ? UIDRef(db, uid) : UIDRef();
}

UIDRef FindSwatch(IActiveContext* context, const PMString& name) {
    InterfacePtr<ISwatchList> swatches(KestrinToolsContext::Workspace(context), UseDefaultIID());
    // Looked up in the workspace's swatch list.
    return swatches ? swatches->FindSwatch(name) : UIDRef();
}

UIDRef FindObjectStyle(IActiveContext* context, const PMString& name) {
    IWorkspace* workspace = KestrinToolsContext::Workspace(context);
    InterfacePtr<IObjectStyleGroupManager> styles(workspace, UseDefaultIID());
    IDataBase* db = GetDataBase(workspace);
    if (!styles || !db) return UIDRef();
    const UID uid = styles->FindByName(name);
    // FindByName gives kInvalidUID when nothing matches, and that becomes an empty UIDRef.
    return uid == kInvalidUID ? UIDRef() : UIDRef(db, uid);
}

UIDRef FindStyle(IActiveContext* context, const PMString& name, PMIID manager) {
    IWorkspace* workspace = KestrinToolsContext::Workspace(context);
    // The manager IID picks which style kind's group manager the workspace answers with.
    InterfacePtr<IStyleGroupManager> styles(workspace, manager);
    IDataBase* db = GetDataBase(workspace);
    if (!styles || !db) return UIDRef();
    const UID uid = styles->FindByName(name);
    return uid == kInvalidUID ? UIDRef() : UIDRef(db, uid);
}

}  // namespace

IDocument* KestrinToolsContext::Document(IActiveContext* context) {
    // A null context gives null here and in Workspace, and each lookup then turns that into an
    // empty result.
    return context ? context->GetContextDocument() : nullptr;
}

IWorkspace* KestrinToolsContext::Workspace(IActiveContext* context) {
    return context ? context->GetContextWorkspace() : nullptr;
}

IPMUnknown* KestrinToolsContext::QuerySelectionInterface(IActiveContext* context, PMIID iid) {
    // The manager answers a suite only while a concrete suite of the selection carries it.
    ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
    return selection ? selection->QueryInterface(iid) : nullptr;
}

IKestrinToolsSelectionSuite* KestrinToolsContext::QuerySuite(IActiveContext* context) {
    // forget drops the InterfacePtr's hold, so the caller owns the returned reference and must
    // release it.
    return AdoptAs<IKestrinToolsSelectionSuite>(
               QuerySelectionInterface(context, IID_IKESTRINTOOLSSELECTIONSUITE))
        .forget();
}

PMString KestrinToolsContext::RowName(const KestrinToolsSlotFamily& family, IPMUnknown* widget) {
    if (!widget) return PMString();
    // Style families go to StyleRowName; the rest are split into layer and swatch by firstKey.
    if (family.IsStyle()) return StyleRowName(family, widget);
    return family.firstKey == kKestrinLayerSlotKey ? LayerRowName(widget) : SwatchRowName(widget);
}

UIDRef KestrinToolsContext::Find(const KestrinToolsSlotFamily& family, IActiveContext* context,
                                 const PMString& name) {
    switch (family.styleType) {
        // Style type 0 covers both layers and swatches, which firstKey tells apart; an unknown
        // style type finds nothing.
        case 0:
            return family.firstKey == kKestrinLayerSlotKey ? FindLayer(context, name)
                                                           : FindSwatch(context, name);
        case IKestrinToolsSelectionSuite::kCharacterStyle:
            return FindStyle(context, name, IID_ICHARSTYLEGROUPMANAGER);
        case IKestrinToolsSelectionSuite::kParagraphStyle:
            return FindStyle(context, name, IID_IPARASTYLEGROUPMANAGER);
        case IKestrinToolsSelectionSuite::kObjectStyle:
            return FindObjectStyle(context, name);
        case IKestrinToolsSelectionSuite::kTableStyle:
            return FindStyle(context, name, IID_ITABLESTYLEGROUPMANAGER);
        case IKestrinToolsSelectionSuite::kCellStyle:
            return FindStyle(context, name, IID_ICELLSTYLEGROUPMANAGER);
        default:
            return UIDRef();
    }
}

PMString KestrinToolsContext::Translated(const PMString& name) {
    PMString translated(name);
    // The string is translatable only for the Translate call and untranslatable afterwards, so it
    // is not looked up again when shown.
    translated.SetTranslatable(kTrue);
    translated.Translate();
    translated.SetTranslatable(kFalse);
    return translated;
}

PMString KestrinToolsContext::SlotName(const PMString& value, const char* tag) {
    PMString name(value);
    // When the value contains its tag, the last kKestrinTagLength characters are cut, so "RedSWT"
    // with tag "SWT" becomes "Red". A value without the tag is kept whole.
    if (name.Contains(PMString(tag, PMString::kNoTranslate))) name.Truncate(kKestrinTagLength);
    return Translated(name);
}

PMString KestrinToolsContext::Tagged(const PMString& name, const char* tag) {
    PMString value(name);
    value.SetTranslatable(kFalse);
    // "Red" with tag "SWT" gives "RedSWT", the form in which values are stored and compared.
    value.Append(PMString(tag, PMString::kNoTranslate));
    return value;
}

void KestrinToolsContext::TellWhyNot(const char* key, const PMString& name) {
    PMString message(key);
    message.Translate();
    // The name is put into the translated message's parameter, and the alert then shows the result
    // untranslated.
    StringUtils::ReplaceStringParameters(&message, name);
    message.SetTranslatable(kFalse);
    CAlert::InformationAlert(message);
}
