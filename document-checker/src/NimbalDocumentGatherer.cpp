/*
 * Gathers a whole document's errors into one list by refreshing and appending each story text's
 * and each page item's error list. Master pages come first, then each spread page in turn, with
 * any empty-page error placed before that page's items. While it runs, scope_ points at a shared
 * scope that page-item checks reach through OpenScope. Styles naming unused fonts are checked
 * last.
 */
#include "NimbalDocumentGatherer.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "DataInterfaces.h"
#include "FractionsStoryTexts.h"
#include "IDocument.h"
#include "INimbalErrorList.h"
#include "INimbalErrorUtils.h"
#include "INimbalOptions.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "IStoryList.h"
#include "IStyleInfo.h"
#include "IStyleGroupHierarchy.h"
#include "IStyleGroupManager.h"
#include "ITextAttrValues.h"
#include "ITextAttributes.h"
#include "IUsedFontList.h"
#include "LayoutIDs.h"
#include "NimbalError.h"
#include "NimbalGatherScope.h"
#include "NimbalUtils.h"
#include "TextIDs.h"
#include "UIDList.h"

namespace {

// Attribute class read from each style; its UID value is looked up in the set of fonts the text
// uses.
constexpr ClassID kFontFamilyAttribute{0x1B2B};

}  // namespace

NimbalErrorVector NimbalDocumentGatherer::Gather() {
    // errors_ is a member reused across runs, so each run starts empty.
    errors_.clear();
    InterfacePtr<INimbalOptions> options = NimbalQueryOptions();
    IDataBase* db = ::GetDataBase(this);
    InterfacePtr<IStoryList> stories(this, UseDefaultIID());
    // Without options, a database or a story list, the run answers no errors.
    if (!options || !db || !stories) return errors_;
    const NimbalOptionValues values = options->GetOptions();
    // The page items' checks read what they share once for the whole document (a check of the
    // same document started while this one runs keeps the outer scope).
    NimbalGatherScope scope(db, values);
    NimbalGatherScope* const outer = scope_;
    if (!scope_) scope_ = &scope;
    // Restores scope_ on every way out: a nested run puts back the outer scope, and the outermost
    // run sets it back to null. Declared after `scope`, it is destroyed first, so scope_ never
    // points at a destroyed scope.
    struct Close {
        NimbalGatherScope*& open;
        NimbalGatherScope* outer;
        ~Close() { open = outer; }
    } close{scope_, outer};

    // The stories' text and the text of their tables' cells, which the person counts as the
    // document's text as well.
    const UIDList texts = FractionsStoryTexts::DocumentStories(db);
    for (int32 i = 0; i < texts.Length(); ++i) {
        InterfacePtr<INimbalErrorList> list = InstantiateAs<INimbalErrorList>(db, texts[i]);
        if (!list) break;
        Merge(list);
    }

    // Master pages are never empty for the checker; their items are checked like any others.
    InterfacePtr<IMasterSpreadList> masters(this, UseDefaultIID());
    InterfacePtr<ISpreadList> spreads(this, UseDefaultIID());
    if (masters && spreads) {
        // Kept from page to page, so that their room is made once.
        UIDList onPage(db), beside(db);
        // Masters get no empty-page check; only their items' lists are merged.
        for (int32 m = 0; m < masters->GetSpreadCount(); ++m) {
            InterfacePtr<ISpread> master = InstantiateAs<ISpread>(db, masters->GetNthSpreadUID(m));
            if (!master) break;
            for (int32 page = 0; page < master->GetNumPages(); ++page)
                MergeItems(ItemsBeside(master, page, beside));
        }
        InterfacePtr<INimbalErrorUtils> utils = NimbalQueryUtils<INimbalErrorUtils>();
        std::shared_ptr<const PMString> emptyPage;  // translated when first reported
        for (int32 s = 0; s < spreads->GetSpreadCount(); ++s) {
            InterfacePtr<ISpread> spread = InstantiateAs<ISpread>(db, spreads->GetNthSpreadUID(s));
            if (!spread) break;
            for (int32 page = 0; page < spread->GetNumPages(); ++page) {
                // Cleared for each page, so with blankPages off the list stays empty and no
                // earlier page's items count.
                onPage.Clear();
                // Counted with the last flag false, unlike ItemsBeside, whose items include the
                // page's pasteboard part.
                if (values.blankPages) spread->GetItemsOnPage(page, &onPage, kFalse, kFalse);
                if (values.blankPages && onPage.Length() == 0 && utils) {
                    if (!emptyPage)
                        emptyPage = NimbalError::TranslatedCopy(PMString(kNimbalEmptyPageErrorKey));
                    InterfacePtr<INimbalError> error(utils->CreateError(
                        kNimbalEmptyPageErrorBoss, kNimbalEmptyPageCode, emptyPage, ::GetUIDRef(spread)));
                    // The page is set on the error after it is created; an error without that data
                    // is not kept and is released with `error`.
                    InterfacePtr<IUIDData> pageRef(error, IID_IPAGEERRORPAGE);
                    if (pageRef) {
                        pageRef->Set(db, spread->GetNthPageUID(page));
                        errors_.push_back(error);
                    }
                }
                // Page items are merged whether or not the blank-page check is on.
                MergeItems(ItemsBeside(spread, page, beside));
            }
        }
    }

    // The fonts the text uses are read once for both kinds of style: reading them walks every story.
    std::set<UID> used;
    // Used fonts are read only when the option is on; when the document cannot tell, neither style
    // check runs.
    if (values.textStylesWithUnusedFonts && UsedFonts(used)) {
        CheckUnusedFonts(IID_IPARASTYLEGROUPMANAGER, used);
        CheckUnusedFonts(IID_ICHARSTYLEGROUPMANAGER, used);
    }
    // The errors are the caller's: the lists hold them, the gatherer keeps no copy.
    return std::move(errors_);
}

void NimbalDocumentGatherer::Merge(INimbalErrorList* list) {
    // Refreshed first, so the appended errors are current rather than the list's earlier state.
    list->Refresh();
    const int32 count = list->GetCount();
    // A story's list can hold thousands: room for all of them at once, still growing by doubling.
    const size_t wanted = errors_.size() + static_cast<size_t>(std::max<int32>(count, 0));
    if (wanted > errors_.capacity()) errors_.reserve(std::max(wanted, 2 * errors_.capacity()));
    for (int32 i = 0; i < count; ++i) {
        InterfacePtr<INimbalError> error(list->QueryNthError(i));
        if (!error) break;
        errors_.push_back(std::move(error));
    }
}

const UIDList& NimbalDocumentGatherer::ItemsBeside(const ISpread* spread, int32 index, UIDList& items) const {
    // The list is reused across pages, so it is emptied first; the same list is returned.
    items.Clear();
    spread->GetItemsOnPage(index, &items, kFalse, kTrue);
    return items;
}

void NimbalDocumentGatherer::MergeItems(const UIDList& items) {
    IDataBase* db = items.GetDataBase();
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<INimbalErrorList> list = InstantiateAs<INimbalErrorList>(db, items[i]);
        // Items that carry no error list are skipped.
        if (list) Merge(list);
    }
}

bool NimbalDocumentGatherer::UsedFonts(std::set<UID>& used) {
    InterfacePtr<IDocument> document(this, UseDefaultIID());
    InterfacePtr<IUsedFontList> usedFonts(this, UseDefaultIID());
    if (!document || !usedFonts) return false;
    // Refreshed so the set matches the text as it is now; the set drops duplicate fonts.
    usedFonts->Refresh();
    for (int32 i = 0; i < usedFonts->GetUsedFontCount(); ++i) used.insert(usedFonts->GetNthUsedFont(i));
    return true;
}

void NimbalDocumentGatherer::CheckUnusedFonts(PMIID styleManager, const std::set<UID>& used) {
    InterfacePtr<IDocument> document(this, UseDefaultIID());
    if (!document) return;
    IDataBase* db = ::GetDataBase(this);
    const UIDRef workspace = document->GetDocWorkSpace();
    InterfacePtr<IStyleGroupManager> manager =
        InstantiateAs<IStyleGroupManager>(workspace.GetDataBase(), workspace.GetUID(), styleManager);
    InterfacePtr<IStyleGroupHierarchy> root =
        InstantiateAs<IStyleGroupHierarchy>(db, manager ? manager->GetRootHierarchyUID() : kInvalidUID);
    InterfacePtr<INimbalErrorUtils> utils = NimbalQueryUtils<INimbalErrorUtils>();
    if (!root || !utils) return;
    UIDList styles(db);
    root->GetDescendants(styles, IID_ISTYLEINFO);
    std::shared_ptr<const PMString> message;  // translated when first reported
    for (int32 i = 0; i < styles.Length(); ++i) {
        InterfacePtr<IStyleGroupHierarchy> node = InstantiateAs<IStyleGroupHierarchy>(db, styles[i]);
        if (!node) break;
        // Styles with no parent are not checked.
        if (node->GetParentUID() == kInvalidUID) continue;
        InterfacePtr<ITextAttributes> attributes = InstantiateAs<ITextAttributes>(db, styles[i]);
        if (!attributes) break;
        InterfacePtr<ITextAttrUID> font(
            AdoptAs<ITextAttrUID>(attributes->QueryByClassID(kFontFamilyAttribute, IID_ITEXTATTRUID)));
        // A style that gives no value for the attribute is not reported.
        if (!font) continue;
        if (used.count(font->Get()) != 0) continue;
        // One translated message is shared by all of this style manager's errors.
        if (!message) message = NimbalError::TranslatedCopy(PMString(kNimbalUnusedFontsErrorKey));
        NimbalAppendError(errors_, utils->CreateError(kNimbalUnusedFontsErrorBoss, kNimbalUnusedFontsCode,
                                                      message, UIDRef(db, styles[i])));
    }
}
