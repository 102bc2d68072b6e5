/*
 * Suite for table selections. Each operation first reads the table model and the selected cell
 * range from the table target on the suite's own boss. It then hands them to the shared style
 * routines or applies a cell attribute override.
 */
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
#include "KestrinToolsStyleRoutines.h"
#include "TableIDs.h"

ITableModel* KestrinToolsTableCSB::QuerySelectedCells(GridArea& area) const {
    InterfacePtr<ITableTarget> target(this, UseDefaultIID());
    if (!target) return nullptr;
    // The area is written before the model is queried; callers adopt the returned model.
    area = target->GetRange();
    return target->QueryModel();
}

void KestrinToolsTableCSB::ApplySwatch(UIDRef swatch) {
    GridArea area;
    InterfacePtr<ITableModel> model(QuerySelectedCells(area));
    InterfacePtr<ITableAttrModifier> modifier(model, UseDefaultIID());
    InterfacePtr<ITableAttrUID> fill(
        AdoptAs<ITableAttrUID>(::CreateObject(kCellAttrFillColorBoss, IID_ITABLEATTRUID)));
    // Without a table selection the model and its modifier are null, so nothing is applied.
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
    // Text styles are looked up by name in the active workspace and applied into each cell's text;
    // an unknown name does nothing.
    if (kind == kCharacterStyle || kind == kParagraphStyle) {
        const UID style = KestrinToolsStyleRoutines::StyleInActiveWorkspace(kind, name);
        if (style != kInvalidUID)
            KestrinToolsStyleRoutines::ApplyTextStyleToCells(model.get(), area, style, kind);
        return;
    }
    ISession* session = PlugInSession();
    // Other kinds go to the shared routine with the session's active context, and that routine
    // ignores object styles.
    KestrinToolsStyleRoutines::ApplyTableOrCellStyle(session ? session->GetActiveContext() : nullptr, kind,
                                                     name);
}

void KestrinToolsTableCSB::ToggleClipContentsToCell() {
    GridArea area;
    InterfacePtr<ITableModel> model(QuerySelectedCells(area));
    // A null model is passed through; the routine then finds no modifier and changes nothing.
    KestrinToolsStyleRoutines::ToggleClipContents(model.get(), area);
}

bool16 KestrinToolsTableCSB::IsClipContentsToCell() const {
    GridArea area;
    InterfacePtr<ITableModel> model(QuerySelectedCells(area));
    return KestrinToolsStyleRoutines::ClipsContents(model.get(), area);
}
