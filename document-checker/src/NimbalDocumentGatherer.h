#pragma once
#include <set>

#include "CPMUnknown.h"
#include "INimbalGatherer.h"
#include "UIDList.h"

class IDocument;
class INimbalErrorList;
class NimbalGatherScope;
class ISpread;

/// The checks of a whole document: every story's and page item's errors (refreshed and merged
/// into one list), empty pages, and text styles naming fonts no text uses.
class NimbalDocumentGatherer : public CPMUnknown<INimbalGatherer> {
public:
    explicit NimbalDocumentGatherer(IPMUnknown* boss) : CPMUnknown<INimbalGatherer>(boss) {}

    NimbalErrorVector Gather() override;

    /// While the document is checked, what its page items' checks share; null otherwise.
    NimbalGatherScope* OpenScope() const { return scope_; }

private:
    /// Refreshes `list` and appends its errors.
    void Merge(INimbalErrorList* list);
    /// The items on page `index` of `spread`, the page's pasteboard part included, in `items`
    /// (emptied first).
    const UIDList& ItemsBeside(const ISpread* spread, int32 index, UIDList& items) const;
    /// Refreshes and merges the lists of `items`, in their order.
    void MergeItems(const UIDList& items);
    /// The font families the document's text uses; false when the document cannot tell.
    bool UsedFonts(std::set<UID>& used);
    void CheckUnusedFonts(PMIID styleManager, const std::set<UID>& used);

    NimbalErrorVector errors_;
    NimbalGatherScope* scope_ = nullptr;
};
