#include "SorlinSwatchList.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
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
#include "SorlinSwatchFilter.h"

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

/// The database of the session's active context's workspace; sorts look their facts up there.
IDataBase* ContextDataBase() {
    ISession* session = PlugInSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    IWorkspace* workspace = context ? context->GetContextWorkspace() : nullptr;
    return workspace ? ::GetDataBase(workspace) : nullptr;
}

/// The swatch facts of `uid` that `key` compares, asked of the host and of the usage cache
/// (`usage`, null without one).
Facts FactsOf(IDataBase* db, const ISorlinSwatchUtils* usage, UID uid, int32 key) {
    Facts facts;
    if (key >= 1 && key <= 5) {
        const UIDRef ref(db, uid);
        if (usage && key <= 2) facts.used = usage->IsUsed(ref) != kFalse;
        if (usage && key >= 3) {
            facts.inGraphics = usage->IsUsedInGraphics(ref) != kFalse;
            facts.inContent = usage->IsUsedInContent(ref) != kFalse;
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

/// One row as a sort compares it: its rank (higher first; under the name keys 1 for a used
/// swatch of the source list) and, under the name keys, where its name stands in the sort's one
/// buffer of names (kept together, so that comparing names reads one small block of memory).
struct SortRow {
    int32 rank = 0;
    int32 row = 0;
    uint32 nameAt = 0;
    uint32 nameLength = 0;
};

}  // namespace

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
    // Without it no swatch goes before another, and a stable sort keeps the order.
    if (!db) return;

    // Each row's facts are asked once: a comparison is a function of the two rows' facts alone,
    // and nothing changes them while the list sorts, so comparing the kept facts orders the rows
    // exactly as asking the host at every comparison would, for a fraction of the queries.
    const bool byName = key == 1 || key == 2;
    InterfacePtr<ISorlinSwatchUtils> usage = SorlinHost::Utils<ISorlinSwatchUtils>();
    InterfacePtr<ISwatchUtils> names =
        byName ? SorlinHost::Utils<ISwatchUtils>() : InterfacePtr<ISwatchUtils>();
    std::vector<SortRow> rows(static_cast<size_t>(list_.Length()));
    std::u16string nameBuffer;
    for (int32 n = 0; n < list_.Length(); ++n) {
        SortRow& row = rows[static_cast<size_t>(n)];
        const UID uid = list_.At(n);
        row.row = n;
        if (byName) {
            row.rank = source && FactsOf(db, usage.get(), uid, key).used ? 1 : 0;
            // Without the host's names every name is equal and only the used test orders.
            if (!names) continue;
            const PMString name = names->GetSwatchName(db, uid);
            row.nameAt = static_cast<uint32>(nameBuffer.size());
            row.nameLength = static_cast<uint32>(name.GetUTF16().size());
            nameBuffer += name.GetUTF16();
        } else {
            row.rank = SorlinSwatchFilter::Rank(key, FactsOf(db, usage.get(), uid, key));
        }
    }
    // The names compare as the host's strings do: code unit by code unit, a prefix first.
    const std::u16string_view buffer(nameBuffer);
    const auto nameOf = [&](const SortRow& row) { return buffer.substr(row.nameAt, row.nameLength); };
    // Stable, so that equal ranks keep the order of the sort before (key 8's name order).
    std::stable_sort(rows.begin(), rows.end(), [&](const SortRow& a, const SortRow& b) {
        if (a.rank != b.rank) return a.rank > b.rank;
        if (!byName) return false;
        return key == 1 ? nameOf(a) < nameOf(b) : nameOf(b) < nameOf(a);
    });
    UIDList sorted(list_.GetDataBase());
    for (const SortRow& row : rows) sorted.Append(list_.At(row.row));
    list_ = std::move(sorted);
}
