// The host's style options dialog: one character or paragraph style's name, based-on and next
// style and its own font, size, leading and colour. OK redefines the style in one command (one
// undo step); Cancel leaves it as it was.
#include <algorithm>
#include <functional>
#include <vector>

#include "alert/CAlert.h"
#include "database/DataInterfaces.h"
#include "database/IDataBase.h"
#include "document/IStyleInfo.h"
#include "font/FontIDs.h"
#include "font/IDocFontMgr.h"
#include "object/CreateObject.h"
#include "object/FactoryEntry.h"
#include "object/ISession.h"
#include "object/InterfacePtr.h"
#include "object/HostIDs.h"
#include "style/IStyleGroupHierarchy.h"
#include "swatch/ISwatchList.h"
#include "swatch/SwatchEdit.h"
#include "text/IStyleGroupManager.h"
#include "text/ITextStyleUtils.h"
#include "text/TextAttrValue.h"
#include "session/IApplication.h"
#include "text/TextEdit.h"
#include "text/TextIDs.h"
#include "ui/CDialogController.h"
#include "ui/DialogAnswers.h"
#include "ui/DialogEngine.h"
#include "ui/IDialogMgr.h"
#include "ui/IDropDownListController.h"
#include "ui/ISelectableDialogSwitcher.h"
#include "ui/IStringListControlData.h"
#include "ui/IStyleOptionsMode.h"
#include "ui/UIIDs.h"
#include "ui/IControlView.h"
#include "ui/IPanelControlData.h"
#include "ui/RsrcSpec.h"
#include "ui/UIInternal.h"
#include "ui/WidgetTree.h"

namespace pagehost::ui {

constexpr ImplementationID kStyleOptionsModeImpl{0x5B03};
constexpr ImplementationID kDialogSwitcherImpl{0x5B04};
constexpr ImplementationID kStyleOptionsControllerImpl{0x5B05};

namespace {

namespace tx = pagehost::text;

constexpr WidgetID kNameWidget{0x5B10};
constexpr WidgetID kBasedOnWidget{0x5B11};
constexpr WidgetID kNextStyleWidget{0x5B12};
constexpr WidgetID kFontFamilyWidget{0x5B13};
constexpr WidgetID kFontStyleWidget{0x5B14};
constexpr WidgetID kSizeWidget{0x5B15};
constexpr WidgetID kLeadingWidget{0x5B16};
constexpr WidgetID kColorWidget{0x5B17};

/// The first entry of the font and colour lists: the style sets none of its own.
const char* const kNotSetEntry = "[Not Set]";

// Holds the mode that OpenStyleOptionsDialog sets. ReadChoices accepts only kEditExistingStyle, so
// a dialog whose mode was never set fills nothing and applies nothing.
class StyleOptionsMode : public CPMUnknown<IStyleOptionsMode> {
public:
    explicit StyleOptionsMode(IPMUnknown* boss) : CPMUnknown<IStyleOptionsMode>(boss) {}
    void SetMode(int32 mode) override { mode_ = mode; }
    int32 GetMode() const override { return mode_; }

private:
    int32 mode_ = kNoMode;
};
CREATE_PMINTERFACE(StyleOptionsMode, kStyleOptionsModeImpl);

// Shows the panel child whose ID is the first argument and hides the other panel children; the
// other three IDs are not used. The stored focus values are not read anywhere shown.
class DialogSwitcher : public CPMUnknown<ISelectableDialogSwitcher> {
public:
    explicit DialogSwitcher(IPMUnknown* boss) : CPMUnknown<ISelectableDialogSwitcher>(boss) {}
    void SetDialogFocusingAlgorithm(int32 focusWidget, int32 selectAll) override {
        focus_ = focusWidget;
        selectAll_ = selectAll;
    }
    void SwitchDialogPanelByID(const WidgetID& panel, const WidgetID&, const WidgetID&,
                               const WidgetID&) override {
        IPMUnknown* chosen = FindWidgetBoss(GetBoss(), panel);
        InterfacePtr<IWidgetNode> dialog(GetBoss(), UseDefaultIID());
        // When the panel is not found, nothing is shown or hidden and selected_ keeps its earlier
        // value.
        if (!chosen || !dialog) return;
        for (IPMUnknown* child : dialog->Children()) {
            InterfacePtr<IPanelControlData> isPanel(child, IID_IPANELCONTROLDATA);
            InterfacePtr<IControlView> view(child, IID_ICONTROLVIEW);
            if (isPanel && view) view->Show(child == chosen ? kTrue : kFalse);
        }
        selected_ = panel;
    }
    WidgetID GetSelectedPanel() const override { return selected_; }

private:
    WidgetID selected_;
    int32 focus_ = 0;
    int32 selectAll_ = 0;
};
CREATE_PMINTERFACE(DialogSwitcher, kDialogSwitcherImpl);

/// The name, based-on and next style handed to RedefineStyle; lives on the stack.
class StyleInfoValues : public IStyleInfo {
public:
    // The object lives on the stack, so it hands out no interfaces and reference counting does
    // nothing. The keyboard shortcut always reads as 0, and setting one is ignored.
    IPMUnknown* QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    const PMString& GetName() const override { return name; }
    void SetName(const PMString& n) override { name = n; }
    UID GetBasedOn() const override { return basedOn; }
    UID GetNextStyle() const override { return next; }
    StyleType GetStyleType() const override { return type; }
    void GetKeyboardShortcut(int32& key, int32& modifiers) const override { key = modifiers = 0; }
    void SetBasedOn(UID uid) override { basedOn = uid; }
    void SetNextStyle(UID uid) override { next = uid; }
    void SetKeyboardShortcut(int32, int32) override {}

    PMString name;
    UID basedOn;
    UID next;
    // ApplyDialogFields never sets type, so it always reports a paragraph style.
    StyleType type = kParagraphStyle;
};

// Returns an owned reference, released by forget(), or nullptr without instantiating when the
// database is null or the UID is invalid.
template <class I>
I* QueryOn(IDataBase* db, UID uid, PMIID iid) {
    return db && uid != kInvalidUID ? InstantiateAs<I>(db, uid, iid).forget() : nullptr;
}

// Returns the name as shown to the person, or an empty string when the style has no hierarchy.
PMString ShownName(IDataBase* db, UID style) {
    InterfacePtr<IStyleGroupHierarchy> h(QueryOn<IStyleGroupHierarchy>(db, style, IID_ISTYLEHIERARCHY));
    return h ? h->GetName(kTrue) : PMString();
}

/// What the dialog edits: the style, its kind and the choices its lists offer, in list order.
struct StyleChoices {
    IDataBase* db = nullptr;
    UID style;
    bool paragraph = true;
    std::vector<UID> basedOn;   ///< styles of the same kind, the style itself left out
    std::vector<UID> next;      ///< paragraph styles but the root
    std::vector<UID> families;  ///< kInvalidUID first: not set
    std::vector<UID> swatches;  ///< kInvalidUID first: not set
};

// Fails unless the dialog is editing an existing style with a target, the target is a character or
// paragraph style, and its manager and root hierarchy exist. Say the descendants are Root, Body
// and Heading and Body is being edited: basedOn becomes Root and Heading, and next becomes Body
// and Heading.
bool ReadChoices(IPMUnknown* dialog, StyleChoices& c) {
    InterfacePtr<IStyleOptionsMode> mode(dialog, IID_ISTYLEOPTIONSMODE);
    InterfacePtr<IUIDData> target(dialog, IID_IUIDDATA);
    if (!mode || mode->GetMode() != IStyleOptionsMode::kEditExistingStyle || !target) return false;
    c.db = target->GetItemDataBase();
    c.style = target->GetItem();
    InterfacePtr<IStyleInfo> info(QueryOn<IStyleInfo>(c.db, c.style, IID_ISTYLEINFO));
    if (!info || info->GetStyleType() == IStyleInfo::kOtherStyle) return false;
    c.paragraph = info->GetStyleType() == IStyleInfo::kParagraphStyle;
    InterfacePtr<IStyleGroupManager> manager(tx::QueryStyleManager(c.db, c.paragraph));
    if (!manager) return false;
    InterfacePtr<IStyleGroupHierarchy> root(
        QueryOn<IStyleGroupHierarchy>(c.db, manager->GetRootHierarchyUID(), IID_ISTYLEHIERARCHY));
    if (!root) return false;
    UIDList styles(c.db);
    root->GetDescendants(styles, IID_ISTYLEINFO);
    for (int32 i = 0; i < styles.Length(); ++i) {
        if (styles[i] != c.style) c.basedOn.push_back(styles[i]);
        // Character styles leave `next` empty, and the next-style list is never filled for them.
        if (c.paragraph && styles[i] != manager->GetRootStyleUID()) c.next.push_back(styles[i]);
    }
    // Putting kInvalidUID first makes list row 0 "[Not Set]". Chosen returns kInvalidUID for that
    // row, and SetOwn reads it as "remove the attribute".
    c.families.push_back(kInvalidUID);
    InterfacePtr<IDocFontMgr> fonts(QueryOn<IDocFontMgr>(c.db, c.db->GetRootUID(), IID_IDOCFONTMGR));
    // Without a font manager, or later without a swatch list, only the "[Not Set]" entry is
    // offered.
    for (int32 i = 0; fonts && i < fonts->GetFontFamilyCount(); ++i)
        c.families.push_back(fonts->GetNthFontFamily(i));
    c.swatches.push_back(kInvalidUID);
    InterfacePtr<ISwatchList> swatches(pagehost::swatch::QuerySwatchList(c.db));
    for (int32 i = 0; swatches && i < swatches->CountSwatches(); ++i)
        c.swatches.push_back(swatches->GetNthSwatch(i));
    return true;
}

/// The text an attribute of class `cls` holding `uid` shows: a family's or a swatch's name.
PMString UIDValueName(IDataBase* db, ClassID cls, UID uid) {
    // For a real UID, it builds a default value of the attribute class holding that UID and lets
    // the text layer render it, so names read as they do elsewhere in the text layer.
    if (uid == kInvalidUID) return PMString(kNotSetEntry, PMString::kNoTranslate);
    tx::TextAttrValue v = tx::DefaultTextValue(cls);
    v.uid = uid;
    return tx::TextValueText(v, db);
}

// Returns the first own value of that class, or nullptr when the style sets none.
const tx::TextAttrValue* OwnValue(const tx::AttrSet& own, ClassID cls) {
    for (const tx::TextAttrValue& v : own)
        if (v.cls == cls) return &v;
    return nullptr;
}

// Returns -1 when absent; FillList then leaves the list without a selection.
int32 IndexOf(const std::vector<UID>& list, UID uid) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == uid) return static_cast<int32>(i);
    return -1;
}

// Replaces every row, in `uids` order, so a row's index is its index in `uids`. Chosen relies on
// that.
void FillList(IPMUnknown* dialog, WidgetID widget, const std::vector<UID>& uids, int32 selected,
              const std::function<PMString(UID)>& name) {
    IPMUnknown* boss = FindWidgetBoss(dialog, widget);
    InterfacePtr<IStringListControlData> list(boss, IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IDropDownListController> choice(boss, IID_IDROPDOWNLISTCONTROLLER);
    if (!list || !choice) return;
    list->Clear(kFalse, kFalse);
    for (UID uid : uids) {
        PMString text = name(uid);
        text.SetTranslatable(kFalse);
        list->AddString(text, IStringListControlData::kEnd, kFalse, kFalse);
    }
    // A negative index leaves nothing selected.
    if (selected >= 0) choice->Select(selected, kFalse, kFalse);
}

/// The UID chosen in a list filled from `uids`; kInvalidUID without a choice.
UID Chosen(IPMUnknown* dialog, WidgetID widget, const std::vector<UID>& uids) {
    // A missing controller, no selection or an index past `uids` gives kInvalidUID. Row 0 of the
    // font or colour list also gives kInvalidUID, because that entry is "[Not Set]".
    InterfacePtr<IDropDownListController> choice(FindWidgetBoss(dialog, widget), IID_IDROPDOWNLISTCONTROLLER);
    const int32 index = choice ? choice->GetSelected() : -1;
    return index >= 0 && index < static_cast<int32>(uids.size()) ? uids[static_cast<size_t>(index)]
                                                                 : kInvalidUID;
}

/// Whether basing `style` on `basedOn` would make a chain that comes back to it.
bool MakesCycle(IDataBase* db, UID style, UID basedOn) {
    // Walks up the based-on chain starting at the candidate. If A is based on B and B on nothing,
    // choosing A as B's base gives at = A, then B, which equals the style, so it is a cycle. A
    // chain that ends at kInvalidUID is not a cycle.
    for (UID at = basedOn; at != kInvalidUID;) {
        if (at == style) return true;
        InterfacePtr<IStyleInfo> info(QueryOn<IStyleInfo>(db, at, IID_ISTYLEINFO));
        at = info ? info->GetBasedOn() : kInvalidUID;
    }
    return false;
}

class StyleOptionsController : public CDialogController {
public:
    using CDialogController::CDialogController;

    // Fields show only the style's own attributes, not inherited ones. An attribute the style does
    // not set shows "[Not Set]" or an empty field.
    void InitializeDialogFields(IActiveContext*) override {
        StyleChoices c;
        if (!ReadChoices(GetBoss(), c)) return;
        InterfacePtr<IStyleInfo> info(QueryOn<IStyleInfo>(c.db, c.style, IID_ISTYLEINFO));
        SetTextControlData(kNameWidget, NoTranslate(ShownName(c.db, c.style)));
        auto styleName = [&](UID uid) { return ShownName(c.db, uid); };
        FillList(GetBoss(), kBasedOnWidget, c.basedOn, IndexOf(c.basedOn, info->GetBasedOn()), styleName);
        if (c.paragraph)
            FillList(GetBoss(), kNextStyleWidget, c.next, IndexOf(c.next, info->GetNextStyle()), styleName);

        const tx::AttrSet own = tx::OwnAttributes(c.db, c.style);
        const tx::TextAttrValue* family = OwnValue(own, kTextAttrFontUIDBoss);
        // With no own family, row 0 ("[Not Set]") is selected. An own family missing from the
        // document's list gives -1, so nothing is selected.
        FillList(GetBoss(), kFontFamilyWidget, c.families, family ? IndexOf(c.families, family->uid) : 0,
                 [&](UID uid) { return UIDValueName(c.db, kTextAttrFontUIDBoss, uid); });
        const tx::TextAttrValue* color = OwnValue(own, kTextAttrColorBoss);
        FillList(GetBoss(), kColorWidget, c.swatches, color ? IndexOf(c.swatches, color->uid) : 0,
                 [&](UID uid) { return UIDValueName(c.db, kTextAttrColorBoss, uid); });
        const tx::TextAttrValue* face = OwnValue(own, kTextAttrFontStyleBoss);
        SetTextControlData(kFontStyleWidget, NoTranslate(face ? face->string : PMString()));
        SetRealField(kSizeWidget, OwnValue(own, kTextAttrPointSizeBoss));
        SetRealField(kLeadingWidget, OwnValue(own, kTextAttrLeadBoss));
    }

    // Returns the first field that fails, checked in order: name, based-on, size, leading. The
    // name must be non-empty and must not belong to another style of the same kind.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        StyleChoices c;
        if (!ReadChoices(GetBoss(), c)) return kInvalidWidgetID;
        const PMString name = GetTextControlData(kNameWidget);
        InterfacePtr<IStyleGroupManager> manager(tx::QueryStyleManager(c.db, c.paragraph));
        const UID same = manager ? manager->FindByName(name) : kInvalidUID;
        if (name.IsEmpty() || (same != kInvalidUID && same != c.style)) return kNameWidget;
        // Having no based-on choice passes, because the chain from kInvalidUID is empty.
        if (MakesCycle(c.db, c.style, Chosen(GetBoss(), kBasedOnWidget, c.basedOn))) return kBasedOnWidget;
        // An empty size or leading is accepted and means "not set". Text such as "0", "-2" or
        // "abc" returns that field.
        for (WidgetID field : {kSizeWidget, kLeadingWidget}) {
            bool16 notANumber = kFalse;
            if (!GetTextControlData(field).IsEmpty() && (GetTextValue(field, &notANumber) <= 0 || notANumber))
                return field;
        }
        return kInvalidWidgetID;
    }

    // Builds the style's whole own attribute set and passes it, with the name, based-on and next
    // style, to a single RedefineStyle call.
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        StyleChoices c;
        if (!ReadChoices(GetBoss(), c)) return;
        InterfacePtr<IStyleInfo> current(QueryOn<IStyleInfo>(c.db, c.style, IID_ISTYLEINFO));
        StyleInfoValues info;
        // The field shows the translated name; left as it was, the stored name (a key) stays.
        const PMString typed = GetTextControlData(kNameWidget);
        info.name = typed == ShownName(c.db, c.style) ? current->GetName() : typed;
        info.basedOn = Chosen(GetBoss(), kBasedOnWidget, c.basedOn);
        // When no based-on is chosen, the current base is kept rather than cleared.
        if (info.basedOn == kInvalidUID) info.basedOn = current->GetBasedOn();
        info.next = c.paragraph ? Chosen(GetBoss(), kNextStyleWidget, c.next) : kInvalidUID;

        // Starting from the current own attributes keeps those this dialog does not show. Only the
        // five edited classes are replaced or removed.
        tx::AttrSet own = tx::OwnAttributes(c.db, c.style);
        SetOwn(own, kTextAttrFontUIDBoss, Chosen(GetBoss(), kFontFamilyWidget, c.families));
        SetOwn(own, kTextAttrColorBoss, Chosen(GetBoss(), kColorWidget, c.swatches));
        SetOwnText(own, kTextAttrFontStyleBoss, GetTextControlData(kFontStyleWidget));
        SetOwnReal(own, kTextAttrPointSizeBoss, kSizeWidget);
        SetOwnReal(own, kTextAttrLeadBoss, kLeadingWidget);
        AttributeBossList list;
        // A value that NewTextAttribute cannot turn into an attribute is left out of the list.
        for (const tx::TextAttrValue& v : own) {
            InterfacePtr<IPMUnknown> attribute(tx::NewTextAttribute(v));
            if (attribute) list.ApplyAttribute(attribute.get());
        }
        InterfacePtr<ITextStyleUtils> utils(UtilsBoss::QueryUtils<ITextStyleUtils>());
        // RedefineStyle receives the database's root object as its workspace.
        InterfacePtr<IPMUnknown> workspace(c.db->Instantiate(c.db->GetRootUID(), IID_IUNKNOWN));
        if (!utils || utils->RedefineStyle(workspace.get(), c.style, &list, &info, 1) != kSuccess)
            CAlert::ErrorAlert(PMString("The style could not be changed.", PMString::kNoTranslate));
    }

private:
    static PMString NoTranslate(PMString text) {
        text.SetTranslatable(kFalse);
        return text;
    }
    // With no own value the field is cleared, and an empty field reads back as "not set".
    void SetRealField(WidgetID field, const tx::TextAttrValue* value) {
        if (value)
            SetTextValue(field, value->real);
        else
            SetTextControlData(field, PMString());
    }
    // Erases every value of the class, not only the first.
    static void Remove(tx::AttrSet& own, ClassID cls) {
        own.erase(
            std::remove_if(own.begin(), own.end(), [&](const tx::TextAttrValue& v) { return v.cls == cls; }),
            own.end());
    }
    // kInvalidUID removes the attribute without adding one; this is how "[Not Set]" clears a
    // family or colour.
    static void SetOwn(tx::AttrSet& own, ClassID cls, UID uid) {
        Remove(own, cls);
        if (uid == kInvalidUID) return;
        tx::TextAttrValue v = tx::DefaultTextValue(cls);
        v.uid = uid;
        own.push_back(v);
    }
    static void SetOwnText(tx::AttrSet& own, ClassID cls, const PMString& text) {
        Remove(own, cls);
        if (text.IsEmpty()) return;
        tx::TextAttrValue v = tx::DefaultTextValue(cls);
        v.string = text;
        own.push_back(v);
    }
    // An empty field removes the attribute; otherwise the field's number is stored.
    // ValidateDialogFields has already refused numbers that are not positive.
    void SetOwnReal(tx::AttrSet& own, ClassID cls, WidgetID field) const {
        Remove(own, cls);
        if (GetTextControlData(field).IsEmpty()) return;
        tx::TextAttrValue v = tx::DefaultTextValue(cls);
        v.real = GetTextValue(field);
        own.push_back(v);
    }
};
CREATE_PMINTERFACE(StyleOptionsController, kStyleOptionsControllerImpl);

}  // namespace

// The view resource and the panel shown are chosen by whether the style is a character or
// paragraph style. The function returns nullptr for other kinds of style, or when the session,
// application, dialog manager or any of the three dialog interfaces is missing.
IDialog* OpenStyleOptionsDialog(const UIDRef& style, bool wait) {
    InterfacePtr<IStyleInfo> info(QueryOn<IStyleInfo>(style.GetDataBase(), style.GetUID(), IID_ISTYLEINFO));
    if (!info || info->GetStyleType() == IStyleInfo::kOtherStyle) return nullptr;
    const bool character = info->GetStyleType() == IStyleInfo::kCharacterStyle;
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
    InterfacePtr<IDialogMgr> manager(app, UseDefaultIID());
    if (!manager) return nullptr;
    const RsrcSpec spec(app->GetUILocale(), kHostTextStylesPluginID, kViewRsrcType,
                        RsrcID(character ? 1300 : 1250), kTrue);
    IDialog* dialog = manager->CreateNewDialog(spec, IDialog::kMovableModal, kTrue, kTrue);
    InterfacePtr<IStyleOptionsMode> mode(dialog, IID_ISTYLEOPTIONSMODE);
    InterfacePtr<IUIDData> target(dialog, IID_IUIDDATA);
    InterfacePtr<ISelectableDialogSwitcher> switcher(dialog, IID_ISELECTABLEDIALOGSWITCHER);
    if (!mode || !target || !switcher) return nullptr;
    // Mode and target are set before Open because the controller's ReadChoices reads both and does
    // nothing without them.
    mode->SetMode(IStyleOptionsMode::kEditExistingStyle);
    target->Set(style);
    switcher->SwitchDialogPanelByID(WidgetID(character ? 0x5B09 : 0x5B08), WidgetID(0x608), WidgetID(0x607),
                                    WidgetID(0x623));
    switcher->SetDialogFocusingAlgorithm(0, 0);
    dialog->Open();
    // When `wait` is true, the call returns only after the dialog has closed.
    if (wait) dialog->WaitForDialog();
    return dialog;
}

}  // namespace pagehost::ui
