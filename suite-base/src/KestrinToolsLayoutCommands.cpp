/*
 * Carries out the display, layout and object actions by action ID. Perform sends the highlight,
 * layout-adjustment and guide actions to their own routines, which need no selection suite. The
 * other IDs need the context's selection suite, and the clipping and corner ones also a document,
 * before the suite's items reach a worker. The kHighlights table ties each highlight action to its
 * command and to the preference getter that reads its present state, so a toggle sends the negated
 * reading. The clipping workers narrow the items to first-child images through Images. The
 * multi-command workers wrap their commands in one sequence.
 */
#include "KestrinToolsLayoutCommands.h"

#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "GraphicAttrTypes.h"
#include "ICommand.h"
#include "ICompositionPrefs.h"
#include "ICornerPrefs.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IClipSettings.h"
#include "IClippingPathSuite.h"
#include "IEventUtils.h"
#include "IGraphicAttributeUtils.h"
#include "IGuide.h"
#include "IHierarchy.h"
#include "ILayoutControlData.h"
#include "ILayoutUIUtils.h"
#include "ISelectionUtils.h"
#include "ISpread.h"
#include "LayoutIDs.h"
#include "PreferenceUtils.h"
#include "SelectionIDs.h"
#include "IKestrinToolsSelectionSuite.h"
#include "ILayoutAdjustPrefs.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "UIDList.h"
#include "KestrinToolsContext.h"

namespace {

// One row per highlight action: its ID, the command boss that sets it, and a pointer to the
// ICompositionPrefs member that says whether it is on.
struct Highlight {
    uint32 action;
    ClassID command;
    bool16 (ICompositionPrefs::*flag)() const;
};
// Searched linearly by HighlightOn and ToggleHighlight; an ID missing from the table changes
// nothing.
const Highlight kHighlights[] = {
    {0x11AD9A, kHighlightSubstitutedFontsCmdBoss, &ICompositionPrefs::GetHighlightSubstitutedFonts},
    {0x11AD9B, kHighlightSubstitutedGlyphsCmdBoss, &ICompositionPrefs::GetHighlightSubstitutedGlyphs},
    {0x11AD9C, kHighlightCustomTrackingCmdBoss, &ICompositionPrefs::GetHighlightCustomTracking},
    {0x11AD9D, kHighlightHJViolationsCmdBoss, &ICompositionPrefs::GetHighlightHJViolations},
};

/// What the new guide is given: the guide kind, and the colour that a negative preference means.
constexpr int32 kGuideKind = 1;
// Used by AddGuide when the preference index is below zero: -1 becomes 6, while 3 stays 3.
constexpr int32 kDefaultGuideColour = 6;

/// The clipping operation's path (the first embedded path) and its option bits.
constexpr int32 kFirstEmbeddedPath = 0xFFFF;
// Combined in ClipToFirstPath, where kClipOptionAlways is set every time and the other bits follow
// the image's own clip settings.
constexpr int32 kClipOptionRestrictToFrame = 0x1, kClipOptionInvert = 0x2, kClipOptionInsideEdges = 0x4,
                kClipOptionAlways = 0x8;

}  // namespace

// The first three tests return before the suite is queried, so those actions run even when the
// context has no selection suite.
void KestrinToolsLayoutCommands::Perform(IActiveContext* context, ActionID action) {
    const uint32 id = action.Get();
    if (id >= 0x11AD9A && id <= 0x11AD9D) return ToggleHighlight(id);
    if (id == 0x11ADA9) return ToggleLayoutAdjustment(context);
    // 0x11ADAA passes horizontal true and 0x11ADAB passes false, giving a vertical guide.
    if (id == 0x11ADAA || id == 0x11ADAB) return AddGuide(context, id == 0x11ADAA);
    InterfacePtr<IKestrinToolsSelectionSuite> suite(KestrinToolsContext::QuerySuite(context));
    if (!suite) return;
    switch (id) {
        case 0x11ADAF:
        case 0x11ADB0: {
            // Both clip actions require a document, though only removal uses it, as the document
            // reference its clip-settings commands receive.
            IDocument* document = KestrinToolsContext::Document(context);
            if (!document) break;
            UIDList items;
            suite->GetTargetItems(items);
            if (id == 0x11ADAF)
                ClipToFirstPath(items);
            else
                RemoveClippingPaths(GetUIDRef(document), items);
            break;
        }
        case 0x11ADAD:
        case 0x11ADAE: {
            // Corners need a document to be present but never use it.
            if (!KestrinToolsContext::Document(context)) break;
            UIDList items;
            suite->GetTargetItems(items);
            SetCorners(context, items, id == 0x11ADAD);
            break;
        }
        case 0x11ADAC:
            suite->ToggleClipContentsToCell();
            break;
        case 0x11ADB2:
            suite->ConvertInlineToAnchored();
            break;
        case 0x11ADB9:
            suite->EditCharacterStyle();
            break;
        case 0x11ADBA:
            suite->EditParagraphStyle();
            break;
        // Any other ID, such as 0x11ADB1, does nothing.
        default:
            break;
    }
}

// Scans the table for the action and calls its getter through the member pointer; an action not in
// the table reads as off.
bool KestrinToolsLayoutCommands::HighlightOn(const ICompositionPrefs* prefs, uint32 action) {
    for (const Highlight& highlight : kHighlights)
        if (highlight.action == action) return (prefs->*highlight.flag)();
    return false;
}

// Reads the active workspace's composition preferences, then builds the matching row's command,
// aimed at that workspace and carrying the opposite of the current state. Each call therefore
// flips the highlight. Example: if substituted fonts are highlighted now, the command is sent with
// false.
void KestrinToolsLayoutCommands::ToggleHighlight(uint32 action) {
    InterfacePtr<ILayoutUIUtils> layout(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    IPMUnknown* workspace = layout ? layout->GetActiveWorkspace() : nullptr;
    InterfacePtr<ICompositionPrefs> prefs(workspace, UseDefaultIID());
    if (!prefs) return;
    for (const Highlight& highlight : kHighlights) {
        if (highlight.action != action) continue;
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(highlight.command));
        InterfacePtr<IUIDData> target(command, UseDefaultIID());
        InterfacePtr<IBoolData> value(command, UseDefaultIID());
        if (!command || !target || !value) return;
        target->Set(GetUIDRef(workspace));
        value->Set(!HighlightOn(prefs.get(), action));
        CmdUtils::ProcessCommand(command.get());
        return;
    }
}

// Copies every current layout-adjustment setting into the command and flips only the enabled flag,
// so the other settings stay as they were.
void KestrinToolsLayoutCommands::ToggleLayoutAdjustment(IActiveContext* context) {
    InterfacePtr<ILayoutUIUtils> layout(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    InterfacePtr<ILayoutAdjustPrefs> prefs(
        AdoptAs<ILayoutAdjustPrefs>(layout ? layout->QueryActiveObject(IID_ILAYOUTADJUSTPREFS) : nullptr));
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetLayoutAdjustPrefsCmdBoss));
    InterfacePtr<ILayoutAdjustCmdData> data(command, UseDefaultIID());
    if (!prefs || !command || !data) return;
    // The preferences read are the front document's; without a document they are the session's,
    // and the command then changes those.
    IDocument* document = KestrinToolsContext::Document(context);
    const UIDRef target = document ? GetUIDRef(document) : GetUIDRef(prefs.get());
    data->Set(target, !prefs->GetEnabled(), prefs->GetAllowGraphicsToResize(),
              prefs->GetAllowRulerGuidesToMove(), prefs->GetIgnoreRulerGuideAlignments(),
              prefs->GetIgnoreObjectAndLayerLocks(), prefs->GetKeepColumnGuides(), prefs->GetSnapZone());
    CmdUtils::ProcessCommand(command.get());
}

// The pointer's global position is read when the action runs and converted to pasteboard
// coordinates of the front view.
void KestrinToolsLayoutCommands::AddGuide(IActiveContext* context, bool horizontal) {
    InterfacePtr<ILayoutUIUtils> layout(UtilsBoss::QueryUtils<ILayoutUIUtils>());
    InterfacePtr<IEventUtils> events(UtilsBoss::QueryUtils<IEventUtils>());
    InterfacePtr<IPMUnknown> view(layout ? layout->QueryFrontView() : nullptr);
    InterfacePtr<ILayoutControlData> shown(view, UseDefaultIID());
    if (!shown) {
        // The guide goes where the pointer is in a layout window: without one there is no place.
        KestrinToolsContext::TellWhyNot("#ZK#11ADkKestrinToolsGuideNeedsWindowKey");
        return;
    }
    // Missing event utilities end the action without a message, unlike a missing view.
    if (!events) return;
    IDataBase* db = shown->GetDataBase();
    // The document comes from the root of the front view's database, not from the context.
    InterfacePtr<IDocument> document(db ? InstantiateAs<IDocument>(db, db->GetRootUID(), IID_IDOCUMENT)
                                        : nullptr);
    if (!document) return;
    const UID spread = layout->GetSpreadShown(view.get(), document.get());
    InterfacePtr<ISpread> spreadData(InstantiateAs<ISpread>(db, spread, IID_ISPREAD));
    // Asks the shown spread for the layer UID belonging to the view's active layer; with no spread
    // or no such layer nothing is added.
    const UID guideLayer =
        spreadData ? spreadData->QueryLayerUID(shown->GetActiveLayerUID(), kTrue) : kInvalidUID;
    InterfacePtr<IGuidePrefs> prefs(AdoptAs<IGuidePrefs>(QueryPreferences(IID_IGUIDEPREFS, context)));
    if (guideLayer == kInvalidUID || !prefs) return;

    const PMPoint at = layout->ViewToPasteboard(view.get(), events->GetGlobalMouseLocation());
    // A negative colour index stands for the host's default guide colour.
    const int32 colour = prefs->GetGuideColorIndex() < 0 ? kDefaultGuideColour : prefs->GetGuideColorIndex();
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kNewGuideCmdBoss));
    InterfacePtr<INewGuideCmdData> data(command, UseDefaultIID());
    if (!command || !data) return;
    // A horizontal guide takes the pointer's Y, a vertical one its X. Example: a pointer at (200,
    // 350) gives 350 for a horizontal guide and 200 for a vertical one.
    data->Set(UIDRef(db, guideLayer), horizontal ? kTrue : kFalse, horizontal ? at.Y() : at.X(), spread,
              kGuideKind, prefs->GetViewThreshold(), colour);
    CmdUtils::ProcessCommand(command.get());
}

// An item counts only when it has a child and that first child's class is exactly kImageItemBoss;
// later children are never looked at. The result shares the items' database and stays empty when
// there is none.
UIDList KestrinToolsLayoutCommands::Images(const UIDList& items) {
    IDataBase* db = items.GetDataBase();
    UIDList images(db);
    for (int32 n = 0; db && n < items.Length(); ++n) {
        InterfacePtr<IHierarchy> item(InstantiateAs<IHierarchy>(db, items[n], IID_IHIERARCHY));
        const UID child = item && item->GetChildCount() > 0 ? item->GetChildUID(0) : kInvalidUID;
        if (child != kInvalidUID && db->GetClass(child) == kImageItemBoss) images.Append(child);
    }
    return images;
}

// Needs the selection's clipping-path suite to allow a clipping path. Each image's own threshold,
// tolerance and flags then become the arguments of one SetClippingPath call.
void KestrinToolsLayoutCommands::ClipToFirstPath(const UIDList& items) {
    InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
    InterfacePtr<IClippingPathSuite> suite(
        AdoptAs<IClippingPathSuite>(selection ? selection->QuerySuite(IID_ICLIPPINGPATHSUITE) : nullptr));
    if (!suite || !suite->CanHaveClippingPath() || !suite->CanSetClippingPath()) return;
    const UIDList images = Images(items);
    IDataBase* db = images.GetDataBase();
    CmdUtils::SequenceContext sequence;
    for (int32 n = 0; n < images.Length(); ++n) {
        InterfacePtr<IClipSettings> clip(InstantiateAs<IClipSettings>(db, images[n], IID_ICLIPSETTINGS));
        if (!clip) continue;
        const IClipSettings::Values values = clip->GetValues();
        // Example: an image with invert and restrict-to-frame set gives 0x8 | 0x2 | 0x1 = 0xB.
        int32 options = kClipOptionAlways;
        if (values.invert) options |= kClipOptionInvert;
        if (values.includeInsideEdges) options |= kClipOptionInsideEdges;
        if (values.restrictToFrame) options |= kClipOptionRestrictToFrame;
        // The second threshold argument is twice the first; a threshold of 25 gives 25 and 50.
        suite->SetClippingPath(kFirstEmbeddedPath, 0, values.threshold, values.threshold * 2,
                               values.tolerance, options);
    }
}

// Each image takes two commands: one removes its clipping path, then one sets its clip type to
// kNone with -1 while keeping threshold, tolerance and flags, so only the type changes.
void KestrinToolsLayoutCommands::RemoveClippingPaths(const UIDRef& document, const UIDList& items) {
    const UIDList images = Images(items);
    IDataBase* db = images.GetDataBase();
    CmdUtils::SequenceContext sequence(PMString("#ZK#11ADkKestrinToolsTurnOffClippingKey"));
    for (int32 n = 0; n < images.Length(); ++n) {
        InterfacePtr<IClipSettings> clip(InstantiateAs<IClipSettings>(db, images[n], IID_ICLIPSETTINGS));
        // Unlike in ClipToFirstPath, an image without clip settings ends the walk instead of being
        // skipped.
        if (!clip) return;
        const IClipSettings::Values values = clip->GetValues();
        InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kRemoveClippingPathCmdBoss));
        if (!remove) return;
        remove->SetItemList(UIDList(db, images[n]));
        if (CmdUtils::ProcessCommand(remove.get()) != kSuccess) return;
        InterfacePtr<ICommand> settings(CmdUtils::CreateCommand(kClipSettingsCmdBoss));
        InterfacePtr<IClipSettingsCmdData> data(settings, UseDefaultIID());
        if (!settings || !data) return;
        data->Set(document, images[n], IClipSettings::kNone, -1, values.threshold, values.tolerance,
                  values.invert, values.includeInsideEdges, values.restrictToFrame, values.useHighResImage,
                  0);
        if (CmdUtils::ProcessCommand(settings.get()) != kSuccess) return;
    }
}

// The size comes from the workspace's corner preferences at index 0. Inside one sequence, the size
// command must succeed before the effect command is made.
void KestrinToolsLayoutCommands::SetCorners(IActiveContext* context, const UIDList& items, bool rounded) {
    InterfacePtr<ICornerPrefs> prefs(KestrinToolsContext::Workspace(context), UseDefaultIID());
    InterfacePtr<IGraphicAttributeUtils> utils(UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
    if (!prefs || !utils || prefs->GetCornerMode() == 0) return;
    const PMReal size = prefs->GetCornerSize(0);

    CmdUtils::SequenceContext sequence;
    InterfacePtr<ICommand> sizeCommand(utils->CreateCornerSizeCommand(size, &items, kTrue, kTrue));
    if (!sizeCommand || CmdUtils::ProcessCommand(sizeCommand.get()) != kSuccess) return;
    InterfacePtr<ICommand> effectCommand(
        utils->CreateCornerEffectCommand(rounded ? kRoundedCornerBoss : kNoCornerBoss, &items, kTrue, kTrue));
    if (effectCommand) CmdUtils::ProcessCommand(effectCommand.get());
}
