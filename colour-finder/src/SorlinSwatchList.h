#pragma once
#include "CPMUnknown.h"
#include "ISorlinSwatchUtils.h"
#include "ISwatchUtils.h"
#include "InterfacePtr.h"
#include "ISorlinSwatchList.h"
#include "SorlinSwatchFilter.h"
#include "UIDList.h"

class ISwatchList;

/// The list model of a swatch tree. It keeps only the UIDs of its rows; names, usage and colour
/// facts are asked again at every build, filter and comparison.
class SorlinSwatchList : public CPMUnknown<ISorlinSwatchList> {
public:
    explicit SorlinSwatchList(IPMUnknown* boss);

    void BuildList() override;
    void ApplyFilter() override;
    void SortBy(int32 key) override;
    int32 Length() const override { return list_.Length(); }
    UID GetNth(int32 index) const override { return list_.At(index); }

private:
    /// The list's widget ID (the tree's); kInvalidWidgetID without a control view.
    WidgetID OwnWidgetID() const;
    bool IsSource() const;
    /// Appends the used colours that have no swatch entry.
    void AppendUnlistedColors(IDataBase* db, const ISwatchList* swatches);

    UIDList list_;
};

namespace SorlinSwatchSort {

/// The utilities a sort asks its facts of, found once for all its comparisons.
struct Host {
    Host();
    InterfacePtr<ISorlinSwatchUtils> usage;
    InterfacePtr<ISwatchUtils> swatches;
};

/// The swatch facts of `uid` that `key` compares, asked of the host and the usage cache.
SorlinSwatchFilter::Facts FactsOf(const Host& host, IDataBase* db, UID uid, int32 key);
/// Whether `left` goes before `right` under `key` (1-12); names and facts are looked up in `db`,
/// and nothing goes first without it.
bool GoesFirst(const Host& host, IDataBase* db, int32 key, bool sourceList, UID left, UID right);

}  // namespace SorlinSwatchSort
