#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Command.h"
#include "IDataBase.h"
#include "PMRect.h"
#include "UIDList.h"
#include "UIDRef.h"

/// (stroke, fill) of a page item or a run of text.
using SorlinColorPair = std::pair<UID, UID>;
/// A table's colours: its fill colours, then its stroke colours, each without repeats.
using SorlinTableColors = std::pair<UIDList, UIDList>;

/// The labels a report has placed, and where the next one goes: right of its point, moved past
/// every label it would cover, 1 point apart, checked again from the first placed each time. A
/// label moves only sideways, so only the labels sharing some of its height can stand in its
/// way: they are found by bands of height, not by a walk over every label of the document.
class SorlinLabelSpots {
public:
    /// Where a label of `bounds` goes; it is placed there.
    PMRect Place(PMRect bounds);

private:
    /// The labels that may share some height with `bounds`, in the order they were placed.
    std::vector<uint32_t> Near(const PMRect& bounds) const;
    /// The bands `bounds` crosses; false when they are too many to list (or not numbers).
    static bool Bands(const PMRect& bounds, int64_t& first, int64_t& last);

    std::vector<PMRect> placed_;
    std::unordered_map<int64_t, std::vector<uint32_t>> byBand_;
    /// Labels of no band: they may stand in anyone's way.
    std::vector<uint32_t> everywhere_;
};

/// The layer report: a layer "Sorlin Report" in the document of its item list holding, on every
/// page, a numbered label at each frame, each change of text colour and each table, and a legend
/// saying which stroke and fill each number stands for. One undo step ("Create Color Report").
class SorlinCreateReportCmd : public Command {
public:
    /// Label kinds: frames and paths sit right of their point, tables and text centred on it.
    enum LabelKind : int32 { kFrameLabel = 0, kTableLabel = 1, kTextLabel = 3 };

    explicit SorlinCreateReportCmd(IPMUnknown* boss);

    void Do() override;
    PMString* CreateName() override;

    /// A numbered label at (x, y) on the pasteboard, on `parent`, moved right past the labels
    /// placed before it; gNull when no frame was made.
    UIDRef PlaceLabel(const UIDRef& parent, PMReal x, PMReal y, int32 number, int32 kind);
    /// The page's legend: one numbered line per colour pair, then per table; gNull when no frame
    /// was made.
    UIDRef WriteLegend(const UIDRef& parent, const UIDRef& page, const std::vector<SorlinColorPair>& pairs,
                       const std::vector<SorlinTableColors>& tables);
    /// Makes the legend frame just as tall as its text.
    void FitLegendHeight(const UIDRef& frame);
    /// The item's (stroke, fill); (0, 0) without graphic attributes.
    static SorlinColorPair ItemColorPair(const UIDRef& item);
    /// The fill and stroke colours of a table's cells, in cell order (edges top, bottom, left,
    /// right).
    static SorlinTableColors TableColorLists(const UIDRef& table);

private:
    void ReportPage(const UIDRef& spreadLayer, IPMUnknown* spread, int32 pageIndex, bool16 text,
                    bool16 objects, bool16 tables);
    void LabelText(const UIDRef& spreadLayer, const UIDRef& frame, std::vector<SorlinColorPair>& pairs);
    void LabelTables(const UIDRef& spreadLayer, const UIDRef& frame, std::vector<SorlinColorPair>& pairs,
                     std::vector<SorlinTableColors>& tables);

    IDataBase* db_ = nullptr;
    UIDRef layer_;
    SorlinLabelSpots placed_;
};
