/*
 * Suite for text selections. Its operations read the selected range and text model from the text
 * target on the suite's boss, then build and process text model commands for swatches and styles.
 * It opens the host's style options dialog for the style at the selection start. When the
 * selection lies in a table, it acts on the clip setting of the enclosing cells through the shared
 * routines.
 */
#include "KestrinToolsTextCSB.h"

#include <memory>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IAttributeStrand.h"
#include "IDataBase.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ISelectableDialogSwitcher.h"
#include "IStyleInfo.h"
#include "IStyleOptionsMode.h"
#include "ITableModel.h"
#include "ITableParts.h"
#include "ITableTarget.h"
#include "KestrinToolsStyleRoutines.h"
#include "TableIDs.h"
#include "RsrcSpec.h"
#include "ICommand.h"
#include "ISession.h"
#include "IStyleGroupManager.h"
#include "ITextAttrValues.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextTarget.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "KestrinToolsContext.h"
#include "PlugIn.h"
#include "ResourceDialog.h"
#include "SelectionIDs.h"
#include "TextIDs.h"

namespace {

/// The host's style options dialog: its views and panels for characters and paragraphs, and the
/// widgets that list, hold and title its panels.
constexpr RsrcID kCharacterOptionsRsrcID{1300}, kParagraphOptionsRsrcID{1250};
constexpr WidgetID kCharacterOptionsPanel{0x5B09}, kParagraphOptionsPanel{0x5B08};
constexpr WidgetID kPanelListWidget{0x608}, kPanelHolderWidget{0x607}, kPanelTitleWidget{0x623};

}  // namespace

ITextModel* KestrinToolsTextCSB::QuerySelectedText(int32& start, int32& length) const {
    InterfacePtr<ITextTarget> target(this, UseDefaultIID());
    // A target without a text selection yields null and leaves start and length untouched, which
    // is why callers zero them first.
    if (!target || !target->HasTextSelection()) return nullptr;
    const RangeData range = target->GetRange();
    start = range.Start();
    length = range.Length();
    return target->QueryTextModel();
}

void KestrinToolsTextCSB::ApplySwatch(UIDRef swatch) {
    int32 start = 0, length = 0;
    InterfacePtr<ITextModel> text(QuerySelectedText(start, length));
    InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
    // Only the swatch's UID goes into the text colour attribute.
    InterfacePtr<ITextAttrUID> colour(CreateObject2<ITextAttrUID>(kTextAttrColorBoss));
    if (!commands || !colour) return;
    colour->Set(swatch.GetUID());
    // The list must outlive the command, which keeps only a shared reference to it.
    auto attributes = std::make_shared<AttributeBossList>();
    attributes->ApplyAttribute(colour.get());
    // Applied on the character strand over the selection's start and length.
    InterfacePtr<ICommand> command(commands->ApplyCmd(start, length, attributes, kCharAttrStrandBoss));
    InterfacePtr<IBoolData> flag(command, UseDefaultIID());
    if (!command) return;
    // The command's boolean data is set when present; a command without it is still processed.
    if (flag) flag->Set(kTrue);
    CmdUtils::ProcessCommand(command.get());
}

void KestrinToolsTextCSB::ApplyStyle(StyleType kind, PMString name) {
    // The style is looked up before the selection, so a missing style skips the text query;
    // object, table and cell kinds always get kInvalidUID here.
    const UID style = KestrinToolsStyleRoutines::StyleInActiveWorkspace(kind, name);
    if (style == kInvalidUID) return;
    int32 start = 0, length = 0;
    InterfacePtr<ITextModel> text(QuerySelectedText(start, length));
    InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
    if (!commands) return;
    InterfacePtr<ICommand> command(commands->ApplyStyleCmd(
        start, length, style, KestrinToolsStyleRoutines::StrandOf(kind), kTrue, 0, 0));
    if (command) CmdUtils::ProcessCommand(command.get());
}

int32 KestrinToolsTextCSB::EditStyle(StyleType kind) const {
    int32 start = 0, length = 0;
    InterfacePtr<ITextModel> text(QuerySelectedText(start, length));
    InterfacePtr<IAttributeStrand> runs(AdoptAs<IAttributeStrand>(
        text ? text->QueryStrand(KestrinToolsStyleRoutines::StrandOf(kind), IID_IATTRIBUTESTRAND) : nullptr));
    IDataBase* db = GetDataBase(text.get());
    if (!runs || !db) return kFailure;
    // Takes the style in force at the selection's start, so a selection that spans several styles
    // edits only that one.
    const UID style = runs->GetStyleUID(start);
    // The UID is checked against the database before instantiation, so a stale or deleted style
    // gives kFailure instead of an object.
    if (style == kInvalidUID || !db->IsValidUID(style) || db->GetClass(style) == kInvalidClass)
        return kFailure;
    InterfacePtr<IStyleInfo> info(InstantiateAs<IStyleInfo>(db, style, IID_ISTYLEINFO));
    if (!info) return kFailure;

    const bool character = kind == kCharacterStyle;
    // The dialog is built from the resources of the host's text styles plug-in, as the character
    // or paragraph variant by kind.
    IDialog* dialog = CreateResourceDialog(PlugInSession(), kHostTextStylesPluginID,
                                           character ? kCharacterOptionsRsrcID : kParagraphOptionsRsrcID,
                                           IDialog::kMovableModal, kTrue);
    InterfacePtr<IStyleOptionsMode> mode(dialog, UseDefaultIID());
    InterfacePtr<IUIDData> target(dialog, UseDefaultIID());
    InterfacePtr<ISelectableDialogSwitcher> switcher(dialog, UseDefaultIID());
    if (!mode || !target || !switcher) return kFailure;
    // Edit-existing mode with this style as target makes the dialog change that style instead of
    // creating one.
    mode->SetMode(IStyleOptionsMode::kEditExistingStyle);
    target->Set(UIDRef(db, style));
    switcher->SwitchDialogPanelByID(character ? kCharacterOptionsPanel : kParagraphOptionsPanel,
                                    kPanelListWidget, kPanelHolderWidget, kPanelTitleWidget);
    switcher->SetDialogFocusingAlgorithm(0, 0);
    dialog->Open();
    dialog->WaitForDialog();
    // Returns kSuccess once the modal dialog closes, whether it was confirmed or cancelled.
    return kSuccess;
}

ITableModel* KestrinToolsTextCSB::QueryCellOfText(GridArea& area) const {
    InterfacePtr<ITableTextSelection> inTable(this, UseDefaultIID());
    if (!inTable || !inTable->IsTextSelectionInTable()) return nullptr;
    int32 start = 0, length = 0;
    InterfacePtr<ITextModel> text(QuerySelectedText(start, length));
    InterfacePtr<ITableUtils> tables(UtilsBoss::QueryUtils<ITableUtils>());
    if (!text || !tables) return nullptr;
    area = inTable->GetCellArea();
    // The table is found from the text model at the selection start; the area comes from the
    // in-table text selection.
    return tables->QueryTableModel(text.get(), start);
}

void KestrinToolsTextCSB::ToggleClipContentsToCell() {
    GridArea area;
    InterfacePtr<ITableModel> table(QueryCellOfText(area));
    if (table) KestrinToolsStyleRoutines::ToggleClipContents(table.get(), area);
}

bool16 KestrinToolsTextCSB::IsClipContentsToCell() const {
    GridArea area;
    InterfacePtr<ITableModel> table(QueryCellOfText(area));
    // Outside a table the answer is false, without reading any cell.
    return table ? KestrinToolsStyleRoutines::ClipsContents(table.get(), area) : kFalse;
}
