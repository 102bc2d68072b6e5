#include "KestrinToolsTableCSB.h"

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "ICommand.h"
#include "ITableAttrAccessor.h"
#include "ITableAttrModifier.h"
#include "ITableAttributes.h"
#include "ITableModel.h"
#include "ITableParts.h"
#include "ITableTarget.h"
#include "ITextModelCmds.h"
#include "IActiveContext.h"
#include "IDataBase.h"
#include "ISession.h"
#include "IStyleGroupManager.h"
#include "IStyleSuites.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "KestrinToolsContext.h"
#include "PlugIn.h"
#include "SelectionIDs.h"
#include "TableStyleIDs.h"
#include "KestrinToolsTextCSB.h"
#include "TableIDs.h"

ITableModel* KestrinToolsTableCSB::QuerySelectedCells(GridArea& area) const {
    InterfacePtr<ITableTarget> target(this, UseDefaultIID());
    if (!target) return nullptr;
    area = target->GetRange();
    return target->QueryModel();
}

void KestrinToolsTableCSB::ApplySwatch(UIDRef swatch) {
    GridArea area;
    InterfacePtr<ITableModel> model(QuerySelectedCells(area));
    InterfacePtr<ITableAttrModifier> modifier(model, UseDefaultIID());
    InterfacePtr<ITableAttrUID> fill(
        static_cast<ITableAttrUID*>(::CreateObject(kCellAttrFillColorBoss, IID_ITABLEATTRUID)));
    if (!modifier || !fill) return;
    fill->Set(swatch.GetUID());
    AttributeBossList attributes;
    attributes.ApplyAttribute(fill.get());
    modifier->ApplyOverrides(area, &attributes);
}

void KestrinToolsTableCSB::ApplyStyle(StyleType kind, PMString name) {
    GridArea area;
    InterfacePtr<ITableModel> model(QuerySelectedCells(area));
    if (!model) return;
    if (kind == kCharacterStyle || kind == kParagraphStyle) {
        const UID style = KestrinToolsTextCSB::StyleInActiveWorkspace(kind, name);
        if (style != kInvalidUID) ApplyTextStyleToCells(model.get(), area, style, kind);
        return;
    }
    ISession* session = PlugInSession();
    ApplyTableOrCellStyle(session ? session->GetActiveContext() : nullptr, kind, name);
}

void KestrinToolsTableCSB::ApplyTableOrCellStyle(IActiveContext* context, StyleType kind,
                                                 const PMString& name) {
    if (kind != kTableStyle && kind != kCellStyle) return;
    IWorkspace* workspace = KestrinToolsContext::Workspace(context);
    InterfacePtr<IStyleGroupManager> styles(
        workspace, kind == kTableStyle ? IID_ITABLESTYLEGROUPMANAGER : IID_ICELLSTYLEGROUPMANAGER);
    const UID uid = styles ? styles->FindByName(name) : kInvalidUID;
    if (uid == kInvalidUID) return;
    const UIDRef style(GetDataBase(workspace), uid);
    if (kind == kTableStyle) {
        InterfacePtr<ITableStyleSuite> suite(AdoptAs<ITableStyleSuite>(
            KestrinToolsContext::QuerySelectionInterface(context, IID_ITABLESTYLESUITE)));
        if (suite) suite->ApplyTableStyle(style, 0, 0);
    } else {
        InterfacePtr<ICellStyleSuite> suite(AdoptAs<ICellStyleSuite>(
            KestrinToolsContext::QuerySelectionInterface(context, IID_ICELLSTYLESUITE)));
        if (suite) suite->ApplyCellStyle(style, 0);
    }
}

void KestrinToolsTableCSB::ToggleClipContentsToCell() {
    GridArea area;
    InterfacePtr<ITableModel> model(QuerySelectedCells(area));
    ToggleClipContents(model.get(), area);
}

bool16 KestrinToolsTableCSB::IsClipContentsToCell() const {
    GridArea area;
    InterfacePtr<ITableModel> model(QuerySelectedCells(area));
    return ClipsContents(model.get(), area);
}

bool16 KestrinToolsTableCSB::ClipsContents(ITableModel* model, const GridArea& area) {
    InterfacePtr<ITableAttrModifier> modifier(model, UseDefaultIID());
    InterfacePtr<ITableAttrAccessor> accessor(modifier, UseDefaultIID());
    InterfacePtr<ITableAttrBoolean> clip(AdoptAs<ITableAttrBoolean>(
        accessor ? accessor->QueryCellAttributeCommon(area, kCellAttrClipContentsBoss, IID_ITABLEATTRBOOLEAN)
                 : nullptr));
    return clip ? clip->Get() : kFalse;
}

void KestrinToolsTableCSB::ToggleClipContents(ITableModel* model, const GridArea& area) {
    InterfacePtr<ITableAttrModifier> modifier(model, UseDefaultIID());
    InterfacePtr<ITableAttrBoolean> clip(
        static_cast<ITableAttrBoolean*>(::CreateObject(kCellAttrClipContentsBoss, IID_ITABLEATTRBOOLEAN)));
    if (!modifier || !clip) return;
    clip->Set(ClipsContents(model, area) ? kFalse : kTrue);
    AttributeBossList attributes;
    attributes.ApplyAttribute(clip.get());
    modifier->ApplyOverrides(area, &attributes);
}

void KestrinToolsTableCSB::ApplyTextStyleToCells(ITableModel* model, const GridArea& area, UID style,
                                                 StyleType kind) {
    InterfacePtr<ITableTextContainer> texts(model, UseDefaultIID());
    if (!texts) return;
    const ClassID strand = KestrinToolsTextCSB::StrandOf(kind);
    CmdUtils::SequenceContext sequence;
    for (TableCellIterator cell(model); !cell.IsDone(); ++cell) {
        if (!area.Intersects(cell.Area())) continue;
        InterfacePtr<ITextModel> text(texts->QueryTextModel(*cell));
        InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
        if (!commands) return;
        InterfacePtr<ICommand> command(commands->ApplyStyleCmd(
            texts->GetTextStart(*cell), texts->GetTextSpan(*cell), style, strand, kTrue, 0, 0));
        if (!command || CmdUtils::ProcessCommand(command.get()) != kSuccess) return;
    }
}
