#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "CPMUnknown.h"
#include "ISorlinSwatchUtils.h"
#include "InterfacePtr.h"
#include "TableTypes.h"
#include "TextRange.h"

class ITextModel;
class IComposeScanner;
class ILayoutUtils;
class IPageItemIterator;
class ISwatchList;
class ISwatchUtils;
class IWorkspace;

/// The colour finder's engine (ISorlinSwatchUtils), one on the utilities boss. Keeps the usage
/// cache of the last scan, the attribute classes and effect codes the last find matched, and a
/// text cursor per text colour class from which the next story search resumes.
class SorlinSwatchUtils : public CPMUnknown<ISorlinSwatchUtils> {
public:
    explicit SorlinSwatchUtils(IPMUnknown* boss) : CPMUnknown<ISorlinSwatchUtils>(boss) {}

    bool16 CollectUsage() override;
    int32 FindNextUse(UIDList sources, bool16 restart, bool16 redefineStyle, bool16 tints, bool16 gradients,
                      bool16 stroke, bool16 fill, bool16 gap, bool16 text, bool16 tables,
                      bool16 effects) override;
    void ApplyToSelection(UID target) override;
    void ChangeSwatches(UIDList sources, UID target, bool16 redefineStyle, bool16 tints, bool16 gradients,
                        bool16 stroke, bool16 fill, bool16 gap, bool16 text, bool16 tables,
                        bool16 effects) override;
    void AddUnnamedColors(IDataBase* db, UID document) override;

    bool16 IsUsedInGraphics(const UIDRef& swatch) const override;
    bool16 IsUsedInPageItems(const UIDRef& swatch) const override;
    bool16 IsUsedInContent(const UIDRef& swatch) const override;
    bool16 IsUsedInGraphicsAndElsewhere(const UIDRef& swatch) const override;
    bool16 IsUsed(const UIDRef& swatch) const override;
    void GetStatistics(int32& total, int32& used, int32& unnamed, int32& spot, int32& gradient, int32& tinted,
                       int32& inGraphics) const override;
    void CopyUsage(SorlinUsageMap& usage) const override;

private:
    /// The options a search takes.
    struct Options {
        bool16 gradients, stroke, fill, gap, text, tables, effects;
    };

    // Scan passes, in the order CollectUsage runs them; each moves the progress bar on with
    // `advance` as it walks.
    /// Fills the usage cache with a new record for each named swatch and unnamed colour of
    /// `list` and readies the scan's state.
    void StartUsage(const ISwatchList* list, const ISwatchUtils* swatches, IDataBase* db);
    /// Gradient stops and tints, one step a swatch.
    void CountSwatches(IDataBase* db, const ISwatchUtils* swatches, const std::function<void()>& advance);
    void CountTextStyles(const UIDList& styles, const std::function<void()>& advance);
    void CountObjectStyles(const UIDList& styles, const std::function<void()>& advance);
    void CountTableStyles(const UIDList& styles, const std::function<void()>& advance);
    void CountStory(IDataBase* db, UID story);
    /// `advance` moves the progress bar on at each new spread.
    void CountPageItems(IDataBase* db, const std::function<void()>& advance);
    /// An item whose owner page is placed on its first use, once.
    struct OwnerPage {
        UIDRef item;
        bool known = false;
        int32 index = -1;  // in the document's pages; -1 on the pasteboard
        UID page = kInvalidUID;
    };
    void CountGraphics(const IPageItemIterator& walk, const UIDRef& item, OwnerPage& owner);
    /// Notes each document page's index once a scan, so that an owner page is placed at no cost
    /// that grows with the document.
    void IndexPages(IDataBase* db);
    /// Notes `owner`'s page (none for an item on the pasteboard) for the record at `record`,
    /// placing it the first time; the pages reach the records when the scan ends.
    void AddOwnerPage(OwnerPage& owner, size_t record);
    /// Ends a scan: files the noted pages by record, answers the tests and drops the scan's
    /// state.
    void EndScan();
    /// The slot of `swatch` in `usageSlots_`: its own, or the free one it would take.
    size_t UsageSlot(UID swatch) const;
    /// The record of `swatch` in the usage cache; null when the scan does not count it.
    SorlinUsageRecord* RecordOf(UID swatch);
    /// The index of `swatch`'s record in the usage cache; -1 when the last scan did not count it.
    int32 UsageIndex(UID swatch) const;
    /// The answers of the tests (UsageFlag bits) for `swatch`; 0 when it was not counted.
    uint8_t UsageFlagsOf(UID swatch) const;

    // Matches (they add what they match to the found sets).
    bool Matches(IDataBase* db, UID swatch, const UIDList& sources, bool16 gradients) const;
    bool MatchPageItem(const UIDRef& item, const UIDList& sources, const Options& options);
    bool MatchPlacedGraphic(const IPageItemIterator& walk, const UIDRef& item, const UIDList& sources);
    bool MatchTable(const UIDRef& table, const UIDList& sources, const Options& options);
    bool MatchCells(const UIDRef& table, GridArea& area, const UIDList& sources, const Options& options);
    /// The run of `cls` using a source from `start` on; false when none.
    bool MatchRun(const UIDRef& story, uint32 cls, int32 start, const UIDList& sources, bool16 gradients,
                  TextRange& found) const;

    // Searches: 0 nothing, else 1 or 2 (2 after moving on to another spread or story).
    int32 SearchPageItems(const UIDRef& start, const UIDRef& stop, UIDRef& out, const UIDList& sources,
                          const Options& options);
    /// The page-item walk of `db` (null: the front document), started; null without the
    /// iterator service.
    static InterfacePtr<IPageItemIterator> StartPageItems(IDataBase* db);
    /// SearchPageItems on a walk already under way: goes on from where `items` stands, so that
    /// a caller finding one use after another walks the document once.
    int32 NextPageItem(IPageItemIterator* items, const UIDRef& start, const UIDRef& stop, UIDRef& out,
                       const UIDList& sources, const Options& options);
    int32 SearchStories(IDataBase* db, const UIDRef& startTable, const UIDRef& stopTable, UIDRef& out,
                        GridArea& area, TextRange& current, const TextRange& stopRange,
                        const UIDList& sources, const Options& options);

    // Change passes, in the order ChangeSwatches runs them; each moves the progress bar on with
    // `advance` as it walks.
    void RedefineTextStyles(IWorkspace* workspace, const UIDList& styles, bool paragraph,
                            const UIDList& sources, UID target, const Options& options,
                            const std::function<void()>& advance);
    /// The table styles after the standard one whose table attributes match.
    void RedefineTableStyles(UID workspace, const UIDList& styles, const UIDList& sources, UID target,
                             const Options& options, const std::function<void()>& advance);
    /// The cell styles after the standard one, each with its source colours replaced.
    void RedefineCellStyles(UID workspace, const UIDList& styles, const UIDList& sources, UID target,
                            const std::function<void()>& advance);
    void RedefineObjectStyles(const UIDList& styles, const UIDList& sources, UID target,
                              const Options& options, const std::function<void()>& advance);
    /// Every use in the stories' text and tables, one story walk for all.
    void ChangeStories(IDataBase* db, const UIDList& sources, UID target, const Options& options,
                       const std::function<void()>& advance);
    /// Every use on page items, one walk for all; answers whether a placed graphic held one.
    bool ChangePageItems(const UIDList& sources, UID target, const Options& options,
                         const std::function<void()>& advance);

    // Applies of the found classes.
    void ApplyToPageItem(const UIDRef& item, UID target);
    void ApplyToText(const TextRange& range, UID target, bool16 fill, bool16 stroke);
    void ApplyToTable(const UIDRef& table, const GridArea& area, UID target);

    /// The selected page item, text range, table and cell area (null, empty, null and bad when
    /// the selection has none).
    void ReadSelection(UIDRef& item, TextRange& range, UIDRef& table, GridArea& area) const;
    void SelectFind(const UIDRef& item, const TextRange& range, const UIDRef& table, const GridArea& area);
    void ResetCursors();
    void StartNewFind();
    bool FoundAny(bool (*test)(uint32)) const;

    // The usage cache: the counted swatches in ascending UID order, beside them their records and
    // the answers of the tests, and a flat table (open addressing) from UID to that order. A
    // lookup probes the compact table, and the tests, which a sort asks at every comparison, read
    // one byte a swatch.
    std::vector<UID> usageUids_;
    std::vector<std::pair<uint32, int32>> usageSlots_;
    std::vector<SorlinUsageRecord> usageRecords_;
    std::vector<uint8_t> usageFlags_;
    // The pages of each record's uses: record n's page indexes are pagesOf_[pagesStart_[n]] up to
    // pagesOf_[pagesStart_[n + 1]], ascending, each naming pageUids_[index].
    std::vector<uint32> pagesStart_;
    std::vector<int32> pagesOf_;
    IDataBase* usageDb_ = nullptr;
    // The document's pages by index as the last scan found them. While a scan runs: the pages
    // as (page UID, index) pairs sorted by UID, the layout utilities that place owner pages, each
    // record's last noted page and the (record, page index) pairs noted, filed by record when it
    // ends.
    std::vector<std::pair<uint32, int32>> pageIndex_;
    std::vector<UID> pageUids_;
    ILayoutUtils* layout_ = nullptr;
    std::vector<int32> lastPage_;
    std::vector<std::pair<uint32, int32>> pageUses_;
    // Per record, while a story is counted (its mark), the lowest of its frames noted for it.
    std::vector<std::pair<uint32, size_t>> framesNoted_;
    uint32 storyMark_ = 0;
    std::set<uint32> found_, previousFound_;
    std::set<int32> foundEffects_, previousFoundEffects_;
    std::array<TextRange, 10> cursors_;
};
