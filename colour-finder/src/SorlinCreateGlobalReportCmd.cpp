// The global report: the swatch walk and the block each swatch gets in the report document.
#include "SorlinCreateGlobalReportCmd.h"

#include <cmath>
#include <string>

#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "GraphicAttrTypes.h"
#include "IApplyAttrData.h"
#include "IColorData.h"
#include "IColorUtils.h"
#include "IDocument.h"
#include "IDocumentCommands.h"
#include "IFrameComposer.h"
#include "IGeometry.h"
#include "IGradientData.h"
#include "IGraphicAttributeUtils.h"
#include "IInkType.h"
#include "ILayerList.h"
#include "ILayoutCmdData.h"
#include "ILayoutControlData.h"
#include "ILayoutUIUtils.h"
#include "IMultiColumnTextFrame.h"
#include "INewDocCmdData.h"
#include "IPageItemUtils.h"
#include "IPageList.h"
#include "IRecordedCalls.h"
#include "ISorlinCreateReportData.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "ISwatchList.h"
#include "ISwatchUtils.h"
#include "ITextColumns.h"
#include "ITextUtils.h"
#include "LayoutIDs.h"
#include "SorlinHost.h"
#include "SorlinReport.h"
#include "SwatchIDs.h"
#include "TextIDs.h"
#include "WideString.h"

using namespace SorlinHost;
using namespace SorlinReport;

namespace {

// A new column starts once position_ - 360 passes this value, that is, once more than 632 of the
// column's 720 points are used. This leaves about 88 points in which a block may start.
constexpr PMReal kBlockLimit = 272.00000001;
// The height of a column in points. position_ counts down from the column's top, so kColumnHeight
// - position_ is the room a block's text may take before it runs on.
constexpr PMReal kColumnHeight = 720;
constexpr ClassID kTextAttrAlignBoss{0x1B7E};
constexpr int32 kAlignCenter = 1;
/// The graphic attribute the text sample's frame gets with its stroke.
constexpr int32 kSampleAttributeCode = 138;

// Finds the swatch list kept on the document's workspace. It answers an empty pointer when `db`
// holds no document, which the callers treat as "no list".
InterfacePtr<ISwatchList> SwatchListOf(IDataBase* db) {
    InterfacePtr<IDocument> document(AdoptAs<IDocument>(QueryDocument(db)));
    if (!document) return InterfacePtr<ISwatchList>();
    return Object<ISwatchList>(db, document->GetDocWorkSpace().GetUID());
}

// Rounds half up to a whole number: 127.5 gives "128", 33.3 gives "33" and -0.5 gives "0".
std::string Whole(double value) { return std::to_string(static_cast<long long>(std::floor(value + 0.5))); }

/// The swatch's type word and values: "Process C:100 M:0 Y:0 K:0".
std::string TypeAndValues(IDataBase* db, UID swatch) {
    std::string text;
    InterfacePtr<IInkType> ink = Object<IInkType>(db, swatch);
    InterfacePtr<IGradientData> gradient = Object<IGradientData>(db, swatch);
    // An ink type is checked before a gradient. A swatch with neither gets no type word, so its
    // values string then begins with the space of its first " R:" style entry.
    if (ink) {
        switch (ink->GetInkType()) {
            case 0:
                text = "Process";
                break;
            case 1:
                text = "Spot";
                break;
            case 2:
                text = "Registration";
                break;
            case 3:
                text = "Mixed ink";
                break;
            default:
                text = "Undefined";
                break;
        }
    } else if (gradient) {
        // Gradient type 2 reads "Radial"; any other type reads "Linear".
        text = gradient->GetGradientType() == 2 ? "Radial" : "Linear";
    }
    InterfacePtr<IColorData> colour = Object<IColorData>(db, swatch);
    // Gradients, and swatches without colour data, get the type word alone and no values.
    if (!colour || gradient) return text;
    const std::vector<PMReal> c = colour->GetColorComponents();
    // Appends " LABEL:VALUE" for each label while components last, scaling each one before
    // rounding. A CMYK component of 0.5 prints "50" and an RGB one prints "128" (127.5 rounded
    // up).
    auto values = [&](std::initializer_list<const char*> labels, double scale) {
        size_t i = 0;
        for (const char* label : labels) {
            if (i >= c.size()) break;
            text += std::string(" ") + label + ":" + Whole(ToDouble(c[i++]) * scale);
        }
    };
    // Colour spaces other than RGB, CMYK and Lab get the type word with no values.
    switch (colour->GetColorSpace()) {
        case kRGBColorSpace:
            values({"R", "G", "B"}, 255);
            break;
        case kCMYKColorSpace:
            values({"C", "M", "Y", "K"}, 100);
            break;
        case kLabColorSpace:
            values({"L", "A", "B"}, 1);
            break;
        default:
            break;
    }
    return text;
}

/// Whether two colours have one space and the same components.
bool SameValues(const IColorData* a, const IColorData* b) {
    // A null colour, or two different spaces, count as different. Otherwise the components must
    // match in number and each must lie within 1e-9 of the other.
    if (!a || !b || a->GetColorSpace() != b->GetColorSpace()) return false;
    const std::vector<PMReal> x = a->GetColorComponents(), y = b->GetColorComponents();
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::fabs(ToDouble(x[i]) - ToDouble(y[i])) > 1e-9) return false;
    return true;
}

}  // namespace

SorlinCreateGlobalReportCmd::SorlinCreateGlobalReportCmd(IPMUnknown* boss) : Command(boss) {}

PMString* SorlinCreateGlobalReportCmd::CreateName() {
    return new PMString("SorlinCreateGlobalReportCmd", PMString::kNoTranslate);
}

void SorlinCreateGlobalReportCmd::Do() {
    InterfacePtr<ISorlinCreateReportData> options = QueryReportOptions();
    InterfacePtr<ILayoutUIUtils> layout = Utils<ILayoutUIUtils>();
    IDocument* front = layout ? layout->GetFrontDocument() : nullptr;
    // With no front document or no report options, no report document is made at all.
    if (!options || !front) return;
    IDataBase* sourceDb = ::GetDataBase(front);
    source_ = UIDRef(sourceDb, ::GetUID(front));
    PMString sourceName;
    front->GetName(sourceName);

    {
        InterfacePtr<ICommand> newDoc(CmdUtils::CreateCommand(kNewDocCmdBoss));
        InterfacePtr<INewDocCmdData> data(newDoc, IID_INEWDOCCMDDATA);
        if (!data) return;
        // The report starts as one 612 by 792 page. ToPasteboard's block coordinates are measured
        // from the centre of such a page.
        data->Set(IDocumentCommands::kFullUI, kFalse, 36, 36, 36, 36, kFalse, 2, 12, PMRect(0, 0, 612, 792),
                  kFalse, 1, 1);
        // Only the new document's database is kept. Every later item, swatch and page goes into
        // report_.
        if (!Process(newDoc.get()) || newDoc->GetItemList()->Length() < 1) return;
        report_ = newDoc->GetItemList()->GetDataBase();
    }
    // The rename and the window both act on the report's root object.
    const UIDList reportItems(report_, report_->GetRootUID());
    {
        InterfacePtr<ICommand> rename = MakeCommand(kRenameDocCmdBoss, reportItems);
        InterfacePtr<IStringData> name(rename, IID_ISTRINGDATA);
        if (!name) return;
        PMString text("Report: ", PMString::kNoTranslate);
        text.Append(sourceName);
        name->Set(text);
        if (!Process(rename.get())) return;
    }

    InterfacePtr<ISwatchList> sourceList = SwatchListOf(sourceDb);
    InterfacePtr<ISwatchUtils> swatches = Utils<ISwatchUtils>();
    InterfacePtr<ISorlinSwatchUtils> gathered = Utils<ISorlinSwatchUtils>();
    // Without these utilities the report is still renamed and shown, only with no blocks.
    if (sourceList && swatches && gathered) {
        SorlinUsageMap usage;
        for (int32 i = 0; i < sourceList->CountSwatches(); ++i) {
            const UID uid = sourceList->GetNthSwatch(i);
            // "Used" without counting the swatch list itself as a use: else List Used would list all.
            if (options->GetListAll() || swatches->IsUsed(sourceDb, uid, kFalse)) usage[uid];
        }
        // Colours used on their own, outside the swatch list and not excluded, are added too. This
        // is how unnamed colours get a block.
        for (int32 i = 0; i < sourceList->CountColors(); ++i) {
            const UID uid = sourceList->GetNthColor(i);
            if (swatches->IsUsed(sourceDb, uid, kFalse) && !swatches->IsInSwatchList(sourceDb, uid) &&
                !swatches->IsExcluded(sourceDb, uid))
                usage[uid];
        }
        // CopyUsage is handed the map before any block is written, so each block prints the record
        // as CopyUsage leaves it.
        gathered->CopyUsage(usage);
        for (const auto& [uid, record] : usage) {
            const UID target = TargetSwatch(uid);
            // A swatch that can be neither found nor copied in the report ends the walk: every
            // swatch after it gets no block.
            if (target == kInvalidUID) break;
            WriteBlock(uid, target, record, options.get());
        }
    }

    // Shows the report in a layout window. If the command carries no window data, the document
    // stays made but is not shown.
    InterfacePtr<ICommand> show = MakeCommand(kOpenLayoutWinCmdBoss, reportItems);
    InterfacePtr<IOpenLayoutWinCmdData> window(show, UseDefaultIID());
    if (window) Process(show.get());
}

UID SorlinCreateGlobalReportCmd::TargetSwatch(UID source) {
    IDataBase* sourceDb = source_.GetDataBase();
    InterfacePtr<ISwatchUtils> swatches = Utils<ISwatchUtils>();
    InterfacePtr<ISwatchList> list = SwatchListOf(report_);
    InterfacePtr<IColorUtils> colours = Utils<IColorUtils>();
    if (!swatches || !list || !colours) return kInvalidUID;
    const PMString name = swatches->GetSwatchName(sourceDb, source);
    InterfacePtr<IColorData> sourceColour = Object<IColorData>(sourceDb, source);
    // Candidates are the report's colours. A candidate needs the source's colour space, or no
    // colour data when the source has none, before names or values are compared.
    for (int32 i = 0; i < list->CountColors(); ++i) {
        const UID candidate = list->GetNthColor(i);
        InterfacePtr<IColorData> colour = Object<IColorData>(report_, candidate);
        const bool sameSpace =
            sourceColour ? colour && colour->GetColorSpace() == sourceColour->GetColorSpace() : !colour;
        if (!sameSpace) continue;
        // An unnamed colour is known by its values: the copy of it was named by them.
        if (name.IsEmpty() ? SameValues(colour.get(), sourceColour.get())
                           : swatches->GetSwatchName(report_, candidate) == name)
            return candidate;
    }
    // No match was found, so the source swatch is copied into the report database.
    const UID copy =
        colours->CopySwatch(source_.GetDataBase() ? UIDRef(sourceDb, source) : UIDRef::gNull, report_);
    // The global error code is cleared after the copy and again after the add, so a failure in
    // either does not stay set for the command's later steps.
    ErrorUtils::PMResetGlobalErrorCode();
    if (copy == kInvalidUID) return kInvalidUID;
    // AddToSwatchList may hand back a different UID in `added`; that UID is the one answered, and
    // it starts out as the copy.
    UID added = copy;
    swatches->AddToSwatchList(list.get(), copy, added);
    ErrorUtils::PMResetGlobalErrorCode();
    return added;
}

UIDRef SorlinCreateGlobalReportCmd::Parent() const {
    InterfacePtr<ISpreadList> spreads = Object<ISpreadList>(report_, report_->GetRootUID(), IID_ISPREADLIST);
    InterfacePtr<ILayerList> layers = Object<ILayerList>(report_, report_->GetRootUID(), IID_ILAYERLIST);
    // With no spread or no layer the answer is gNull, and WriteBlockItems then writes nothing for
    // the block.
    if (!spreads || !layers || spreads->GetSpreadCount() < 1 || layers->GetCount() < 1) return UIDRef::gNull;
    InterfacePtr<ISpread> spread =
        Object<ISpread>(report_, spreads->GetNthSpreadUID(spreads->GetSpreadCount() - 1), IID_ISPREAD);
    const UID layer =
        spread ? spread->QueryLayerUID(layers->GetNthLayerUID(layers->GetCount() - 1), kFalse) : kInvalidUID;
    return layer != kInvalidUID ? UIDRef(report_, layer) : UIDRef::gNull;
}

PMRect SorlinCreateGlobalReportCmd::ToPasteboard(PMReal left, PMReal top, PMReal right, PMReal bottom) const {
    InterfacePtr<IPageList> pages = Object<IPageList>(report_, report_->GetRootUID(), IID_IPAGELIST);
    const UID last =
        pages && pages->GetPageCount() > 0 ? pages->GetNthPageUID(pages->GetPageCount() - 1) : kInvalidUID;
    InterfacePtr<IGeometry> geometry = Object<IGeometry>(report_, last);
    InterfacePtr<ITransform> transform = Object<ITransform>(report_, last, IID_ITRANSFORM);
    // With no page, or a page lacking geometry or transform, an empty rectangle is answered.
    if (!geometry || !transform) return PMRect();
    // The layout measures from the page's centre.
    const PMRect page = geometry->GetPathBoundingBox();
    // Example: for a page box of 0..612 by 0..792 the centre is (306, 396). The block point (-225,
    // -360) becomes (81, 36) in page coordinates before the pasteboard matrix is applied.
    const PMReal cx = (page.Left() + page.Right()) / 2, cy = (page.Top() + page.Bottom()) / 2;
    const PMMatrix m = transform->GetInnerToPasteboardMatrix();
    const PMPoint a = m.Transform(PMPoint(left + cx, top + cy)),
                  b = m.Transform(PMPoint(right + cx, bottom + cy));
    return PMRect(a.X(), a.Y(), b.X(), b.Y());
}

bool SorlinCreateGlobalReportCmd::NextColumn() {
    // From the left column (0) the right one begins on the same page with no command; position_
    // goes back to the column top.
    if (column_ == 0) {
        column_ = 1;
        position_ = 0;
        return true;
    }
    // From the right column, a page is added to the last spread and its left column begins.
    InterfacePtr<ISpreadList> spreads = Object<ISpreadList>(report_, report_->GetRootUID(), IID_ISPREADLIST);
    if (!spreads || spreads->GetSpreadCount() < 1) return false;
    const UID spread = spreads->GetNthSpreadUID(spreads->GetSpreadCount() - 1);
    InterfacePtr<ICommand> newPage = MakeCommand(kNewPageCmdBoss, UIDList(report_, spread));
    InterfacePtr<ILayoutCmdData> data(newPage, IID_INEWPAGECMDDATA);
    if (!data) return false;
    // One 612 by 792 page is appended to the last spread, matching the page the report started
    // with.
    data->SetNewPage(UIDRef(report_, spread), 1, 1, PMRect(0, 0, 612, 792), -1);
    if (!Process(newPage.get())) return false;
    // column_ and position_ change only after the page command succeeds.
    column_ = 0;
    position_ = 0;
    return true;
}

PMReal SorlinCreateGlobalReportCmd::FitHeight(const UIDRef& frame, PMReal available) {
    const UIDRef story = StoryOf(frame);
    InterfacePtr<IFrameComposer> composer = Object<IFrameComposer>(report_, story.GetUID());
    InterfacePtr<ITextFrameUtils> frames = Utils<ITextFrameUtils>();
    InterfacePtr<IMultiColumnTextFrame> text =
        frames ? Object<IMultiColumnTextFrame>(report_, frames->GetTextFrameUID(frame, 0))
               : InterfacePtr<IMultiColumnTextFrame>();
    InterfacePtr<ITextColumns> columns =
        text ? Object<ITextColumns>(report_, text->GetFrameItemUID()) : InterfacePtr<ITextColumns>();
    InterfacePtr<IGeometry> geometry = Object<IGeometry>(report_, frame.GetUID());
    // Without the composer, the columns or the geometry, the frame keeps its size and its current
    // height is answered.
    if (!composer || !columns || !geometry) return PasteboardBounds(frame).Height();
    // The text is recomposed first, so the last line's bottom reflects the text just inserted.
    composer->RecomposeThruLastFrame();
    PMReal bottom = 0;
    if (columns->GetLastLineBottom(bottom)) {
        // Example: a last line ending at 140 in a frame whose top is 20 gives a height of 120.
        // With only 88 points available, 88 is used and the rest of the text runs on.
        PMReal height = bottom - geometry->GetPathBoundingBox().Top();
        if (height > available) height = available;
        // A zero or negative height leaves the frame as made.
        if (height > PMReal(0)) ResizeHeight(frame, height);
    }
    // The text is recomposed again after the resize, so the caller's overset check sees the new
    // size.
    composer->RecomposeThruLastFrame();
    return PasteboardBounds(frame).Height();
}

PMString SorlinCreateGlobalReportCmd::BlockText(UID source, const SorlinUsageRecord& usage,
                                                const ISorlinCreateReportData* options,
                                                int32& nameLength) const {
    IDataBase* db = source_.GetDataBase();
    InterfacePtr<ISwatchUtils> swatches = Utils<ISwatchUtils>();
    const PMString name = swatches ? swatches->GetShownName(db, source) : PMString();
    PMString text(name);
    text.Append("\n");
    // nameLength counts UTF-16 units of the name plus its newline, because ApplyText positions use
    // those units. For example, "Black" gives 6.
    nameLength = static_cast<int32>(WideString(text).GetUTF16().size());
    std::string rest = TypeAndValues(db, source);
    // With options set, all five use lines always appear, and the style and page lines follow as
    // chosen. Without options the block holds only the name, type and values.
    if (options) {
        rest += "\n";
        const std::pair<const char*, int32> uses[] = {{"Used in Text ", usage.textRuns},
                                                      {"Used in Paths or Frames ", usage.pageItems},
                                                      {"Used in Graphics ", usage.graphics},
                                                      {"Gradient ", usage.gradientStops},
                                                      {"Tinted ", usage.tints}};
        for (const auto& [label, count] : uses) rest += label + std::to_string(count) + "\n";
        if (options->GetListTextStyles()) rest += "Text Styles " + std::to_string(usage.textStyles) + "\n";
        if (options->GetListObjectStyles())
            rest += "Object Styles " + std::to_string(usage.objectStyles) + "\n";
        if (options->GetListTableStyles()) rest += "Table Styles " + std::to_string(usage.tableStyles) + "\n";
        if (options->GetListPages()) {
            // The page list is the source document's. Only the page UIDs of usage.pages go into
            // the list; the keys are ignored.
            InterfacePtr<IPageList> pages = Object<IPageList>(db, source_.GetUID(), IID_IPAGELIST);
            UIDList list(db);
            for (const auto& [index, page] : usage.pages) list.Append(page);
            const PMString numbers =
                pages ? pages->GetPageListString(list, kFalse, kTrue, kFalse, kFalse, kTrue) : PMString();
            // "-" stands in when no pages were found or the document has no page list.
            rest += "Pages " + (numbers.IsEmpty() ? std::string("-") : numbers.GetUTF8String()) + "\n";
        }
    }
    // The rest is built as UTF-8 and joined after the name as one untranslated string.
    text.Append(PMString(rest.c_str(), PMString::kNoTranslate));
    text.SetTranslatable(kFalse);
    return text;
}

void SorlinCreateGlobalReportCmd::WriteBlock(UID source, UID target, const SorlinUsageRecord& usage,
                                             const ISorlinCreateReportData* options) {
    // The block moves on when position_ exceeds 632. At the start (position_ 0, column 0) nothing
    // moves.
    if (position_ - 360 > kBlockLimit && !NextColumn()) {
        // No page for it: the block is skipped, and the next one tries the page again.
        ErrorUtils::PMResetGlobalErrorCode();
        return;
    }
    // A block whose text runs on to a page that cannot be added is skipped as well, taken back
    // whole: kept, it would stay overset where the next block is written over it.
    IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
    // Only a false answer aborts the sequence. Failures that answer true keep whatever items were
    // already made.
    if (WriteBlockItems(source, target, usage, options)) {
        CmdUtils::EndCommandSequence(sequence);
        return;
    }
    CmdUtils::AbortCommandSequence(sequence);
    ErrorUtils::PMResetGlobalErrorCode();
}

bool SorlinCreateGlobalReportCmd::WriteBlockItems(UID source, UID target, const SorlinUsageRecord& usage,
                                                  const ISorlinCreateReportData* options) {
    const UIDRef parent = Parent();
    // With no parent there is nothing to draw on, and the block counts as done.
    if (parent == UIDRef::gNull) return true;
    // The left column's x is -276 and the right's is 0. With the offsets below, a left block spans
    // -270..-7 across and a right block spans 6..269.
    const PMReal x = column_ == 0 ? -276 : 0;
    // At position_ 0 the top is -360, which is 36 points below the top edge of a 792-high page.
    const PMReal top = position_ - 360;

    // The text frame runs from 51 to 269 across the column's x and is first made 300 tall;
    // FitHeight trims it afterwards.
    const PMRect textRect = ToPasteboard(x + 51, top, x + 269, top + 300);
    const UIDRef frame = CreateTextFrame(parent, PMPoint(textRect.Left(), textRect.Top()),
                                         PMPoint(textRect.Right(), textRect.Bottom()));
    if (frame == UIDRef::gNull) return true;

    InterfacePtr<IGraphicAttributeUtils> graphics = Utils<IGraphicAttributeUtils>();
    InterfacePtr<IPathUtils> paths = Utils<IPathUtils>();
    if (!graphics || !paths) return true;
    // Each attribute pointer is adopted into `held`, so all of them are released even when one is
    // null or the command data is missing. The command runs only when every attribute exists.
    auto apply = [&](const UIDRef& item, std::initializer_list<IPMUnknown*> attributes) {
        InterfacePtr<ICommand> cmd = MakeCommand(kApplyGraphicAttrCmdBoss, UIDList(item));
        InterfacePtr<IApplyAttrData> data(cmd, IID_IAPPLYATTRDATA);
        AttributeBossList list;
        bool complete = data != nullptr;
        for (IPMUnknown* attribute : attributes) {
            InterfacePtr<IPMUnknown> held(attribute);
            if (!held) complete = false;
            if (held) list.ApplyAttribute(held.get());
        }
        if (!complete) return false;
        data->SetList(list);
        return Process(cmd.get());
    };
    // The chip is a 39-point square at the block's top left, filled with the target swatch. The
    // error code is then cleared whatever the rectangle's outcome.
    const UIDRef chip = paths->CreateRectangleSpline(parent, ToPasteboard(x + 6, top, x + 45, top + 39));
    ErrorUtils::PMResetGlobalErrorCode();
    if (chip == UIDRef::gNull || !apply(chip, {graphics->CreateFillRenderingAttribute(target)})) return true;
    // The sample frame sits 10 points below the chip and is the same size. It gets a stroke of
    // weight 1 in the target swatch plus attribute code kSampleAttributeCode set to 1.
    const PMRect sampleRect = ToPasteboard(x + 6, top + 49, x + 45, top + 88);
    const UIDRef sample = CreateTextFrame(parent, PMPoint(sampleRect.Left(), sampleRect.Top()),
                                          PMPoint(sampleRect.Right(), sampleRect.Bottom()));
    if (sample == UIDRef::gNull || !apply(sample, {graphics->CreateStrokeWeightAttribute(1),
                                                   graphics->CreateStrokeRenderingAttribute(target),
                                                   graphics->CreateAttributeByCode(kSampleAttributeCode, 1)}))
        return true;

    int32 nameLength = 0;
    const PMString text = BlockText(source, usage, options, nameLength);
    const UIDRef story = StoryOf(frame);
    if (story == UIDRef::gNull || !InsertText(story, 0, text)) return true;
    const int32 length = static_cast<int32>(WideString(text).GetUTF16().size());
    // The name and its newline get 12 pt, the rest 10 pt, and every paragraph gets 1 point of
    // space after. Example: 60 units of text with a 6-unit name leaves 54 units at 10 pt.
    if (!ApplyText(story, 0, nameLength, kCharAttrStrandBoss, RealAttribute(kTextAttrPointSizeBoss, 12)) ||
        !ApplyText(story, nameLength, length - nameLength, kCharAttrStrandBoss,
                   RealAttribute(kTextAttrPointSizeBoss, 10)) ||
        !ApplyText(story, 0, length, kParaAttrStrandBoss, RealAttribute(kTextAttrSpaceAfterBoss, 1)))
        return true;

    // The room left in the column: at position_ 500 the text may take 220 points.
    PMReal height = FitHeight(frame, kColumnHeight - position_);
    InterfacePtr<ITextUtils> utils = Utils<ITextUtils>();
    // Overset text runs on into a 300-high frame at the top of the next column, linked after the
    // first. If NextColumn fails, the answer is false, so WriteBlock takes the whole block back.
    if (utils && utils->IsOverset(story)) {
        if (!NextColumn()) return false;
        const PMReal nx = column_ == 0 ? -276 : 0;
        const PMRect more = ToPasteboard(nx + 51, -360, nx + 269, -60);
        const UIDRef next =
            CreateTextFrame(Parent(), PMPoint(more.Left(), more.Top()), PMPoint(more.Right(), more.Bottom()));
        if (next == UIDRef::gNull || utils->LinkTextFrameAfter(next, frame, 0) != kSuccess) {
            ErrorUtils::PMResetGlobalErrorCode();
            return true;
        }
        // NextColumn has reset position_ to 0, so position_ becomes the continuation frame's
        // height, capped at a full column.
        height = FitHeight(next, kColumnHeight);
    }
    // The next block starts right under this block's text, with no gap added.
    position_ += height;

    // The sample's text is set after position_ moves on. A failure from here ends the block, but
    // its height is already counted.
    if (!ProcessIntCommand(kTextContainerCmdBoss, TextContainerOf(sample), 1)) return true;
    const UIDRef sampleStory = StoryOf(sample);
    if (sampleStory == UIDRef::gNull || !InsertText(sampleStory, 0, PMString("TEXT", PMString::kNoTranslate)))
        return true;
    // "TEXT" is set in 12 pt in the target colour, and its paragraph is centred. The length 4
    // passed to ApplyText is the length of "TEXT".
    auto look = RealAttribute(kTextAttrPointSizeBoss, 12);
    auto colour = SwatchAttribute(kTextAttrColorBoss, target);
    if (!look || !colour) return true;
    look->ApplyAttributes(colour.get());
    if (!ApplyText(sampleStory, 0, 4, kCharAttrStrandBoss, look)) return true;
    ApplyText(sampleStory, 0, 4, kParaAttrStrandBoss, IntAttribute(kTextAttrAlignBoss, kAlignCenter));
    return true;
}
