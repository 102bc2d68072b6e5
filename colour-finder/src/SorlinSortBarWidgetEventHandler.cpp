/*
 * Turns a click on a sort bar into a new sort key. LButtonUp finds the bar's tree through TreeOf
 * and counts the listed swatches into groups (Count). It then asks NextKey for the key of the
 * clicked area, stores that key in the bar's integer data, re-sorts the list and redraws both the
 * bar and the rows. The counts are gathered again at every click, so skipped keys follow the
 * list's current contents.
 */
#include "SorlinSortBarWidgetEventHandler.h"

#include "DataInterfaces.h"
#include "IColorData.h"
#include "IControlView.h"
#include "IDocument.h"
#include "IEvent.h"
#include "IInkType.h"
#include "ILayoutUIUtils.h"
#include "IPanelControlData.h"
#include "ISorlinSwatchList.h"
#include "ISorlinSwatchUtils.h"
#include "ITreeViewMgr.h"
#include "InterfacePtr.h"
#include "SorlinDrawing.h"
#include "SorlinHost.h"
#include "SorlinID.h"

namespace SorlinSortBar {

WidgetID TreeOf(const WidgetID& bar) {
    return bar == kSorlinSourceSortBarWidgetID ? kSorlinSourceTreeWidgetID : kSorlinReplacementTreeWidgetID;
}

}  // namespace SorlinSortBar

namespace {

// Each area test subtracts this tolerance, so a click that falls on an edge, even after rounding,
// counts in the area to the right of it.
constexpr double kEpsilon = 1e-8;

/// The database the click counts in: the front document's, else the active workspace's.
IDataBase* CountingDataBase() {
    InterfacePtr<ILayoutUIUtils> layout = SorlinHost::Utils<ILayoutUIUtils>();
    if (!layout) return nullptr;
    if (IDocument* front = layout->GetFrontDocument()) return ::GetDataBase(front);
    IPMUnknown* workspace = layout->GetActiveWorkspace();
    return workspace ? ::GetDataBase(workspace) : nullptr;
}

// Swatches used in graphics are counted in exactly one of the two usage fields. Unused swatches
// count in neither, and without the usage utilities both usage counts stay 0. Ink type 0 counts as
// process and 1 as spot. Colour spaces 5, 6 and 7 count as RGB, CMYK and Lab.
SorlinSortBarWidgetEventHandler::Counts Count(const ISorlinSwatchList* list, IDataBase* db) {
    SorlinSortBarWidgetEventHandler::Counts counts;
    InterfacePtr<ISorlinSwatchUtils> usage = SorlinHost::Utils<ISorlinSwatchUtils>();
    for (int32 n = 0; n < list->Length(); ++n) {
        const UID uid = list->GetNth(n);
        const UIDRef ref(db, uid);
        if (usage && usage->IsUsedInGraphics(ref)) {
            if (usage->IsUsedInGraphicsAndElsewhere(ref))
                ++counts.graphicsAndElsewhere;
            else
                ++counts.graphicsOnly;
        }
        if (InterfacePtr<IInkType> ink = SorlinHost::Object<IInkType>(db, uid)) {
            if (ink->GetInkType() == 0) ++counts.process;
            if (ink->GetInkType() == 1) ++counts.spot;
        }
        if (InterfacePtr<IColorData> color = SorlinHost::Object<IColorData>(db, uid)) {
            if (color->GetColorSpace() == 5) ++counts.rgb;
            if (color->GetColorSpace() == 6) ++counts.cmyk;
            if (color->GetColorSpace() == 7) ++counts.lab;
        }
    }
    return counts;
}

}  // namespace

// Areas are tested from the rightmost column leftwards, so each test only needs that area's left
// edge. A click on the current column steps to its next key whose group is non-empty, and a click
// on another column starts at that column's first non-empty key. The last key of each column is
// always reachable. For example, with current 9, cmyk 0 and lab 3, a click on the mode column
// gives 11, the next click gives 12, and the one after that starts again from 9.
int32 SorlinSortBarWidgetEventHandler::NextKey(PMReal x, const PMRect& bounds, int32 current,
                                               const Counts& c) {
    const double at = x.GetValue(), left = bounds.Left().GetValue(), right = bounds.Right().GetValue();
    const double h = bounds.Height().GetValue();
    if (at >= right - h - kEpsilon) {
        if (current == 9 && c.cmyk > 0) return 10;
        if ((current == 9 || current == 10) && c.lab > 0) return 11;
        if (current == 9 || current == 10 || current == 11) return 12;
        return c.rgb > 0 ? 9 : c.cmyk > 0 ? 10 : c.lab > 0 ? 11 : 12;
    }
    if (at >= right - 2 * h - kEpsilon) {
        // From 6, key 7 is skipped when no swatch is process. From 8, the return below restarts
        // the column.
        if (current == 6) return c.process > 0 ? 7 : 8;
        if (current == 7) return 8;
        return c.spot > 0 ? 6 : c.process > 0 ? 7 : 8;
    }
    if (at >= right - 3 * h - kEpsilon) {
        if (current == 3) return c.graphicsAndElsewhere > 0 ? 4 : 5;
        if (current == 4) return 5;
        return c.graphicsOnly > 0 ? 3 : c.graphicsAndElsewhere > 0 ? 4 : 5;
    }
    // The name area begins after the natural-order square of width h+5, and clicks there toggle
    // between 1 and 2. Anything further left selects 0.
    if (at >= left + h + 5 - kEpsilon) return current == 1 ? 2 : 1;
    return 0;
}

bool16 SorlinSortBarWidgetEventHandler::LButtonUp(IEvent* event) {
    InterfacePtr<IControlView> bar(this, UseDefaultIID());
    InterfacePtr<IIntData> key(this, UseDefaultIID());
    if (!event || !bar || !key) return kFalse;
    InterfacePtr<IPanelControlData> panel(SorlinDrawing::QueryDialogPanel(this));
    IControlView* tree = panel ? panel->FindWidget(SorlinSortBar::TreeOf(bar->GetWidgetID())) : nullptr;
    InterfacePtr<ISorlinSwatchList> list(tree, UseDefaultIID());
    IDataBase* db = CountingDataBase();
    if (!list || !db) return kFalse;
    // The click's x is measured against the bar's box, whose height gives the column width h.
    const int32 next = NextKey(event->GlobalWhere().X(), bar->GetBBox(), key->Get(), Count(list.get(), db));
    key->Set(next);
    // The list is sorted by name first. SortBy is stable, so among swatches of equal rank under
    // the chosen key, that name order survives.
    list->SortBy(ISorlinSwatchList::kSortNameDescending);
    list->SortBy(next);
    // Invalidate lets the bar repaint its new highlight, and ChangeRoot rebuilds the rows from the
    // reordered list.
    bar->Invalidate();
    InterfacePtr<ITreeViewMgr> rows(tree, UseDefaultIID());
    if (rows) rows->ChangeRoot();
    return kFalse;
}
