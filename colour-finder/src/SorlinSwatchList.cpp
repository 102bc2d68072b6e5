/*
 * Implements the swatch tree's list model as a list of UIDs. BuildList fills it from the active
 * swatch list, ApplyFilter narrows it by the find box's text through names or colour tokens, and
 * SortBy reorders it stably by key. Whether the list is the source or the replacement side is
 * decided each time by the tree's widget ID. GoesFirst asks FactsOf afresh at every comparison and
 * compares the results with SorlinSwatchFilter::Rank, except for the name keys 1 and 2.
 */
#include "SorlinSwatchList.h"

#include <algorithm>
#include <vector>

#include "IActiveContext.h"
#include "IColorData.h"
#include "IControlView.h"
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

Host::Host() : usage(SorlinHost::Utils<ISorlinSwatchUtils>()), swatches(SorlinHost::Utils<ISwatchUtils>()) {}

Facts FactsOf(const Host& host, IDataBase* db, UID uid, int32 key) {
    Facts facts;
    // Keys 1-5 read usage and keys 6-12 read colour, so any other key leaves every fact at its
    // default.
    if (key >= 1 && key <= 5) {
        const UIDRef ref(db, uid);
        if (host.usage) {
            facts.used = host.usage->IsUsed(ref) != kFalse;
            // Keys 1 and 2 compare whether a swatch is used at all.
            if (key >= 3) {
                facts.inGraphics = host.usage->IsUsedInGraphics(ref) != kFalse;
                facts.inContent = host.usage->IsUsedInContent(ref) != kFalse;
            }
        }
    } else if (key >= 6 && key <= 12 && host.swatches) {
        // The colour data and the ink type go together: a swatch has both or neither.
        int32 space = 0, inkType = -1;
        // A single call supplies both values. Keys 6-8 keep only the ink type and keys 9-12 only
        // the space, so Rank sees just the fact its key compares.
        const bool colored = host.swatches->GetColorSpaceAndInk(db, uid, space, inkType) != kFalse;
        if (key <= 8) {
            facts.hasInkType = colored;
            if (colored) facts.inkType = inkType;
        } else {
            facts.hasColor = colored;
            if (colored) facts.space = space;
        }
    }
    return facts;
}

bool GoesFirst(const Host& host, IDataBase* db, int32 key, bool sourceList, UID left, UID right) {
    // With no database, every comparison is false, so the stable sort leaves the order unchanged.
    if (!db) return false;
    if (key == 1 || key == 2) {
        if (sourceList) {
            const bool leftUsed = FactsOf(host, db, left, key).used;
            const bool rightUsed = FactsOf(host, db, right, key).used;
            // On the source list, used swatches come before unused ones under both name keys.
            // Names decide only within each group.
            if (leftUsed != rightUsed) return leftUsed;
        }
        if (!host.swatches) return false;
        const PMString& a = host.swatches->GetSwatchNameRef(db, left);
        const PMString& b = host.swatches->GetSwatchNameRef(db, right);
        return key == 1 ? a < b : b < a;
    }
    // Equal ranks compare false both ways, which keeps their earlier order, and keys outside 3-12
    // rank every swatch 0.
    return SorlinSwatchFilter::Rank(key, FactsOf(host, db, left, key)) >
           SorlinSwatchFilter::Rank(key, FactsOf(host, db, right, key));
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
    // Without an active swatch list the old rows stay, because the clear comes after this test.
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
            // Swatches the host reports unused are left off the source side entirely. The rest
            // split on the scan's usage: for example, host-used swatches A (used), B (unused) and
            // C (used) list as A, C, B.
            if (!HostUsed(utils.get(), db, uid)) continue;
            if (usage && usage->IsUsed(UIDRef(db, uid)))
                list_.Append(uid);
            else
                unused.push_back(uid);
        }
        for (const UID uid : unused) list_.Append(uid);
    } else {
        // The replacement side lists every swatch, used or not.
        for (int32 n = 0; n < swatches->CountSwatches(); ++n) list_.Append(swatches->GetNthSwatch(n));
    }
    // Both sides then end with the used colours that have no swatch entry.
    AppendUnlistedColors(db, swatches.get());
}

void SorlinSwatchList::ApplyFilter() {
    InterfacePtr<IWidgetParent> parent(this, UseDefaultIID());
    InterfacePtr<ISorlinPanelUtils> panelUtils = SorlinHost::Utils<ISorlinPanelUtils>();
    IPMUnknown* dialog = panelUtils ? panelUtils->GetDialogRef(parent.get()) : nullptr;
    InterfacePtr<IPanelControlData> panel(dialog, UseDefaultIID());
    // Without the dialog's panel the list is left untouched. Once cleared below, it stays empty if
    // the view or find box is missing.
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
    // Empty find text restores the full list, unlisted colours included.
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
        // The name test uses the whole upper-cased text, tokens included, before the tokens are
        // cut out.
        candidates.emplace_back(uid, UpperName(utils.get(), db, uid).Contains(text));
    }

    PMString rest = text;
    const std::vector<SorlinSwatchFilter::Token> tokens = SorlinSwatchFilter::TakeTokens(rest);
    // Text left after the tokens means names alone decide. For example, "C=50 FOO" keeps only
    // names containing "C=50 FOO", while "C=50 M=20" leaves nothing and filters by colour.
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
                // A swatch without colour data fails every token, so any token excludes it.
                return !SorlinSwatchFilter::Passes(t, color != nullptr, space, components);
            });
        if (!excluded) list_.Append(uid);
    }
}

void SorlinSwatchList::SortBy(int32 key) {
    InterfacePtr<IControlView> view(this, UseDefaultIID());
    if (!view) return;
    // Key 0 is natural order, which is rebuilt rather than sorted, and keys outside 0-12 leave the
    // list as it is.
    if (key == 0) {
        BuildList();
        return;
    }
    if (key < 1 || key > 12) return;
    // The recursive call reorders list_ by ascending name, with used swatches first on the source
    // side, before the rank sort below reads it.
    if (key == 8) SortBy(1);
    const bool source = view->GetWidgetID() == kSorlinSourceTreeWidgetID;
    // Facts and names are read from the active context's workspace database, not from the list's
    // own, and a missing database leaves the order unchanged.
    IDataBase* db = ContextDataBase();
    // Stable, so that equal ranks keep the order of the sort before (key 8's name order).
    std::vector<UID> uids(list_.begin(), list_.end());
    // The utilities are found once a sort; every comparison still asks them its facts.
    const SorlinSwatchSort::Host host;
    std::stable_sort(uids.begin(), uids.end(), [&](UID left, UID right) {
        return SorlinSwatchSort::GoesFirst(host, db, key, source, left, right);
    });
    IDataBase* listDb = list_.GetDataBase();
    // The list is replaced by a fresh one in the same database and refilled in sorted order.
    list_ = UIDList(listDb);
    for (UID uid : uids) list_.Append(uid);
}
