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
#include "IGraphicAttributeUtils.h"
#include "IKestrinToolsSelectionSuite.h"
#include "ILayoutAdjustPrefs.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "UIDList.h"
#include "KestrinToolsContext.h"

namespace {

struct Highlight {
    uint32 action;
    ClassID command;
    bool16 (ICompositionPrefs::*flag)() const;
};
const Highlight kHighlights[] = {
    {0x11AD9A, kHighlightSubstitutedFontsCmdBoss, &ICompositionPrefs::GetHighlightSubstitutedFonts},
    {0x11AD9B, kHighlightSubstitutedGlyphsCmdBoss, &ICompositionPrefs::GetHighlightSubstitutedGlyphs},
    {0x11AD9C, kHighlightCustomTrackingCmdBoss, &ICompositionPrefs::GetHighlightCustomTracking},
    {0x11AD9D, kHighlightHJViolationsCmdBoss, &ICompositionPrefs::GetHighlightHJViolations},
};

}  // namespace

void KestrinToolsLayoutCommands::Perform(IActiveContext* context, ActionID action) {
    const uint32 id = action.Get();
    if (id >= 0x11AD9A && id <= 0x11AD9D) return ToggleHighlight(context, id);
    if (id == 0x11ADA9) return ToggleLayoutAdjustment(context);
    // Guides at the mouse (0x11ADAA, 0x11ADAB) need a layout view and clipping paths (0x11ADAF,
    // 0x11ADB0) images' clip settings, neither of which this host has yet.
    InterfacePtr<IKestrinToolsSelectionSuite> suite(KestrinToolsContext::QuerySuite(context));
    if (!suite) return;
    switch (id) {
        case 0x11ADAD:
        case 0x11ADAE: {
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
        default:
            break;
    }
}

bool KestrinToolsLayoutCommands::HighlightOn(const ICompositionPrefs* prefs, uint32 action) {
    for (const Highlight& highlight : kHighlights)
        if (highlight.action == action) return (prefs->*highlight.flag)();
    return false;
}

void KestrinToolsLayoutCommands::ToggleHighlight(IActiveContext* context, uint32 action) {
    IWorkspace* workspace = KestrinToolsContext::Workspace(context);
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

void KestrinToolsLayoutCommands::ToggleLayoutAdjustment(IActiveContext* context) {
    IWorkspace* workspace = KestrinToolsContext::Workspace(context);
    InterfacePtr<ILayoutAdjustPrefs> prefs(workspace, UseDefaultIID());
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetLayoutAdjustPrefsCmdBoss));
    InterfacePtr<ILayoutAdjustCmdData> data(command, UseDefaultIID());
    if (!prefs || !command || !data) return;
    // The preferences read are the front document's; without a document they are the session's,
    // and the command then changes those.
    IDocument* document = KestrinToolsContext::Document(context);
    const UIDRef target = document ? GetUIDRef(document) : GetUIDRef(workspace);
    data->Set(target, !prefs->GetEnabled(), prefs->GetAllowGraphicsToResize(),
              prefs->GetAllowRulerGuidesToMove(), prefs->GetIgnoreRulerGuideAlignments(),
              prefs->GetIgnoreObjectAndLayerLocks(), prefs->GetKeepColumnGuides(), prefs->GetSnapZone());
    CmdUtils::ProcessCommand(command.get());
}

void KestrinToolsLayoutCommands::SetCorners(IActiveContext* context, const UIDList& items, bool rounded) {
    InterfacePtr<ICornerPrefs> prefs(KestrinToolsContext::Workspace(context), UseDefaultIID());
    InterfacePtr<IGraphicAttributeUtils> utils(
        static_cast<IGraphicAttributeUtils*>(UtilsBoss::QueryUtils(IID_IGRAPHICATTRIBUTEUTILS)));
    if (!prefs || !utils || prefs->GetCornerMode() == 0) return;
    const PMReal size = prefs->GetCornerSize(0);

    CmdUtils::SequenceContext sequence;
    InterfacePtr<ICommand> sizeCommand(utils->CreateCornerSizeCommand(size, &items, kTrue, kTrue));
    if (!sizeCommand || CmdUtils::ProcessCommand(sizeCommand.get()) != kSuccess) return;
    InterfacePtr<ICommand> effectCommand(
        utils->CreateCornerEffectCommand(rounded ? kRoundedCornerBoss : kNoCornerBoss, &items, kTrue, kTrue));
    if (effectCommand) CmdUtils::ProcessCommand(effectCommand.get());
}
