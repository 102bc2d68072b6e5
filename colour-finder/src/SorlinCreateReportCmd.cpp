// The layer report: the walk over the document's pages, and the labels and legends it places.
#include "SorlinCreateReportCmd.h"

#include <algorithm>
#include <cmath>

#include "CAlert.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IComposeScanner.h"
#include "IFrameComposer.h"
#include "IFrameSettings.h"
#include "IGeometry.h"
#include "IGraphicAttributeUtils.h"
#include "IGraphicStyleDescriptor.h"
#include "IHierarchy.h"
#include "ILayerList.h"
#include "ILayoutCmdData.h"
#include "IMultiColumnTextFrame.h"
#include "IPageList.h"
#include "IRecordedCalls.h"
#include "ISorlinCreateReportData.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "ISwatchUtils.h"
#include "ITableAttrAccessor.h"
#include "ITableAttributes.h"
#include "ITableModel.h"
#include "ITableParts.h"
#include "ITextAttrValues.h"
#include "ITextColumns.h"
#include "ITextModel.h"
#include "ITextUtils.h"
#include "IWaxStrand.h"
#include "LayoutIDs.h"
#include "ProgressBar.h"
#include "SorlinHost.h"
#include "SorlinID.h"
#include "SorlinReport.h"
#include "TableIDs.h"
#include "TextIDs.h"

using namespace SorlinHost;
using namespace SorlinReport;

namespace {

constexpr ClassID kTextAttrListTypeBoss{0x1A401};
// This is the list type given to every legend paragraph, so each legend line carries its number.
constexpr int32 kNumberedList = 2;
/// The cell classes a table's colours come from: the fill, then the edges' strokes in the order
/// top, bottom, left, right.
constexpr uint32 kCellFillColor = 0xB63D;
constexpr uint32 kCellEdgeStrokeColor = 0xB649;
// These are offsets added to kCellEdgeStrokeColor. Reading them in this array's order reads the
// edges in the order named above, and that is the order their colours first enter the stroke list.
constexpr int32 kEdgeOrder[] = {0, 2, 1, 3};
/// The entry the labels and the legend hand the item-entry utility.
constexpr int32 kItemEntryKey = 30001;

PMString Translated(const char* key) {
    PMString text(key);
    text.Translate();
    return text;
}

// Numbers pairs by first appearance. A pair already present keeps its index: with [A, B], B gives
// 1, while a new C is appended and gives 2.
int32 IndexOf(std::vector<SorlinColorPair>& pairs, const SorlinColorPair& pair) {
    const auto it = std::find(pairs.begin(), pairs.end(), pair);
    if (it != pairs.end()) return static_cast<int32>(it - pairs.begin());
    pairs.push_back(pair);
    return static_cast<int32>(pairs.size()) - 1;
}

// Order counts here, so a table with {red, blue} and one with {blue, red} get separate legend
// lines.
bool SameList(const UIDList& a, const UIDList& b) {
    if (a.Length() != b.Length()) return false;
    for (int32 i = 0; i < a.Length(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

/// A colour that is not set is None: the legend names it so, as it names the None swatch.
UID OrNone(IDataBase* db, UID colour) {
    if (colour != kInvalidUID) return colour;
    InterfacePtr<ISwatchUtils> swatches = Utils<ISwatchUtils>();
    // Without the swatch utilities an unset colour stays kInvalidUID.
    return swatches ? swatches->GetNoneSwatchUID(db) : colour;
}

// Reads the colour attribute of class `cls` in force at `position` in the story. An unset colour
// reads as None.
UID TextColor(IDataBase* db, IComposeScanner* runs, int32 position, ClassID cls) {
    InterfacePtr<ITextAttrUID> colour(AdoptAs<ITextAttrUID>(
        runs->QueryAttributeAt(position, -1, cls, nullptr, PMIID(ITextAttrUID::kDefaultIID))));
    return OrNone(db, colour ? colour->Get() : kInvalidUID);
}

/// The column object of a text frame, where its lines are composed.
InterfacePtr<ITextColumns> ColumnsOf(const UIDRef& frame,
                                     InterfacePtr<IMultiColumnTextFrame>* shown = nullptr) {
    IDataBase* db = frame.GetDataBase();
    InterfacePtr<ITextFrameUtils> frames = Utils<ITextFrameUtils>();
    InterfacePtr<IMultiColumnTextFrame> text =
        frames ? Object<IMultiColumnTextFrame>(db, frames->GetTextFrameUID(frame, 0))
               : InterfacePtr<IMultiColumnTextFrame>();
    // A frame without a text frame gives null and leaves `shown` untouched.
    if (!text) return InterfacePtr<ITextColumns>();
    if (shown) *shown = text;
    return Object<ITextColumns>(db, text->GetFrameItemUID());
}

/// The frames' text inset (left, top, right, bottom).
bool SetInset(const UIDList& frames, const PMRect& inset) {
    InterfacePtr<ICommand> cmd = MakeCommand(kSetFrameInsetCmdBoss, frames);
    InterfacePtr<ILayoutCmdData> data(cmd, IID_ILAYOUTCMDDATA);
    if (!data) return false;
    // The rectangle's four fields are taken as the left, top, right and bottom insets.
    data->Edit().rect = inset;
    return Process(cmd.get());
}

// Joins the names with ", "; an empty list gives "".
std::string Join(IDataBase* db, const UIDList& colours) {
    std::string text;
    for (int32 i = 0; i < colours.Length(); ++i) {
        if (i > 0) text += ", ";
        text += GetColorName(db, colours[i]).GetUTF8String();
    }
    return text;
}

}  // namespace

namespace {

/// The height of a band of labels, in points: about two labels' worth.
constexpr double kBandHeight = 64.0;
/// Labels crossing more bands than this are checked against every label instead.
constexpr int64_t kMostBands = 1024;
/// Bands are counted in whole numbers this far from 0 (not a number, or farther: every label).
constexpr double kFarthestBand = 1e15;

}  // namespace

PMRect SorlinLabelSpots::Place(PMRect bounds) {
    // Only labels in the bands this one crosses can overlap it. The label only ever moves
    // sideways, so that list stays right while it moves.
    const std::vector<uint32_t> near = Near(bounds);
    for (size_t i = 0; i < near.size();) {
        const PMRect& other = placed_[near[i]];
        // On an overlap, the label jumps right so that its left edge is one point past the other
        // label's right edge, and the check starts over, since the move may reach a label already
        // passed. Example: another label at 0..20 and this one's left at 10 move it by 11, to a
        // left of 21.
        if (other.Intersects(bounds)) {
            bounds.MoveRel(other.Right() + 1 - bounds.Left(), 0);
            i = 0;
        } else {
            ++i;
        }
    }
    // The new label's index into placed_ is stored under every band it crosses. It goes in
    // everywhere_ when its bands cannot be counted.
    const auto index = static_cast<uint32_t>(placed_.size());
    placed_.push_back(bounds);
    int64_t first = 0, last = 0;
    if (!Bands(bounds, first, last)) {
        everywhere_.push_back(index);
    } else {
        for (int64_t band = first; band <= last; ++band) byBand_[band].push_back(index);
    }
    return bounds;
}

std::vector<uint32_t> SorlinLabelSpots::Near(const PMRect& bounds) const {
    std::vector<uint32_t> near;
    int64_t first = 0, last = 0;
    // When the bands cannot be counted, every placed label is a candidate.
    if (!Bands(bounds, first, last)) {
        near.resize(placed_.size());
        for (size_t i = 0; i < near.size(); ++i) near[i] = static_cast<uint32_t>(i);
        return near;
    }
    // Labels in everywhere_ are always candidates.
    near = everywhere_;
    for (int64_t band = first; band <= last; ++band) {
        const auto it = byBand_.find(band);
        if (it != byBand_.end()) near.insert(near.end(), it->second.begin(), it->second.end());
    }
    // A label crossing several bands appears once per band, so the list is sorted and made unique.
    // Each label is then checked once, in the order it was placed.
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    return near;
}

bool SorlinLabelSpots::Bands(const PMRect& bounds, int64_t& first, int64_t& last) {
    // Two labels share some height only when their spans of height, ends included, meet, and
    // then they meet in a band both cross.
    const double top = ToDouble(bounds.Top()), bottom = ToDouble(bounds.Bottom());
    // Example: a top of 100 and a bottom of 150 give 1.5625..2.34, so bands 1 and 2. A label from
    // 128 to 140 shares band 2, and a top of -10 falls in band -1. min and max keep the bands
    // right for rectangles given upside down.
    const double low = std::min(top, bottom) / kBandHeight, high = std::max(top, bottom) / kBandHeight;
    // A NaN edge fails both < tests, so it answers false. So do spans over kMostBands bands, that
    // is, over 65536 points.
    if (!(std::fabs(low) < kFarthestBand && std::fabs(high) < kFarthestBand) ||
        high - low > static_cast<double>(kMostBands))
        return false;
    first = static_cast<int64_t>(std::floor(low));
    last = static_cast<int64_t>(std::floor(high));
    return true;
}

SorlinCreateReportCmd::SorlinCreateReportCmd(IPMUnknown* boss) : Command(boss) {}

PMString* SorlinCreateReportCmd::CreateName() { return new PMString(kSorlinCreateReportCmdKey); }

void SorlinCreateReportCmd::Do() {
    const UIDList* items = GetItemList();
    // The command's single item is the document.
    if (!items || items->Length() != 1) return;
    db_ = items->GetDataBase();
    const UID document = (*items)[0];
    InterfacePtr<ILayerList> layers = Object<ILayerList>(db_, document, IID_ILAYERLIST);
    if (!layers) return;
    const PMString name = Translated(kSorlinReportLayerNameKey);
    // The report of an earlier run goes, with all its labels and legends.
    const UID old = layers->FindByName(name);
    // If the old layer cannot be deleted, nothing more is done.
    if (old != kInvalidUID && !Process(MakeCommand(kDeleteLayerCmdBoss, UIDList(db_, old)).get())) return;

    InterfacePtr<ICommand> newLayer = MakeCommand(kNewLayerCmdBoss, UIDList(db_));
    InterfacePtr<ILayoutCmdData> layerData(newLayer, IID_INEWLAYERCMDDATA);
    if (!layerData) return;
    // The new layer gets the same translated name, so the next run finds it and removes it.
    layerData->SetNewLayer(UIDRef(db_, document), name, 1, 0, 1, 0, kInvalidUID, 1, 1);
    if (!Process(newLayer.get()) || newLayer->GetItemList()->Length() != 1) return;
    layer_ = newLayer->GetItemList()->GetRef(0);

    InterfacePtr<IPageList> pages = Object<IPageList>(db_, document, IID_IPAGELIST);
    // The bar advances one step per page. It is created before the options check, so missing
    // options end the command with the new layer already made, empty.
    TaskProgressBar bar(Translated(kSorlinCreateReportCmdKey), pages ? pages->GetPageCount() : 0);
    InterfacePtr<ISorlinCreateReportData> options = QueryReportOptions();
    if (!options) return;

    InterfacePtr<ISpreadList> spreads = Object<ISpreadList>(db_, document, IID_ISPREADLIST);
    bool visited = false, cancelled = false;
    for (int32 s = 0; spreads && s < spreads->GetSpreadCount() && !cancelled; ++s) {
        InterfacePtr<ISpread> spread = Object<ISpread>(db_, spreads->GetNthSpreadUID(s), IID_ISPREAD);
        if (!spread) continue;
        // A spread without a spread layer for the report layer is skipped, and its pages get no
        // report.
        const UID spreadLayer = spread->QueryLayerUID(layer_.GetUID(), kFalse);
        if (spreadLayer == kInvalidUID) continue;
        for (int32 p = 0; p < spread->GetNumPages(); ++p) {
            // Cancelling stops both loops; pages already reported keep their labels and legends.
            if (bar.WasCancelled()) {
                cancelled = true;
                break;
            }
            bar.DoTask(PMString());
            visited = true;
            ReportPage(UIDRef(db_, spreadLayer), spread.get(), p, options->GetText(),
                       options->GetObjectsAndPaths(), options->GetTables());
        }
    }
    // The alert appears only when at least one page was reported.
    if (visited)
        CAlert::WarningAlertWithDontShowAgain(Translated(kSorlinReportInfoKey), kSorlinReportInfoAlertID,
                                              kFalse, 1);
}

void SorlinCreateReportCmd::ReportPage(const UIDRef& spreadLayer, IPMUnknown* spreadBoss, int32 pageIndex,
                                       bool16 text, bool16 objects, bool16 tables) {
    auto* spread = static_cast<ISpread*>(spreadBoss);
    // Pairs and table entries are gathered per page, so numbering starts at 1 on each page.
    std::vector<SorlinColorPair> pairs;
    std::vector<SorlinTableColors> tableColors;
    {
        // The labels' commands run inside this scope's sequence. The legend is written after the
        // scope closes.
        CmdUtils::SequenceContext sequence;
        UIDList items(db_);
        spread->GetItemsOnPage(pageIndex, &items);
        // Groups open in turn, nested ones too; the report's own labels are never collected.
        UIDList frames(db_);
        // The list grows as groups are met, and the children appended to it are visited later in
        // this same loop, so groups nested at any depth open too.
        for (int32 i = 0; i < items.Length(); ++i) {
            InterfacePtr<IHierarchy> hierarchy = Object<IHierarchy>(db_, items[i], IID_IHIERARCHY);
            if (!hierarchy || hierarchy->GetLayerUID() == spreadLayer.GetUID()) continue;
            const ClassID cls = db_->GetClass(items[i]);
            if (cls == kGroupItemBoss)
                for (const UID child : hierarchy->GetChildren()) items.Append(child);
            // Only spline items are treated as frames; a group adds nothing but its children.
            if (cls == kSplineItemBoss) frames.Append(items[i]);
        }
        if (objects) {
            for (int32 i = 0; i < frames.Length(); ++i) {
                // Each frame is labelled at the top-left corner of its pasteboard bounds, numbered
                // by its stroke and fill pair.
                const int32 number = IndexOf(pairs, ItemColorPair(frames.GetRef(i))) + 1;
                const PMRect bounds = PasteboardBounds(frames.GetRef(i));
                PlaceLabel(spreadLayer, bounds.Left(), bounds.Top(), number, kFrameLabel);
            }
        }
        InterfacePtr<ITextFrameUtils> textFrames = Utils<ITextFrameUtils>();
        UIDList textFramesOnPage(db_);
        // A text frame here is a spline frame that has a text frame at index 0.
        for (int32 i = 0; textFrames && i < frames.Length(); ++i)
            if (textFrames->GetTextFrameUID(frames.GetRef(i), 0) != kInvalidUID)
                textFramesOnPage.Append(frames[i]);
        // Table numbers follow every colour pair of the page, so label n explains legend line n.
        if (text)
            for (int32 i = 0; i < textFramesOnPage.Length(); ++i)
                LabelText(spreadLayer, textFramesOnPage.GetRef(i), pairs);
        // The table pass runs only after the text pass has finished for every frame, so
        // pairs.size() is final when the table numbers are computed from it.
        if (tables)
            for (int32 i = 0; i < textFramesOnPage.Length(); ++i)
                LabelTables(spreadLayer, textFramesOnPage.GetRef(i), pairs, tableColors);
    }
    // The legend covers the page's bounds and lists this page's pairs, then its table entries.
    WriteLegend(spreadLayer, UIDRef(db_, spread->GetNthPageUID(pageIndex)), pairs, tableColors);
}

void SorlinCreateReportCmd::LabelText(const UIDRef& spreadLayer, const UIDRef& frame,
                                      std::vector<SorlinColorPair>& pairs) {
    const UIDRef story = StoryOf(frame);
    InterfacePtr<IMultiColumnTextFrame> shown;
    InterfacePtr<ITextColumns> columns = ColumnsOf(frame, &shown);
    InterfacePtr<IWaxStrand> wax = Object<IWaxStrand>(db_, story.GetUID());
    InterfacePtr<IComposeScanner> runs = Object<IComposeScanner>(db_, story.GetUID());
    if (!columns || !wax || !runs) return;
    // Only the part of the story shown in this frame is walked.
    const int32 start = shown->GetTextStart(), end = start + shown->GetTextSpan();
    bool first = true;
    SorlinColorPair previous;
    for (int32 position = start; position < end;) {
        WaxLineInfo line;
        WaxRunInfo run;
        // Reaching a line that belongs to another frame, or finding no line at all, ends the walk.
        if (wax->FindLine(position, &line, &run) < 0 || line.frame != shown->GetFrameItemUID()) return;
        // A run of no length would never move on.
        if (run.span <= 0) return;
        const SorlinColorPair pair(TextColor(db_, runs.get(), position, kTextAttrStrokeColorBoss),
                                   TextColor(db_, runs.get(), position, kTextAttrColorBoss));
        // A label goes only on the first run and wherever the stroke and fill pair changes. Runs
        // coloured A, A, B, A get labels on the first, third and fourth runs.
        if (first || pair != previous) {
            const int32 number = IndexOf(pairs, pair) + 1;
            // The label point is the run's x on the line, 2 points above the run's ascent, turned
            // into pasteboard coordinates.
            const PMPoint at = columns->GetInnerToPasteboardMatrix().Transform(
                PMPoint(line.origin.X() + run.x, line.origin.Y() - run.ascent - 2));
            PlaceLabel(spreadLayer, at.X(), at.Y(), number, kTextLabel);
        }
        first = false;
        previous = pair;
        position = run.start + run.span;
    }
}

void SorlinCreateReportCmd::LabelTables(const UIDRef& spreadLayer, const UIDRef& frame,
                                        std::vector<SorlinColorPair>& pairs,
                                        std::vector<SorlinTableColors>& tables) {
    const UIDRef story = StoryOf(frame);
    InterfacePtr<IMultiColumnTextFrame> shown;
    InterfacePtr<ITextColumns> columns = ColumnsOf(frame, &shown);
    InterfacePtr<ITableModelList> models = Object<ITableModelList>(db_, story.GetUID());
    if (!columns || !models) return;
    const int32 start = shown->GetTextStart(), end = start + shown->GetTextSpan();
    for (int32 t = 0; t < models->GetModelCount(); ++t) {
        const UIDRef table = models->GetNthModelRef(t);
        InterfacePtr<ITableModel> model = Object<ITableModel>(db_, table.GetUID());
        // A missing table model ends this frame's tables.
        if (!model) return;
        // A table anchored outside the frame's shown text belongs to another frame.
        if (model->GetAnchorPosition() < start || model->GetAnchorPosition() >= end) continue;
        const SorlinTableColors colours = TableColorLists(table);
        size_t entry = 0;
        // An entry matches only when both its fill list and its stroke list are the same, in the
        // same order.
        while (entry < tables.size() && !(SameList(tables[entry].first, colours.first) &&
                                          SameList(tables[entry].second, colours.second)))
            ++entry;
        if (entry == tables.size()) tables.push_back(colours);
        // Example: with 3 pairs, table entries 0 and 1 get the numbers 4 and 5.
        const int32 number = static_cast<int32>(entry + pairs.size()) + 1;
        InterfacePtr<ITransform> transform = Object<ITransform>(db_, model->GetFrameUID(), IID_ITRANSFORM);
        if (!transform) return;
        // The label goes at the inner origin of the table's frame.
        const PMPoint at = transform->GetInnerToPasteboardMatrix().Transform(PMPoint(0, 0));
        PlaceLabel(spreadLayer, at.X(), at.Y(), number, kTableLabel);
    }
}

UIDRef SorlinCreateReportCmd::PlaceLabel(const UIDRef& parent, PMReal x, PMReal y, int32 number, int32 kind) {
    CmdUtils::SequenceContext sequence;
    // Makes a 100 by 30 frame at the point. Any failing step below answers the frame as far as it
    // has been made.
    const UIDRef frame = CreateTextFrame(parent, PMPoint(x, y), PMPoint(x + 100, y + 30));
    if (frame == UIDRef::gNull) return frame;
    const UIDList items(frame);
    {
        InterfacePtr<ICommand> label = MakeCommand(kFrameLabelCmdBoss, items);
        InterfacePtr<IRecordedCmdData> data(label, IID_IFRAMELABELCMDDATA);
        if (!data) return frame;
        data->Set(kind, kInvalidClass, 12.0, 6, 0);
        if (!Process(label.get())) return frame;
    }
    if (!ApplyStrokeAndFill(frame)) return frame;
    // The text inset is 2 points on every side.
    if (!SetInset(items, PMRect(2, 2, 2, 2))) return frame;
    if (!ProcessIntCommand(kTextContainerCmdBoss, TextContainerOf(frame), 1)) return frame;
    if (!ProcessIntCommand(kItemOptionCmdBoss, items, 0)) return frame;
    {
        InterfacePtr<ICommand> flag = MakeCommand(kItemFlagCmdBoss, items);
        InterfacePtr<IBoolData> data(flag, IID_IITEMFLAG);
        if (!data) return frame;
        data->Set(kTrue);
        if (!Process(flag.get())) return frame;
    }
    const UIDRef story = StoryOf(frame);
    InterfacePtr<ITextModel> text = Object<ITextModel>(db_, story.GetUID());
    // Root styles come first, then 12 pt with the lead value over the whole story, before the
    // number is inserted.
    if (!text || !ApplyRootStyles(story)) return frame;
    auto size = RealAttribute(kTextAttrPointSizeBoss, 12.0);
    auto leading = RealAttribute(kTextAttrLeadBoss, -1.0);
    if (!size || !leading) return frame;
    size->ApplyAttributes(leading.get());
    if (!ApplyText(story, 0, text->TotalLength(), kCharAttrStrandBoss, size)) return frame;
    if (!InsertText(story, 0, PMString(std::to_string(number).c_str(), PMString::kNoTranslate))) return frame;
    {
        InterfacePtr<ICommand> on = MakeCommand(kItemSwitchCmdBoss, items);
        InterfacePtr<IBoolData> data(on, UseDefaultIID());
        if (!data) return frame;
        data->Set(kTrue);
        if (!Process(on.get())) return frame;
    }
    InterfacePtr<IItemEntryUtils> entries = Utils<IItemEntryUtils>();
    if (!entries) return frame;
    // The frame gets item entry kItemEntryKey set to 75; the legend uses 70.
    entries->Apply(frame, {{kItemEntryKey, 75.0}});

    PMRect bounds = PasteboardBounds(frame);
    // A frame label keeps its left edge at the item's corner. Text and table labels are centred on
    // their point: a 30-wide label moves left by 15.
    if (kind != kFrameLabel) {
        const PMReal half = bounds.Width() / 2;
        if (!MoveBy(frame, -half, 0)) return frame;
        bounds.MoveRel(-half, 0);
    }
    const PMReal left = bounds.Left();
    // Place may push the label right; the frame is moved by the same distance.
    bounds = placed_.Place(bounds);
    if (bounds.Left() != left) MoveBy(frame, bounds.Left() - left, 0);
    return frame;
}

UIDRef SorlinCreateReportCmd::WriteLegend(const UIDRef& parent, const UIDRef& page,
                                          const std::vector<SorlinColorPair>& pairs,
                                          const std::vector<SorlinTableColors>& tables) {
    PMRect area = PasteboardBounds(page);
    // The legend's area is 3 points in from each page edge.
    area.Inset(3, 3);
    const UIDRef frame =
        CreateTextFrame(parent, PMPoint(area.Left(), area.Top()), PMPoint(area.Right(), area.Bottom()));
    if (frame == UIDRef::gNull) return frame;
    const UIDList items(frame);
    if (!ApplyStrokeAndFill(frame)) return frame;
    // The text insets are 5 on the left, top and right, and 10 at the bottom.
    if (!SetInset(items, PMRect(5, 5, 5, 10))) return frame;
    if (!ProcessIntCommand(kTextContainerCmdBoss, TextContainerOf(frame), 0)) return frame;

    // The lines, and where each line's two words go bold.
    std::u16string text;
    std::vector<std::pair<int32, int32>> bold;
    // Lines are separated by '\r'. "Stroke:" is bold for 7 units at the line's start, and "Fill:"
    // for 5 units after it. With stroke "Black", before is "Stroke: Black; " (15 units), so
    // "Fill:" is bold from 15 to 20.
    auto line = [&](const std::string& stroke, const std::string& fill) {
        if (!text.empty()) text += u'\r';
        const int32 at = static_cast<int32>(text.size());
        const std::u16string before = WideString(("Stroke: " + stroke + "; ").c_str()).GetUTF16();
        text += before + WideString(("Fill: " + fill).c_str()).GetUTF16();
        bold.emplace_back(at, 7);
        bold.emplace_back(at + static_cast<int32>(before.size()), 5);
    };
    for (const SorlinColorPair& pair : pairs)
        line(GetColorName(db_, pair.first).GetUTF8String(), GetColorName(db_, pair.second).GetUTF8String());
    // A table line's stroke is its edge list (second) and its fill is its fill list (first).
    for (const SorlinTableColors& table : tables) line(Join(db_, table.second), Join(db_, table.first));

    const UIDRef story = StoryOf(frame);
    if (!ApplyRootStyles(story)) return frame;
    InterfacePtr<ITextModel> model = Object<ITextModel>(db_, story.GetUID());
    if (!model) return frame;
    auto paragraph = IntAttribute(kTextAttrListTypeBoss, kNumberedList);
    // The first line starts 24 points left of the rest, and the paragraphs have no space before or
    // after.
    const std::pair<ClassID, PMReal> spacing[] = {{kTextAttrIndent1LBoss, -24.0},
                                                  {kTextAttrIndentBLBoss, 24.0},
                                                  {kTextAttrSpaceBeforeBoss, 0.0},
                                                  {kTextAttrSpaceAfterBoss, 0.0}};
    for (const auto& [cls, value] : spacing) {
        auto one = RealAttribute(cls, value);
        if (!paragraph || !one) return frame;
        paragraph->ApplyAttributes(one.get());
    }
    // Paragraph and character formats go over the story before the text is inserted.
    if (!ApplyText(story, 0, model->TotalLength(), kParaAttrStrandBoss, paragraph)) return frame;
    auto character = RealAttribute(kTextAttrPointSizeBoss, 10.0);
    auto leading = RealAttribute(kTextAttrLeadBoss, -1.0);
    if (!character || !leading) return frame;
    character->ApplyAttributes(leading.get());
    if (!ApplyText(story, 0, model->TotalLength(), kCharAttrStrandBoss, character)) return frame;

    // With no pairs and no tables, the frame stays empty but is still placed and fitted.
    if (!text.empty()) {
        if (!InsertText(story, 0, PMString(std::move(text)))) return frame;
        for (const auto& [start, length] : bold) {
            InterfacePtr<ITextAttrFontStyle> style(CreateObject2<ITextAttrFontStyle>(kTextAttrFontStyleBoss));
            // The bold loop stops at the first failure; ranges already made bold stay bold.
            if (!style) break;
            style->SetFontStyleName(PMString("Bold", PMString::kNoTranslate), kFalse);
            auto list = std::make_shared<AttributeBossList>();
            list->ApplyAttribute(style.get());
            if (!ApplyText(story, start, length, kCharAttrStrandBoss, list)) break;
        }
    }
    {
        InterfacePtr<ICommand> option = MakeCommand(kFrameOptionCmdBoss, items);
        InterfacePtr<IRecordedCmdData> data(option, IID_IFRAMEOPTIONCMDDATA);
        if (!data) return frame;
        data->Set(2, 18.0);
        if (!Process(option.get())) return frame;
    }
    FitLegendHeight(frame);
    const PMRect fitted = PasteboardBounds(frame);
    // Moves the frame down so its bottom stays at the bottom of the area. An 786-high area with a
    // 120-high fitted frame moves it 666.
    MoveBy(frame, 0, area.Height() - fitted.Height());
    if (InterfacePtr<IItemEntryUtils> entries = Utils<IItemEntryUtils>())
        entries->Apply(frame, {{kItemEntryKey, 70.0}});
    return frame;
}

void SorlinCreateReportCmd::FitLegendHeight(const UIDRef& frame) {
    const UIDRef story = StoryOf(frame);
    InterfacePtr<ITextUtils> utils = Utils<ITextUtils>();
    InterfacePtr<ITextColumns> columns = ColumnsOf(frame);
    InterfacePtr<IFrameComposer> composer = Object<IFrameComposer>(db_, story.GetUID());
    // Fitting happens only when the text already fits and this frame holds the story's end.
    if (!utils || !columns || !composer || utils->IsOverset(story) || !columns->HoldsStoryEnd()) return;
    PMReal height = PasteboardBounds(frame).Height();
    PMReal step = height;
    // This is a halving search. Example: at 786 with a step of 786, text that fits halves the step
    // to 393 and tries 393. If that is overset it returns to 786, then tries 589.5, and so on.
    for (int32 round = 0; round < 32 && step > 1; ++round) {
        composer->RecomposeThruLastFrame();
        if (utils->IsOverset(story)) {
            height += step;
        } else {
            step /= 2;
            height -= step;
        }
        // A height of 2 or less stops the search without resizing.
        if (height <= 2) break;
        ResizeHeight(frame, height);
    }
    // The step shrinks only when the text fits, so when the loop ends because the step reached 1
    // or less, height + step is the last height composed without overset.
    ResizeHeight(frame, height + step);
}

SorlinColorPair SorlinCreateReportCmd::ItemColorPair(const UIDRef& item) {
    InterfacePtr<IGraphicStyleDescriptor> attributes =
        Object<IGraphicStyleDescriptor>(item.GetDataBase(), item.GetUID());
    InterfacePtr<IGraphicAttributeUtils> graphics = Utils<IGraphicAttributeUtils>();
    // Without attributes or utilities, both colours are kInvalidUID rather than None.
    if (!attributes || !graphics) return SorlinColorPair(kInvalidUID, kInvalidUID);
    UID stroke = kInvalidUID, fill = kInvalidUID;
    graphics->GetStrokeRenderingUID(stroke, attributes.get());
    graphics->GetFillRenderingUID(fill, attributes.get());
    return SorlinColorPair(OrNone(item.GetDataBase(), stroke), OrNone(item.GetDataBase(), fill));
}

SorlinTableColors SorlinCreateReportCmd::TableColorLists(const UIDRef& table) {
    IDataBase* db = table.GetDataBase();
    SorlinTableColors colours{UIDList(db), UIDList(db)};
    InterfacePtr<ITableModel> model = Object<ITableModel>(db, table.GetUID());
    InterfacePtr<ITableAttrAccessor> cells = Object<ITableAttrAccessor>(db, table.GetUID());
    if (!model || !cells) return colours;
    // Adds each colour once, in first-seen order; an unset colour counts as None.
    auto add = [&](UIDList& list, const GridAddress& cell, uint32 cls) {
        InterfacePtr<ITableAttrUID> value(
            AdoptAs<ITableAttrUID>(cells->QueryCellAttribute(cell, ClassID(cls), IID_ITABLEATTRUID)));
        const UID colour = OrNone(db, value ? value->Get() : kInvalidUID);
        if (!list.Contains(colour)) list.Append(colour);
    };
    // Every cell adds its fill to the first list and its four edge strokes to the second.
    for (TableCellIterator it(model.get()); !it.IsDone(); ++it) {
        add(colours.first, *it, kCellFillColor);
        for (const int32 edge : kEdgeOrder) add(colours.second, *it, kCellEdgeStrokeColor + edge);
    }
    return colours;
}
