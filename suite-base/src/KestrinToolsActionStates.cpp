/*
 * Computes the enabled state, checked state and titles of Kestrin Tools' actions before a menu
 * shows. Update reads the front document, the selection suite and its clip answer once into a
 * Context. UpdateOne then tries each entry against its rules in a fixed order, and only the first
 * matching rule sets anything. Slot titles compare the name a slot holds with what the front
 * document or workspace can find.
 */
#include "KestrinToolsActionStates.h"

#include "ActionDefs.h"
#include "IActionStateList.h"
#include "IActiveContext.h"
#include "ICompositionPrefs.h"
#include "IDocument.h"
#include "IKestrinToolsAction2String.h"
#include "IKestrinToolsSelectionSuite.h"
#include "ILayerList.h"
#include "ILayoutAdjustPrefs.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "KestrinToolsContext.h"
#include "KestrinToolsLayoutCommands.h"
#include "KestrinToolsSlotFamily.h"

namespace {

bool InRange(uint32 id, uint32 first, uint32 last) { return id >= first && id <= last; }

// The rules below that need these read them once per list.
struct Context {
    IActiveContext* active;
    IDocument* document;
    bool hasSuite;
    bool clips;
};

void TitleAssignItem(const KestrinToolsSlotFamily& family, const Context& context, IActionStateList* list,
                     int32 n, int32 slot, IKestrinToolsAction2String* store) {
    // The stored value is name plus tag. SlotName strips the tag and translates, and present means
    // an object of that name is found.
    const PMString value = store->Get(family.Key(slot));
    const PMString name = KestrinToolsContext::SlotName(value, family.tag);
    const bool present = !KestrinToolsContext::Find(family, context.active, name).IsNull();
    list->SetNthActionName(n, KestrinToolsActionStates::AssignTitle(slot, value, family.tag, present));
    list->SetNthActionState(n, kEnabledAction);
}

/// An apply item whose slot names something the front document does not have (deleted or
/// renamed since) reads " (missing)" after its title, as the assign items do; the mark goes when
/// the document has it again.
void MarkMissingApplyItem(const KestrinToolsSlotFamily& family, const Context& context,
                          IActionStateList* list, int32 n, int32 slot, IKestrinToolsAction2String* store) {
    if (!store || !context.document) return;
    InterfacePtr<ILayerList> layers(context.document, UseDefaultIID());
    // A layer slot can only be judged with the document's layer list; without it the title stays
    // as the host gave it.
    if (family.firstKey == kKestrinLayerSlotKey && !layers) return;
    const PMString value = store->Get(family.Key(slot));
    // An empty slot is never marked.
    if (value.IsEmpty()) return;
    const bool present =
        !KestrinToolsContext::Find(family, context.active, KestrinToolsContext::SlotName(value, family.tag))
             .IsNull();
    PMString missing("#ZK#11ADkKestrinToolsMissingItemKey");
    missing.Translate();
    const PMString title = KestrinToolsContext::Translated(list->GetNthActionName(n));
    // Detects an existing mark by comparing the title's tail with the translated mark. For
    // example, a 13-character title and a 10-character mark give cut 3, and the title is marked
    // when its characters from index 3 on equal the mark. A title shorter than the mark gives a
    // negative cut and counts as unmarked.
    const int32 cut = title.CharCount() - missing.CharCount();
    const bool marked = cut >= 0 && title.Substring(cut) == missing;
    // Nothing changes when the title already agrees: present and unmarked, or missing and marked.
    if (present == !marked) return;
    // A marked title whose object is found again drops the tail, and an unmarked title whose
    // object is gone gets the mark appended.
    PMString shown = marked ? title.Substring(0, cut) : title;
    if (!marked) shown.Append(missing);
    // Not translatable, so the host shows the composed title as it stands.
    shown.SetTranslatable(kFalse);
    list->SetNthActionName(n, shown);
}

bool NeedsDocument(uint32 id) {
    return id == 0x11AD82 || InRange(id, 0x11AD9E, 0x11ADA6) || id == 0x11ADAA || id == 0x11ADAB ||
           InRange(id, 0x11ADAD, 0x11ADB0) || id == 0x11ADB2;
}

void UpdateOne(const Context& context, IActionStateList* list, int32 n, IPMUnknown* widget,
               IKestrinToolsAction2String* store) {
    const uint32 id = list->GetNthAction(n).Get();
    int32 slot = 0;
    if (const KestrinToolsSlotFamily* applied = KestrinToolsFamilyOfApply(ActionID(id), slot)) {
        // Apply items are always enabled; only their title can change.
        list->SetNthActionState(n, kEnabledAction);
        MarkMissingApplyItem(*applied, context, list, n, slot, store);
    } else if (KestrinToolsIsAssignAction(ActionID(id))) {
        const KestrinToolsSlotFamily* family = KestrinToolsFamilyOfAssign(ActionID(id), widget, slot);
        // With no family for this row or no store, the host's title and state stay.
        if (!family || !store) return;
        // Without a document's layer list the layer items keep the host's title and state.
        InterfacePtr<ILayerList> layers(context.document, UseDefaultIID());
        if (family == &kKestrinLayerFamily && !layers) return;
        TitleAssignItem(*family, context, list, n, slot, store);
    } else if (const KestrinToolsSlotFamily* removed = KestrinToolsFamilyOfRemove(ActionID(id), widget)) {
        // Remove items are enabled only when a slot of the row's own kind holds the row's item.
        // The host enables every entry before asking, so a row in no slot is disabled here.
        const PMString name = KestrinToolsContext::RowName(*removed, widget);
        const bool assigned = !name.IsEmpty() && KestrinToolsActionStates::IsAssigned(*removed, store, name);
        list->SetNthActionState(n, assigned ? kEnabledAction : kDisabled_Unselected);
    } else if (InRange(id, 0x11AD9A, 0x11AD9D)) {
        InterfacePtr<ICompositionPrefs> prefs(KestrinToolsContext::Workspace(context.active),
                                              UseDefaultIID());
        if (prefs)
            list->SetNthActionState(n, KestrinToolsLayoutCommands::HighlightOn(prefs.get(), id)
                                           ? kEnabledAndChecked
                                           : kEnabledAction);
    } else if (id == 0x11ADA9) {
        InterfacePtr<ILayoutAdjustPrefs> prefs(KestrinToolsContext::Workspace(context.active),
                                               UseDefaultIID());
        if (prefs) list->SetNthActionState(n, prefs->GetEnabled() ? kEnabledAndChecked : kEnabledAction);
    } else if (id == 0x11ADA7 || id == 0x11ADA8) {
        // Needs both a front document and a selection suite.
        list->SetNthActionState(n,
                                context.document && context.hasSuite ? kEnabledAction : kDisabled_Unselected);
    } else if (id == 0x11ADAC) {
        // Disabled without a suite, checked when the suite reports clipping, and plain enabled
        // otherwise.
        list->SetNthActionState(n, !context.hasSuite ? kDisabled_Unselected
                                   : context.clips   ? kEnabledAndChecked
                                                     : kEnabledAction);
    } else if (NeedsDocument(id)) {
        // The last rule, reached only by actions that no earlier branch claimed.
        list->SetNthActionState(n, context.document ? kEnabledAction : kDisabled_Unselected);
    }
}

}  // namespace

void KestrinToolsActionStates::Update(IActiveContext* active, IActionStateList* list, IPMUnknown* widget,
                                      IKestrinToolsAction2String* store) {
    if (!list) return;
    // QuerySuite hands over a counted reference, which this InterfacePtr takes and releases.
    InterfacePtr<IKestrinToolsSelectionSuite> suite(KestrinToolsContext::QuerySuite(active));
    const Context context{active, KestrinToolsContext::Document(active), suite != nullptr,
                          suite && suite->IsClipContentsToCell()};
    for (int32 n = 0; n < list->Length(); ++n) UpdateOne(context, list, n, widget, store);
}

PMString KestrinToolsActionStates::AssignTitle(int32 slot, const PMString& value, const char* tag,
                                               bool present) {
    PMString title;
    // Slots count from 0 but titles from 1, so slot 2 is titled "3: " followed by the name.
    title.AppendNumber(slot + 1);
    title.Append(PMString(": ", PMString::kNoTranslate));
    if (!value.IsEmpty()) {
        title.Append(KestrinToolsContext::SlotName(value, tag));
        if (!present) {
            PMString missing("#ZK#11ADkKestrinToolsMissingItemKey");
            missing.Translate();
            title.Append(missing);
        }
    }
    title.SetTranslatable(kFalse);
    return title;
}

bool KestrinToolsActionStates::IsAssigned(const KestrinToolsSlotFamily& family,
                                          IKestrinToolsAction2String* store, const PMString& name) {
    if (!store) return false;
    // The host may give a row name as an untranslated key while a slot stores the translated name.
    // Both tagged forms are therefore compared with each of the family's kKestrinSlotCount slots.
    const PMString translated = KestrinToolsContext::Translated(name);
    const PMString given = KestrinToolsContext::Tagged(name, family.tag);
    const PMString stored = KestrinToolsContext::Tagged(translated, family.tag);
    for (int32 slot = 0; slot < kKestrinSlotCount; ++slot) {
        const PMString value = store->Get(family.Key(slot));
        if (value == given || value == stored) return true;
    }
    return false;
}
