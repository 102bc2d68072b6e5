/*
 * Carries out the selection suite's operations on the page items that the layout target on the
 * suite's own boss gives through its standard filter. Each public operation first gets those items
 * through TargetItems, then hands them to a static worker. Swatches go to a fill or stroke
 * rendering command, and character and paragraph styles go to the story behind each text frame.
 * Inline holders go to the inline-to-anchored command. Table, cell and object styles go instead
 * through routines or suites reached from the session's active context. The text-style and
 * anchoring workers open a command sequence and stop at the first failing step.
 */
#include "KestrinToolsLayoutCSB.h"

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "IFillStrokeActivity.h"
#include "IFrameSettings.h"
#include "IGraphicAttributeUtils.h"
#include "IHierarchy.h"
#include "IMultiColumnTextFrame.h"
#include "ITextModelCmds.h"
#include "ITextUtils.h"
#include "KestrinToolsStyleRoutines.h"
#include "LayoutIDs.h"
#include "ILayoutTarget.h"
#include "IObjectStylesSuite.h"
#include "ISession.h"
#include "KestrinToolsContext.h"
#include "PlugIn.h"
#include "SelectionIDs.h"
#include "InterfacePtr.h"
#include "SwatchIDs.h"

namespace {

/// The anchored position that the conversion gives (custom) and the command's further value.
constexpr int32 kCustomAnchoredPosition = 1;
// Set as the command's integer data in ConvertToAnchored; the value is passed on as it stands.
constexpr int32 kInlineToAnchoredOptions = 0x100;
/// The frame kinds of text frames (horizontal and vertical text).
constexpr int32 kTextFrameKind = 4, kVerticalTextFrameKind = 5;

}  // namespace

// Without the layout target on this boss the list is empty, and the text-style and anchoring
// workers return at once on an empty list.
UIDList KestrinToolsLayoutCSB::TargetItems() const {
    InterfacePtr<ILayoutTarget> target(this, UseDefaultIID());
    return target ? target->GetUIDList(ILayoutTarget::kStandardFilter) : UIDList();
}

// Builds the whole list only to count it; true for one item or more.
bool16 KestrinToolsLayoutCSB::CanGetTargetItems() const { return TargetItems().Length() > 0; }

void KestrinToolsLayoutCSB::GetTargetItems(UIDList& items) const { items = TargetItems(); }

// Only the UID of `swatch` goes on; its database part is not used.
void KestrinToolsLayoutCSB::ApplySwatch(UIDRef swatch) { ApplySwatchTo(TargetItems(), swatch.GetUID()); }

// Dispatches on the style kind. Text styles are looked up by name in the active workspace, and
// table and cell styles go to the style routines with the active context. Object styles go to the
// selection's object-style suite. Any other kind does nothing.
void KestrinToolsLayoutCSB::ApplyStyle(StyleType kind, PMString name) {
    if (kind == kCharacterStyle || kind == kParagraphStyle) {
        const UID style = KestrinToolsStyleRoutines::StyleInActiveWorkspace(kind, name);
        // A name the workspace lacks gives kInvalidUID, and nothing is applied.
        if (style != kInvalidUID) ApplyTextStyleTo(TargetItems(), style, kind);
        return;
    }
    // A missing session gives a null context, which is passed on to the routines as it is.
    ISession* session = PlugInSession();
    if (kind == kTableStyle || kind == kCellStyle) {
        KestrinToolsStyleRoutines::ApplyTableOrCellStyle(session ? session->GetActiveContext() : nullptr,
                                                         kind, name);
        return;
    }
    if (kind != kObjectStyle) return;
    InterfacePtr<IObjectStylesSuite> styles(
        AdoptAs<IObjectStylesSuite>(KestrinToolsContext::QuerySelectionInterface(
            session ? session->GetActiveContext() : nullptr, IID_IOBJECTSTYLESSUITE)));
    // A name the document no longer has applies nothing.
    if (!styles || styles->GetObjectStyleIndexByName(name) < 0) return;
    styles->ApplyObjectStyle(name, 0, 0, 0, 0);
}

// Walks the items in order inside one command sequence. For each text frame, the frame utilities
// give its first text container (index 0). Its story then builds an apply-style command over the
// frame's text start and span. Example: a frame showing characters 120 to 159 of a story gives
// start 120 and span 40.
void KestrinToolsLayoutCSB::ApplyTextStyleTo(const UIDList& items, UID style, StyleType kind) {
    IDataBase* db = items.GetDataBase();
    InterfacePtr<ITextFrameUtils> frames(UtilsBoss::QueryUtils<ITextFrameUtils>());
    if (!db || !frames || items.Length() == 0) return;
    // The strand class is derived once from the kind and used for every frame.
    const ClassID strand = KestrinToolsStyleRoutines::StrandOf(kind);
    CmdUtils::SequenceContext sequence;
    for (int32 n = 0; n < items.Length(); ++n) {
        // An item without frame-kind data stops the whole walk, while an item of another kind is
        // only skipped.
        InterfacePtr<IIntData> frameKind(InstantiateAs<IIntData>(db, items[n], IID_IFRAMEKIND));
        if (!frameKind) return;
        // Only kinds 4 and 5 are styled; every other kind passes by.
        if (frameKind->Get() != kTextFrameKind && frameKind->Get() != kVerticalTextFrameKind) continue;
        const UID container = frames->GetTextFrameUID(UIDRef(db, items[n]), 0);
        InterfacePtr<IMultiColumnTextFrame> frame(
            InstantiateAs<IMultiColumnTextFrame>(db, container, IID_IMULTICOLUMNTEXTFRAME));
        InterfacePtr<ITextModelCmds> commands(
            frame ? InstantiateAs<ITextModelCmds>(db, frame->GetTextModelUID(), IID_ITEXTMODELCMDS)
                  : nullptr);
        // A non-null commands means frame was found, which the calls on frame in the next
        // statement depend on.
        if (!commands) return;
        InterfacePtr<ICommand> command(
            commands->ApplyStyleCmd(frame->GetTextStart(), frame->GetTextSpan(), style, strand, kTrue, 0, 0));
        if (!command || CmdUtils::ProcessCommand(command.get()) != kSuccess) return;
    }
}

void KestrinToolsLayoutCSB::ConvertInlineToAnchored() { ConvertToAnchored(TargetItems()); }

// The fill/stroke activity picks the attribute. Fill wins when both report active, and stroke is
// used only when fill is not active. With neither, no command is made.
void KestrinToolsLayoutCSB::ApplySwatchTo(const UIDList& items, UID swatch) {
    InterfacePtr<IFillStrokeActivity> activity(UtilsBoss::QueryUtils<IFillStrokeActivity>());
    InterfacePtr<IGraphicAttributeUtils> utils(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
    if (!activity || !utils) return;
    ClassID attribute = kInvalidClass;
    if (activity->IsFillActive())
        attribute = kFillSwatchAttrBoss;
    else if (activity->IsStrokeActive())
        attribute = kStrokeSwatchAttrBoss;
    if (attribute == kInvalidClass) return;
    InterfacePtr<ICommand> command(utils->CreateRenderingCommand(attribute, swatch, &items, kTrue, kTrue));
    if (command) CmdUtils::ProcessCommand(command.get());
}

// For each item, its hierarchy parent is the holder to convert. A fresh inline-to-anchored command
// is built per item with the custom position and the option value, and run with that holder as its
// only item.
void KestrinToolsLayoutCSB::ConvertToAnchored(const UIDList& items) {
    IDataBase* db = items.GetDataBase();
    if (!db || items.Length() == 0) return;
    // The named sequence gives the undo step the label held by this string key.
    CmdUtils::SequenceContext sequence(PMString("#ZK#11ADkKestrinToolsInlineToAnchorKey"));
    for (int32 n = 0; n < items.Length(); ++n) {
        InterfacePtr<IHierarchy> item(InstantiateAs<IHierarchy>(db, items[n], IID_IHIERARCHY));
        const UID holder = item ? item->GetParentUID() : kInvalidUID;
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kInlineToAnchoredCmdBoss));
        InterfacePtr<IAnchoredSettings> position(command, UseDefaultIID());
        InterfacePtr<IIntData> options(command, UseDefaultIID());
        // Tested after all three queries, so one check covers a missing holder and a command
        // lacking its data interfaces.
        if (holder == kInvalidUID || !command || !position || !options) return;
        command->SetItemList(UIDList(db, holder));
        position->SetAnchoredPosition(kCustomAnchoredPosition);
        options->Set(kInlineToAnchoredOptions);
        if (CmdUtils::ProcessCommand(command.get()) != kSuccess) return;
    }
}
