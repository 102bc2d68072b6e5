#include "SorlinSwatchList.h"

#include <algorithm>
#include <vector>

#include "IActiveContext.h"
#include "IColorData.h"
#include "IControlView.h"
#include "IInkType.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "ISorlinPanelUtils.h"
#include "ISorlinSwatchUtils.h"
#include "ISwatchList.h"
#include "ISwatchUtils.h"
#include "ITextControlData.h"
#include "IWidgetParent.h"
#include "IWorkspace.h"
#include "PlugIn.h"
#include "SorlinHost.h"
#include "SorlinID.h"

namespace {

using SorlinSwatchFilter::Facts;

bool HostUsed(const ISwatchUtils* swatches, IDataBase* db, UID uid) {
    return swatches->IsUsed(db, uid, kTrue) != kFalse;
}

PMString UpperName(const ISwatchUtils* swatches, IDataBase* db, UID uid) {
    PMString name = swatches->GetSwatchName(db, uid);
    name.ToUpper();
    name.SetTranslatable(kFalse);
    return name;
}

/// The database of the session's active context's workspace; comparisons look their facts up
/// there.
IDataBase* ContextDataBase() {
    ISession* session = PlugInSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    IWorkspace* workspace = context ? context->GetContextWorkspace() : nullptr;
    return workspace ? ::GetDataBase(workspace) : nullptr;
}

}  // namespace

namespace SorlinSwatchSort {

Facts FactsOf(IDataBase* db, UID uid, int32 key) {
    Facts facts;
    if (key >= 1 && key <= 5) {
        InterfacePtr<ISorlinSwatchUtils> utils = SorlinHost::Utils<ISorlinSwatchUtils>();
        const UIDRef ref(db, uid);
        if (utils) {
            facts.used = utils->IsUsed(ref) != kFalse;
            facts.inGraphics = utils->IsUsedInGraphics(ref) != kFalse;
            facts.inContent = utils->IsUsedInContent(ref) != kFalse;
        }
    } else if (key >= 6 && key <= 8) {
        InterfacePtr<IInkType> ink = SorlinHost::Object<IInkType>(db, uid);
        facts.hasInkType = ink != nullptr;
        if (ink) facts.inkType = ink->GetInkType();
    } else if (key >= 9 && key <= 12) {
        InterfacePtr<IColorData> color = SorlinHost::Object<IColorData>(db, uid);
        facts.hasColor = color != nullptr;
        if (color) facts.space = color->GetColorSpace();
    }
    return facts;
}

bool GoesFirst(IDataBase* db, int32 key, bool sourceList, UID left, UID right) {
    if (!db) return false;
    if (key == 1 || key == 2) {
        if (sourceList) {
            const bool leftUsed = FactsOf(db, left, key).used, rightUsed = FactsOf(db, right, key).used;
            if (leftUsed != rightUsed) return leftUsed;
        }
        InterfacePtr<ISwatchUtils> swatches = SorlinHost::Utils<ISwatchUtils>();
        if (!swatches) return false;
        const PMString a = swatches->GetSwatchName(db, left), b = swatches->GetSwatchName(db, right);
        return key == 1 ? a < b : a > b;
    }
    return SorlinSwatchFilter::Rank(key, FactsOf(db, left, key)) >
           SorlinSwatchFilter::Rank(key, FactsOf(db, right, key));
}

}  // namespace SorlinSwatchSort

SorlinSwatchList::SorlinSwatchList(IPMUnknown* boss)
    : CPMUnknown<ISorlinSwatchList>(boss), list_(::GetDataBase(boss)) {}

WidgetID SorlinSwatchList::OwnWidgetID() const {
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    return view ? view->GetWidgetID() : kInvalidWidgetID;
}

bool SorlinSwatchList::IsSource() const { return OwnWidgetID() == kSorlinSourceTreeWidgetID; }

void SorlinSwatchList::AppendUnlistedColors(IDataBase* db, const ISwatchList* swatches) {
    InterfacePtr<ISwatchUtils> utils = SorlinHost::Utils<ISwatchUtils>();
    if (!utils) return;
    // The in-list test first: it settles every named swatch, most of the colours, at once.
    for (int32 n = 0; n < swatches->CountColors(); ++n) {
        const UID uid = swatches->GetNthColor(n);
        if (!utils->IsInSwatchList(db, uid) && !utils->IsExcluded(db, uid) && HostUsed(utils.get(), db, uid))
            list_.Append(uid);
    }
}

void SorlinSwatchList::BuildList() {
    InterfacePtr<ISwatchList> swatches = SorlinHost::ActiveSwatchList();
    IDataBase* db = swatches ? ::GetDataBase(swatches.get()) : nullptr;
    if (!db) return;
    list_.Clear();
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    InterfacePtr<ISwatchUtils> utils = SorlinHost::Utils<ISwatchUtils>();
    if (!view || !utils) return;
    if (view->GetWidgetID() == kSorlinSourceTreeWidgetID) {
        // The used swatches first, then the others, each in swatch-list order: one walk asks
        // each swatch once, where a walk for each group would ask every swatch twice.
        InterfacePtr<ISorlinSwatchUtils> usage = SorlinHost::Utils<ISorlinSwatchUtils>();
        std::vector<UID> unused;
        for (int32 n = 0; n < swatches->CountSwatches(); ++n) {
            const UID uid = swatches->GetNthSwatch(n);
            if (!HostUsed(utils.get(), db, uid)) continue;
            if (usage && usage->IsUsed(UIDRef(db, uid)))
                list_.Append(uid);
            else
                unused.push_back(uid);
        }
        for (const UID uid : unused) list_.Append(uid);
    } else {
        for (int32 n = 0; n < swatches->CountSwatches(); ++n) list_.Append(swatches->GetNthSwatch(n));
    }
    AppendUnlistedColors(db, swatches.get());
}

void SorlinSwatchList::ApplyFilter() {
    InterfacePtr<IWidgetParent> parent(this, UseDefaultIID());
    InterfacePtr<ISorlinPanelUtils> panelUtils = SorlinHost::Utils<ISorlinPanelUtils>();
    IPMUnknown* dialog = panelUtils ? panelUtils->GetDialogRef(parent.get()) : nullptr;
    InterfacePtr<IPanelControlData> panel(dialog, UseDefaultIID());
    if (!panel) return;
    InterfacePtr<ISwatchList> swatches = SorlinHost::ActiveSwatchList();
    IDataBase* db = swatches ? ::GetDataBase(swatches.get()) : nullptr;
    InterfacePtr<ISwatchUtils> utils = SorlinHost::Utils<ISwatchUtils>();
    if (!db || !utils) return;
    list_.Clear();
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    if (!view) return;
    const bool source = view->GetWidgetID() == kSorlinSourceTreeWidgetID;
    InterfacePtr<ITextControlData> box(
        panel->FindWidget(source ? kSorlinSourceFindBoxWidgetID : kSorlinReplacementFindBoxWidgetID),
        UseDefaultIID());
    if (!box) return;
    PMString text = box->GetString();
    text.ToUpper();
    text.SetTranslatable(kFalse);
    if (text.IsEmpty()) {
        BuildList();
        return;
    }

    // The swatches a side shows at all: the source side only what the host counts as used; each
    // with whether its name matches.
    std::vector<std::pair<UID, bool>> candidates;
    for (int32 n = 0; n < swatches->CountSwatches(); ++n) {
        const UID uid = swatches->GetNthSwatch(n);
        if (source && !HostUsed(utils.get(), db, uid)) continue;
        candidates.emplace_back(uid, UpperName(utils.get(), db, uid).Contains(text));
    }

    PMString rest = text;
    const std::vector<SorlinSwatchFilter::Token> tokens = SorlinSwatchFilter::TakeTokens(rest);
    if (!rest.IsEmpty()) {
        for (const auto& [uid, nameMatches] : candidates)
            if (nameMatches) list_.Append(uid);
        return;
    }
    for (const auto& [uid, nameMatches] : candidates) {
        // Without tokens nothing is excluded, and no colour need be read.
        if (nameMatches || tokens.empty()) {
            list_.Append(uid);
            continue;
        }
        InterfacePtr<IColorData> color = SorlinHost::Object<IColorData>(db, uid);
        const int32 space = color ? color->GetColorSpace() : 0;
        const std::vector<PMReal> components = color ? color->GetColorComponents() : std::vector<PMReal>();
        const bool excluded =
            std::any_of(tokens.begin(), tokens.end(), [&](const SorlinSwatchFilter::Token& t) {
                return !SorlinSwatchFilter::Passes(t, color != nullptr, space, components);
            });
        if (!excluded) list_.Append(uid);
    }
}

void SorlinSwatchList::SortBy(int32 key) {
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    if (!view) return;
    if (key == 0) {
        BuildList();
        return;
    }
    if (key < 1 || key > 12) return;
    if (key == 8) SortBy(1);
    const bool source = view->GetWidgetID() == kSorlinSourceTreeWidgetID;
    IDataBase* db = ContextDataBase();
    // Stable, so that equal ranks keep the order of the sort before (key 8's name order).
    std::vector<UID> uids(list_.begin(), list_.end());
    std::stable_sort(uids.begin(), uids.end(), [&](UID left, UID right) {
        return SorlinSwatchSort::GoesFirst(db, key, source, left, right);
    });
    IDataBase* listDb = list_.GetDataBase();
    list_ = UIDList(listDb);
    for (UID uid : uids) list_.Append(uid);
}
