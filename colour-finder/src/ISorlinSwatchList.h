#pragma once
#include "IPMUnknown.h"
#include "PMTypes.h"

/// The model of one swatch list of the "Sorlins" dialog, on the swatch tree's boss: which
/// swatches the list holds, in which order, and which survive the find text. The source list
/// (tree 0x11B16A) and the replacement list differ only where a comment says so.
class ISorlinSwatchList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B114 };

    /// Sort keys; the sort bar keeps the chosen one.
    enum SortKey : int32 {
        kSortNatural = 0,
        kSortNameAscending = 1,
        kSortNameDescending = 2,
        kSortUsageGraphicsOnly = 3,
        kSortUsageGraphicsAndDocument = 4,
        kSortUsageDocumentOnly = 5,
        kSortSpotFirst = 6,
        kSortProcessFirst = 7,
        kSortOtherTypesFirst = 8,
        kSortRGBFirst = 9,
        kSortCMYKFirst = 10,
        kSortLabFirst = 11,
        kSortOtherModesFirst = 12
    };

    /// Refills the list with every swatch of its kind: the source list the used swatches first,
    /// then the other named ones, the replacement list every named swatch; both then the used
    /// colours that have no swatch entry.
    virtual void BuildList() = 0;
    /// Refills the list from the find text of the list's own filter box (names and colour-value
    /// tokens); an empty text builds the full list.
    virtual void ApplyFilter() = 0;
    /// Reorders the list by `key`; 0 rebuilds it, values outside 0-12 do nothing.
    virtual void SortBy(int32 key) = 0;
    virtual int32 Length() const = 0;
    /// The swatch of row `index`; kInvalidUID out of range.
    virtual UID GetNth(int32 index) const = 0;
};
