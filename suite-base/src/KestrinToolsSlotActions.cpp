/*
 * Handles the numbered slots of each slot family. The store maps a slot's key to an item name
 * carrying the family's tag, and each slot has an apply action whose title shows its number and
 * name. Assign names a slot, retitles its action, may offer the shortcut dialog and then writes
 * the store; Remove drops a name from the store. Apply reads a slot back and applies the named
 * style, swatch or layer to the active context, with or without the plug-in's selection suite.
 */
#include "KestrinToolsSlotActions.h"

#include <algorithm>
#include <vector>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IActionManager.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "ICommand.h"
#include "IControlView.h"
#include "IDataBase.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "IDocument.h"
#include "IHierarchy.h"
#include "ISpreadLayer.h"
#include "IKestrinToolsAction2String.h"
#include "IKestrinToolsSelectionSuite.h"
#include "IObjectStylesSuite.h"
#include "IPanelControlData.h"
#include "IPanelMgr.h"
#include "ISession.h"
#include "IShortcutSetList.h"
#include "IShowDialogUtils.h"
#include "ISubject.h"
#include "ITextAttributes.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "KestrinToolsContext.h"
#include "KestrinToolsStyleRoutines.h"
#include "KestrinToolsLayerCommands.h"
#include "KestrinToolsNewSetZeploDialogController.h"
#include "KestrinToolsShortcutDialogController.h"
#include "KestrinToolsSlotFamily.h"
#include "LayoutIDs.h"
#include "PlugIn.h"
#include "ResourceDialog.h"
#include "SelectionIDs.h"
#include "TextIDs.h"

namespace {

PMString NotTranslated(const char* text) { return PMString(text, PMString::kNoTranslate); }

// The slot's stored name, without the tag; empty when the slot lacks the family's tag.
PMString TaggedName(IKestrinToolsAction2String* store, const KestrinToolsSlotFamily& family, int32 slot) {
    // The tag may sit anywhere in the value; kKestrinTagLength characters are then cut from the
    // end, which leaves the bare name only when the tag ends the value.
    PMString value = store->Get(family.Key(slot));
    if (!value.Contains(NotTranslated(family.tag))) return PMString();
    value.Truncate(kKestrinTagLength);
    value.SetTranslatable(kFalse);
    return value;
}

}  // namespace

PMString KestrinToolsSlotActions::ApplyTitle(const KestrinToolsSlotFamily& family, int32 slot,
                                             const PMString& name) {
    PMString title = NotTranslated(family.applyPrefix);
    // Slot numbers are one-based and padded to two digits: slot 0 gives the prefix, then 01: and
    // the name; slot 9 gives 10: and the name.
    if (slot + 1 < 10) title.Append(NotTranslated("0"));
    title.AppendNumber(slot + 1);
    title.Append(NotTranslated(": "));
    title.Append(name);
    title.SetTranslatable(kFalse);
    return title;
}

void KestrinToolsSlotActions::ResetOtherTitle(IActionManager* actions, const KestrinToolsSlotFamily& family,
                                              int32 slot, const PMString& name) {
    // Each other slot's title is searched for the name from the family's cut length on. The first
    // one holding it is cut back to that many leading characters, and no other title changes.
    const int32 cut = family.CutLength();
    for (int32 other = 0; other < kKestrinSlotCount; ++other) {
        const ActionID action = family.ApplyAction(other);
        if (other == slot || !actions->IsValidAction(action)) continue;
        const PMString title = KestrinToolsContext::Translated(actions->GetActionName(action));
        if (!title.Contains(name, cut)) continue;
        PMString cutTitle = title.Substring(0, cut);
        cutTitle.SetTranslatable(kFalse);
        actions->SetActionName(action, cutTitle);
        return;
    }
}

bool KestrinToolsSlotActions::OfferShortcut(ActionID action) {
    InterfacePtr<IShortcutSetList> sets(KestrinToolsNewSetZeploDialogController::QuerySetList());
    if (!sets) return false;
    // The dialog switches sets while the person looks at them; unless a shortcut was applied,
    // the set that was current stays current.
    const PMString setName = sets->GetCurrentSetName();
    const int32 setKind = sets->GetCurrentSetKind();

    IDialog* dialog = CreateResourceDialog(PlugInSession(), kKestrinToolsPlugInID,
                                           kKestrinShortcutDialogRsrcID, IDialog::kMovableModal, kTrue);
    InterfacePtr<IActionIDData> edited(dialog, UseDefaultIID());
    // Held across the close, after which the host lets go of the dialog.
    InterfacePtr<IIntData> outcome(dialog, UseDefaultIID());
    // A dialog that was not created, or one lacking either data interface, offers nothing and
    // counts as cancelled.
    if (!edited || !outcome) return false;
    edited->Set(action);
    // Preset to 0, so a close that writes no other outcome reads as cancelled.
    outcome->Set(kKestrinShortcutDialogCancelled);
    dialog->Open();
    dialog->WaitForDialog();

    const int32 result = outcome->Get();
    // Outcomes 0 and 1 restore the saved set. The return is true for 1 and 2, so Don't Apply still
    // lets Assign write the slot.
    if (result < kKestrinShortcutDialogApplied) sets->SetCurrentSet(setName, setKind);
    return result != kKestrinShortcutDialogCancelled;
}

void KestrinToolsSlotActions::Assign(const KestrinToolsSlotFamily& family, int32 slot, IPMUnknown* widget,
                                     IKestrinToolsAction2String* store) {
    const PMString given = KestrinToolsContext::RowName(family, widget);
    // An empty row name or a missing store leaves the slot untouched.
    if (given.IsEmpty() || !store) return;
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    if (!actions) return;

    const PMString name = KestrinToolsContext::Translated(given);
    const ActionID apply = family.ApplyAction(slot);
    if (family.firstKey == kKestrinSwatchSlotKey) {
        // A swatch's title is translated as a whole, as its name came from the host.
        actions->SetActionName(apply, KestrinToolsContext::Translated(ApplyTitle(family, slot, given)));
    } else {
        actions->SetActionName(apply, ApplyTitle(family, slot, name));
    }
    // Clears this name from the first other slot title that holds it, so two apply actions do not
    // show the same name.
    ResetOtherTitle(actions.get(), family, slot, name);

    InterfacePtr<IShowDialogUtils> showDialog(UtilsBoss::QueryUtils<IShowDialogUtils>());
    // Offered only while the show-dialog value is non-zero. A cancelled dialog returns here before
    // the store is touched, with the titles already set above.
    if (showDialog && showDialog->GetShowDialog(kKestrinShortcutDialogShowKey) != 0 && !OfferShortcut(apply))
        return;

    const PMString value = KestrinToolsContext::Tagged(name, family.tag);
    // The slot's old value goes first, then the same tagged value under any other key, so the name
    // ends up in this slot only.
    store->Remove(family.Key(slot));
    store->RemoveByValue(value);
    store->Set(family.Key(slot), value);
}

void KestrinToolsSlotActions::Remove(const KestrinToolsSlotFamily& family, IPMUnknown* widget,
                                     IKestrinToolsAction2String* store) {
    const PMString given = KestrinToolsContext::RowName(family, widget);
    if (given.IsEmpty() || !store) return;
    // Slots keep the translated name; a name that translates differently was stored in that
    // form, so both forms are looked for.
    const PMString translated = KestrinToolsContext::Translated(given);
    // A style is first removed in translated form and other families in the form given. The other
    // form is tried only if the count shows nothing was removed and the two forms differ.
    const int32 before = store->GetCount();
    store->RemoveByValue(KestrinToolsContext::Tagged(family.IsStyle() ? translated : given, family.tag));
    if (store->GetCount() == before && translated != given)
        store->RemoveByValue(KestrinToolsContext::Tagged(family.IsStyle() ? given : translated, family.tag));
}

void KestrinToolsSlotActions::SendActionsChanged() {
    InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
    if (!panels) return;
    // The panel is found by widget ID, then the widget inside it within the search depth. The
    // change is broadcast on that widget's subject to its observers.
    InterfacePtr<IPanelControlData> panel(panels->QueryPanelByWidgetID(kZeploPanelWidgetID));
    if (!panel) return;
    InterfacePtr<ISubject> subject(panel->FindWidget(kZeploPanelWidgetID, kZeploPanelWidgetSearchDepth),
                                   UseDefaultIID());
    if (subject) subject->Change(kZeploActionsChangedMessage, kZeploActionsChangedProtocol);
}

void KestrinToolsSlotActions::Apply(IActiveContext* context, const KestrinToolsSlotFamily& family, int32 slot,
                                    IKestrinToolsAction2String* store) {
    if (!store) return;
    // A value without the tag is used whole, and one with it loses the tag length from its end;
    // even an empty value goes on to ApplyLayer, whose lookup decides.
    if (family.firstKey == kKestrinLayerSlotKey) {
        // A layer slot's value is used with or without its tag.
        PMString name = store->Get(family.Key(slot));
        if (name.Contains(NotTranslated(family.tag))) name.Truncate(kKestrinTagLength);
        ApplyLayer(context, name);
        return;
    }
    const PMString name = TaggedName(store, family, slot);
    // Empty means an empty slot or a value without this family's tag, and nothing is applied.
    if (name.IsEmpty()) return;
    // A slot outlives what it names: an item the document no longer has (deleted, renamed) is
    // applied nowhere, and the person is told so.
    const UIDRef item = KestrinToolsContext::Find(family, context, name);
    if (item.IsNull()) {
        KestrinToolsContext::TellWhyNot("#ZK#11ADkKestrinToolsSlotItemMissingKey",
                                        KestrinToolsContext::Translated(name));
        return;
    }
    InterfacePtr<IKestrinToolsSelectionSuite> suite(KestrinToolsContext::QuerySuite(context));
    const auto kind = static_cast<IKestrinToolsSelectionSuite::StyleType>(family.styleType);
    // Without the suite only styles are applied, through host commands; a swatch slot then does
    // nothing.
    if (!suite) {
        if (family.IsStyle()) ApplyStyleWithoutSuite(context, kind, item, name);
        return;
    }
    // Styles go to the suite by kind and name, swatches by the found item's UIDRef.
    if (family.IsStyle())
        suite->ApplyStyle(kind, name);
    else
        suite->ApplySwatch(item);
}

void KestrinToolsSlotActions::ApplyStyleWithoutSuite(IActiveContext* context,
                                                     IKestrinToolsSelectionSuite::StyleType kind,
                                                     const UIDRef& style, const PMString& name) {
    IWorkspace* workspace = KestrinToolsContext::Workspace(context);
    if (!workspace || !context->GetContextSelection()) return;
    switch (kind) {
        case IKestrinToolsSelectionSuite::kCharacterStyle:
        case IKestrinToolsSelectionSuite::kParagraphStyle: {
            // With no text selected the style becomes the one new text takes.
            InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kApplyStyleToDefaultsCmdBoss));
            InterfacePtr<IApplyStyleDefaultsData> data(command, UseDefaultIID());
            if (!command || !data) return;
            // The command targets the workspace's defaults, with the character or paragraph strand
            // chosen from the kind and the found style's UID.
            command->SetItemList(UIDList(::GetUIDRef(workspace)));
            data->Set(kind == IKestrinToolsSelectionSuite::kCharacterStyle ? kCharAttrStrandBoss
                                                                           : kParaAttrStrandBoss,
                      style.GetUID(), nullptr);
            CmdUtils::ProcessCommand(command.get());
            return;
        }
        case IKestrinToolsSelectionSuite::kObjectStyle: {
            InterfacePtr<IObjectStylesSuite> styles(AdoptAs<IObjectStylesSuite>(
                KestrinToolsContext::QuerySelectionInterface(context, IID_IOBJECTSTYLESSUITE)));
            // Applied only when the suite reports an index of zero or more for the name.
            if (styles && styles->GetObjectStyleIndexByName(name) >= 0)
                styles->ApplyObjectStyle(name, 0, 0, 0, 0);
            return;
        }
        default:
            // Table and cell styles go through the selection's table-style and cell-style suites.
            KestrinToolsStyleRoutines::ApplyTableOrCellStyle(context, kind, name);
            return;
    }
}

void KestrinToolsSlotActions::ApplyLayer(IActiveContext* context, const PMString& name) {
    IDocument* document = KestrinToolsContext::Document(context);
    const UIDRef target = KestrinToolsContext::Find(kKestrinLayerFamily, context, name);
    // Find runs before this check; a missing document stops here with no message, a missing layer
    // with one.
    if (!document) return;
    if (target.IsNull()) {
        KestrinToolsContext::TellWhyNot("#ZK#11ADkKestrinToolsSlotItemMissingKey", name);
        return;
    }
    InterfacePtr<IKestrinToolsSelectionSuite> suite(KestrinToolsContext::QuerySuite(context));
    if (!suite) {
        // Without the suite the layer becomes the active layer and no items move.
        KestrinToolsLayerCommands::SetActiveLayer(document, target);
        return;
    }
    // The selected items go to the layer from each layer they lie on, in one step.
    UIDList items;
    suite->GetTargetItems(items);
    IDataBase* db = target.GetDataBase();
    std::vector<UID> from;
    // Example: items on layers A, A and B with target C give from = A, B, so two moves run, and
    // items already on C add nothing. The first item whose parent is not a spread layer ends the
    // scan.
    for (int32 n = 0; n < items.Length(); ++n) {
        InterfacePtr<IHierarchy> item(InstantiateAs<IHierarchy>(db, items[n], IID_IHIERARCHY));
        InterfacePtr<ISpreadLayer> spreadLayer(
            item ? InstantiateAs<ISpreadLayer>(db, item->GetParentUID(), IID_ISPREADLAYER) : nullptr);
        if (!spreadLayer) break;
        const UID layer = spreadLayer->GetDocLayerUID();
        if (layer != target.GetUID() && std::find(from.begin(), from.end(), layer) == from.end())
            from.push_back(layer);
    }
    if (from.empty()) return;
    CmdUtils::SequenceContext sequence;
    for (const UID layer : from)
        if (KestrinToolsLayerCommands::MoveSelection(UIDRef(db, layer), target) != kSuccess) return;
}
