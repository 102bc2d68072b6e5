/*
 * Style and table-attribute helpers shared by the table and text suites and the slot actions.
 * Styles are found by name through the style group managers of the active context's workspace.
 * Text styles reach cells through one apply-style command per cell's text. Table and cell styles
 * go through the selection's own style suites. The clip flag is read as the cells' common
 * attribute and written back as an override.
 */
#include "KestrinToolsStyleRoutines.h"

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "ISession.h"
#include "IStyleGroupManager.h"
#include "IStyleSuites.h"
#include "ITableAttrAccessor.h"
#include "ITableAttrModifier.h"
#include "ITableAttributes.h"
#include "ITableModel.h"
#include "ITableParts.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "KestrinToolsContext.h"
#include "PlugIn.h"
#include "SelectionIDs.h"
#include "TableIDs.h"
#include "TableStyleIDs.h"
#include "TextIDs.h"

namespace KestrinToolsStyleRoutines {

using Suite = IKestrinToolsSelectionSuite;

ClassID StrandOf(StyleType kind) {
    // Any kind other than character, including object, table and cell, maps to the paragraph
    // strand.
    return kind == Suite::kCharacterStyle ? kCharAttrStrandBoss : kParaAttrStrandBoss;
}

UID StyleInActiveWorkspace(StyleType kind, const PMString& name) {
    if (kind != Suite::kCharacterStyle && kind != Suite::kParagraphStyle) return kInvalidUID;
    ISession* session = PlugInSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    // Styles apply to what is selected: no selection manager, no style.
    if (!context || !context->GetContextSelection()) return kInvalidUID;
    // Character styles come from the character style group manager and paragraph styles from the
    // paragraph one; the name lookup yields kInvalidUID when the name is absent.
    InterfacePtr<IStyleGroupManager> styles(
        KestrinToolsContext::Workspace(context),
        kind == Suite::kCharacterStyle ? IID_ICHARSTYLEGROUPMANAGER : IID_IPARASTYLEGROUPMANAGER);
    return styles ? styles->FindByName(name) : kInvalidUID;
}

void ApplyTextStyleToCells(ITableModel* model, const GridArea& area, UID style, StyleType kind) {
    InterfacePtr<ITableTextContainer> texts(model, UseDefaultIID());
    if (!texts) return;
    const ClassID strand = StrandOf(kind);
    CmdUtils::SequenceContext sequence;
    for (TableCellIterator cell(model); !cell.IsDone(); ++cell) {
        // Cells outside the area are skipped; a cell that overlaps the area only in part still
        // counts.
        if (!area.Intersects(cell.Area())) continue;
        InterfacePtr<ITextModel> text(texts->QueryTextModel(*cell));
        InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
        if (!commands) return;
        // Styles the cell's whole text span, from its text start, on the strand for the kind.
        InterfacePtr<ICommand> command(commands->ApplyStyleCmd(
            texts->GetTextStart(*cell), texts->GetTextSpan(*cell), style, strand, kTrue, 0, 0));
        if (!command || CmdUtils::ProcessCommand(command.get()) != kSuccess) return;
    }
}

void ApplyTableOrCellStyle(IActiveContext* context, StyleType kind, const PMString& name) {
    if (kind != Suite::kTableStyle && kind != Suite::kCellStyle) return;
    IWorkspace* workspace = KestrinToolsContext::Workspace(context);
    InterfacePtr<IStyleGroupManager> styles(
        workspace, kind == Suite::kTableStyle ? IID_ITABLESTYLEGROUPMANAGER : IID_ICELLSTYLEGROUPMANAGER);
    const UID uid = styles ? styles->FindByName(name) : kInvalidUID;
    if (uid == kInvalidUID) return;
    // Pairs the found UID with the workspace's database, where the style lives.
    const UIDRef style(GetDataBase(workspace), uid);
    if (kind == Suite::kTableStyle) {
        InterfacePtr<ITableStyleSuite> suite(AdoptAs<ITableStyleSuite>(
            KestrinToolsContext::QuerySelectionInterface(context, IID_ITABLESTYLESUITE)));
        if (suite) suite->ApplyTableStyle(style, 0, 0);
    } else {
        InterfacePtr<ICellStyleSuite> suite(AdoptAs<ICellStyleSuite>(
            KestrinToolsContext::QuerySelectionInterface(context, IID_ICELLSTYLESUITE)));
        if (suite) suite->ApplyCellStyle(style, 0);
    }
}

bool16 ClipsContents(ITableModel* model, const GridArea& area) {
    InterfacePtr<ITableAttrModifier> modifier(model, UseDefaultIID());
    // The accessor is reached through the modifier, so a model without a modifier reads as false.
    InterfacePtr<ITableAttrAccessor> accessor(modifier, UseDefaultIID());
    InterfacePtr<ITableAttrBoolean> clip(AdoptAs<ITableAttrBoolean>(
        accessor ? accessor->QueryCellAttributeCommon(area, kCellAttrClipContentsBoss, IID_ITABLEATTRBOOLEAN)
                 : nullptr));
    return clip ? clip->Get() : kFalse;
}

void ToggleClipContents(ITableModel* model, const GridArea& area) {
    InterfacePtr<ITableAttrModifier> modifier(model, UseDefaultIID());
    InterfacePtr<ITableAttrBoolean> clip(
        AdoptAs<ITableAttrBoolean>(::CreateObject(kCellAttrClipContentsBoss, IID_ITABLEATTRBOOLEAN)));
    if (!modifier || !clip) return;
    // Mixed cells read as false, so the toggle sets them all to true; cells that are all true
    // become false.
    clip->Set(ClipsContents(model, area) ? kFalse : kTrue);
    AttributeBossList attributes;
    attributes.ApplyAttribute(clip.get());
    modifier->ApplyOverrides(area, &attributes);
}

}  // namespace KestrinToolsStyleRoutines
