// The usage scan, the tests and statistics on its cache, and the adding of unnamed colours.
#include <algorithm>
#include <vector>

#include "CmdUtils.h"
#include "DataInterfaces.h"
#include "GraphicAttrTypes.h"
#include "IComposeScanner.h"
#include "IDocument.h"
#include "IEmbeddedColorList.h"
#include "IObjectStyleInfo.h"
#include "KestrinIDs.h"
#include "IGradientData.h"
#include "IGraphicAttributeUtils.h"
#include "IGraphicStyleDescriptor.h"
#include "IHierarchy.h"
#include "ILayoutUtils.h"
#include "IPageItemIterator.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "IStoryList.h"
#include "ISwatchList.h"
#include "ISwatchUtils.h"
#include "ITableAttributes.h"
#include "ITableStyleUtils.h"
#include "ITextAttrValues.h"
#include "ITextAttributes.h"
#include "ITextModel.h"
#include "ITransparencyAttrUtils.h"
#include "AttributeBossList.h"
#include "LayoutIDs.h"
#include "ObjectStyleIDs.h"
#include "PlugIn.h"
#include "ProgressBar.h"
#include "SorlinColorAttrs.h"
#include "SorlinHost.h"
#include "SorlinID.h"
#include "SorlinSwatchUtils.h"
#include "SorlinText.h"
#include "TableIDs.h"
#include "TableStyleIDs.h"
#include "TextIDs.h"

using namespace SorlinHost;
namespace attrs = SorlinColorAttrs;

namespace {

/// An unnamed colour: a used colour-list entry that is neither excluded nor a named swatch.
bool IsUnnamedColor(const ISwatchUtils* swatches, const ISwatchList* list, IDataBase* db, UID uid) {
    // Short-circuit order: the swatch-list lookup runs only for a colour the host calls used, with
    // the flag kTrue, and not excluded; a colour the swatch list holds is named, never unnamed.
    return swatches->IsUsed(db, uid, kTrue) && !swatches->IsExcluded(db, uid) && list->IndexOfSwatch(uid) < 0;
}

/// The swatch a text attribute holds, read through its UID value; kInvalidUID without one.
UID TextAttrSwatch(const IPMUnknown* attribute) {
    InterfacePtr<ITextAttrUID> value(attribute, UseDefaultIID());
    return value ? value->Get() : kInvalidUID;
}

}  // namespace

namespace {

/// Bits of the usage cache's answers to the tests.
enum UsageFlag : uint8_t {
    kInGraphics = 1,
    kInPageItems = 2,
    kInContent = 4,      ///< gradient stops, tints, text runs or page items
    kInStyleOrElse = 8,  ///< content, text styles or object styles
};

uint8_t FlagsOf(const SorlinUsageRecord& r) {
    // Style-only uses set kInStyleOrElse but not kInContent, and tableStyles sets no bit. Example:
    // graphics 2 and textStyles 1, all else 0, gives kInGraphics | kInStyleOrElse, that is 9.
    const bool content = r.gradientStops > 0 || r.tints > 0 || r.textRuns > 0 || r.pageItems > 0;
    uint8_t flags = 0;
    if (r.graphics > 0) flags |= kInGraphics;
    if (r.pageItems > 0) flags |= kInPageItems;
    if (content) flags |= kInContent;
    if (content || r.textStyles > 0 || r.objectStyles > 0) flags |= kInStyleOrElse;
    return flags;
}

}  // namespace

// Numbers the document's pages in spread order: pageUids_ gets each page's UID at its position,
// and pageIndex_ pairs the UID's value with that position for AddOwnerPage's binary search; a
// missing spread list leaves both empty.
void SorlinSwatchUtils::IndexPages(IDataBase* db) {
    pageIndex_.clear();
    pageUids_.clear();
    InterfacePtr<ISpreadList> spreads = Object<ISpreadList>(db, db ? db->GetRootUID() : kInvalidUID);
    for (int32 s = 0; spreads && s < spreads->GetSpreadCount(); ++s) {
        InterfacePtr<ISpread> spread = Object<ISpread>(db, spreads->GetNthSpreadUID(s), IID_ISPREAD);
        for (int32 p = 0; spread && p < spread->GetNumPages(); ++p) {
            const UID page = spread->GetNthPageUID(p);
            pageIndex_.emplace_back(page.Get(), static_cast<int32>(pageUids_.size()));
            pageUids_.push_back(page);
        }
    }
    // Sorted by UID for lookups; a page listed twice keeps its last index.
    std::stable_sort(pageIndex_.begin(), pageIndex_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // After the stable sort equal UIDs sit together in listing order, so overwriting the kept
    // entry leaves the later one: UID 40 at positions 3 and 7 keeps (40, 7).
    size_t kept = 0;
    for (const auto& entry : pageIndex_) {
        if (kept > 0 && pageIndex_[kept - 1].first == entry.first)
            pageIndex_[kept - 1] = entry;
        else
            pageIndex_[kept++] = entry;
    }
    pageIndex_.resize(kept);
}

void SorlinSwatchUtils::AddOwnerPage(OwnerPage& owner, size_t record) {
    // Each owner's page is looked up once: the first call sets owner.page and owner.index, which
    // is -1 when the layout utils are missing or the page is invalid or not indexed; later calls
    // reuse them.
    if (!owner.known) {
        owner.known = true;
        owner.page = layout_ ? layout_->GetOwnerPageUID(owner.item) : kInvalidUID;
        const auto it = std::lower_bound(pageIndex_.begin(), pageIndex_.end(), owner.page.Get(),
                                         [](const auto& entry, uint32 uid) { return entry.first < uid; });
        owner.index = owner.page != kInvalidUID && it != pageIndex_.end() && it->first == owner.page.Get()
                          ? it->second
                          : -1;
    }
    // Uses follow each other page by page, so most repeat the record's last page.
    if (owner.index < 0 || lastPage_[record] == owner.index) return;
    // Only a repeat of the record's latest page is skipped here, so pages 2, 1, 2 leave page 2
    // twice in pageUses_; EndScan removes such repeats.
    lastPage_[record] = owner.index;
    pageUses_.emplace_back(static_cast<uint32>(record), owner.index);
}

// Open addressing with linear probing: the multiplied UID's upper bits, masked, pick the first
// slot, so the table must be a non-empty power of two, and key 0 marks an empty slot. The walk
// ends at the UID or the first empty slot, which exists because StartUsage keeps the table at most
// half full.
size_t SorlinSwatchUtils::UsageSlot(UID swatch) const {
    const size_t mask = usageSlots_.size() - 1;
    size_t i = static_cast<size_t>((swatch.Get() * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (usageSlots_[i].first != 0 && usageSlots_[i].first != swatch.Get()) i = (i + 1) & mask;
    return i;
}

int32 SorlinSwatchUtils::UsageIndex(UID swatch) const {
    // Before any scan, or after a collection that found no swatch list, the table is empty and
    // every swatch is unknown.
    if (usageSlots_.empty() || swatch == kInvalidUID) return -1;
    const auto& slot = usageSlots_[UsageSlot(swatch)];
    return slot.first != 0 ? slot.second : -1;
}

uint8_t SorlinSwatchUtils::UsageFlagsOf(UID swatch) const {
    const int32 at = UsageIndex(swatch);
    return at >= 0 ? usageFlags_[static_cast<size_t>(at)] : 0;
}

SorlinUsageRecord* SorlinSwatchUtils::RecordOf(UID swatch) {
    const int32 at = swatch == kInvalidUID ? -1 : UsageIndex(swatch);
    // Points into usageRecords_, which StartUsage sizes once per scan; null for an invalid or
    // unlisted UID, so callers count only listed swatches.
    return at >= 0 ? &usageRecords_[static_cast<size_t>(at)] : nullptr;
}

// Sets up one scan: the sorted unique UIDs of the named swatches and unnamed colours become record
// numbers, and the records, slot table and per-scan state follow them. It appends to usageUids_,
// which CollectUsage clears first.
void SorlinSwatchUtils::StartUsage(const ISwatchList* list, const ISwatchUtils* swatches, IDataBase* db) {
    usageDb_ = db;
    IndexPages(db);
    for (int32 i = 0; i < list->CountSwatches(); ++i) usageUids_.push_back(list->GetNthSwatch(i));
    for (int32 i = 0; i < list->CountColors(); ++i) {
        const UID uid = list->GetNthColor(i);
        if (IsUnnamedColor(swatches, list, db, uid)) usageUids_.push_back(uid);
    }
    // Sorting first lets unique drop every duplicate, not only neighbours; then any kInvalidUID
    // entry is dropped so no record is kept for it.
    std::sort(usageUids_.begin(), usageUids_.end());
    usageUids_.erase(std::unique(usageUids_.begin(), usageUids_.end()), usageUids_.end());
    usageUids_.erase(std::remove(usageUids_.begin(), usageUids_.end(), kInvalidUID), usageUids_.end());
    usageRecords_.resize(usageUids_.size());
    // The UIDs' slots: a table at most half full, so that a lookup probes about once.
    size_t slots = 16;
    while (slots < usageUids_.size() * 2) slots *= 2;
    // Sizing example: 20 UIDs need at least 40 slots, so 16 doubles to 32 and then 64, while 5
    // UIDs keep 16 slots; every slot starts empty as {0, -1}.
    usageSlots_.assign(slots, {0, -1});
    for (size_t n = 0; n < usageUids_.size(); ++n)
        usageSlots_[UsageSlot(usageUids_[n])] = {usageUids_[n].Get(), static_cast<int32>(n)};
    // Scan state, dropped by EndScan.
    lastPage_.assign(usageUids_.size(), -1);
    // Each entry pairs a story mark with a frame position; marks start at 0 and storyMark_ is
    // raised before each story, so no entry matches a story until CountStory writes it.
    framesNoted_.assign(usageUids_.size(), {0, 0});
    storyMark_ = 0;
    pageUses_.clear();
}

// Rebuilds the usage cache for the active workspace: swatches, text, object and table styles,
// stories, then page items. Without a swatch list or the swatch utils it returns kFalse with an
// empty cache; a failing style collection returns kFalse after EndScan has built the cache from
// the swatch counts.
bool16 SorlinSwatchUtils::CollectUsage() {
    usageUids_.clear();
    usageSlots_.clear();
    pagesStart_.clear();
    pagesOf_.clear();
    usageRecords_.clear();
    usageFlags_.clear();
    usageDb_ = nullptr;
    IPMUnknown* workspace = ActiveWorkspace();
    InterfacePtr<ISwatchList> list(workspace, UseDefaultIID());
    InterfacePtr<ISwatchUtils> swatches = Utils<ISwatchUtils>();
    if (!list || !swatches) return kFalse;
    IDataBase* db = ::GetDataBase(list.get());
    StartUsage(list.get(), swatches.get(), db);
    InterfacePtr<ILayoutUtils> layout = Utils<ILayoutUtils>();
    // layout_ borrows the interface held by layout; endScan is declared later, so it is destroyed
    // first and EndScan clears layout_ while the interface is still held.
    layout_ = layout.get();
    // The scan's state is dropped when it ends, however it ends.
    struct EndScan {
        SorlinSwatchUtils* self;
        ~EndScan() { self->EndScan(); }
    } endScan{this};

    const UID workspaceUID = ::GetUID(workspace);
    // Paragraph and character styles share textStyles, table and cell styles share tableStyles;
    // the first failing collection skips the rest.
    UIDList textStyles(db), objectStyles(db), tableStyles(db);
    if (!CollectStyles(db, workspaceUID, IID_IPARASTYLEGROUPMANAGER, IID_ISTYLEINFO_TEXT, textStyles) ||
        !CollectStyles(db, workspaceUID, IID_ICHARSTYLEGROUPMANAGER, IID_ISTYLEINFO_TEXT, textStyles) ||
        !CollectStyles(db, workspaceUID, IID_IOBJECTSTYLEGROUPMANAGER, IID_IOBJECTSTYLEINFO, objectStyles) ||
        !CollectStyles(db, workspaceUID, IID_ITABLESTYLEGROUPMANAGER, IID_ISTYLEINFO_TEXT, tableStyles) ||
        !CollectStyles(db, workspaceUID, IID_ICELLSTYLEGROUPMANAGER, IID_ISTYLEINFO_TEXT, tableStyles))
        return kFalse;

    InterfacePtr<IPMUnknown> document(QueryDocument(db));
    InterfacePtr<IStoryList> stories(document, IID_ISTORYLIST);
    InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
    const int32 storyCount = stories ? stories->GetUserAccessibleStoryCount() : 0;
    const int32 spreadCount = spreads ? spreads->GetSpreadCount() : 0;
    RangeProgressBar bar(PMString("Getting swatches info", PMString::kNoTranslate), 0,
                         static_cast<int32>(usageUids_.size()) + textStyles.Length() + objectStyles.Length() +
                             tableStyles.Length() + storyCount + spreadCount);
    const std::function<void()> advance = AdvanceBy(bar);

    // Each pass adds to its own counters of the records, so their order changes no count; the page
    // uses that stories and page items note are merged by EndScan.
    CountSwatches(db, swatches.get(), advance);
    CountTextStyles(textStyles, advance);
    CountObjectStyles(objectStyles, advance);
    CountTableStyles(tableStyles, advance);
    for (int32 i = 0; i < storyCount; ++i) {
        advance();
        CountStory(db, stories->GetNthUserAccessibleStoryUID(i));
    }
    if (document) {
        // The page-item walk begins on the first spread; the iterator tells where each later
        // spread begins.
        if (spreadCount > 0) advance();
        CountPageItems(db, advance);
    }
    return kTrue;
}

// A gradient adds one to the gradientStops of each listed stop swatch, so a swatch in two stops of
// one gradient gets 2; any other kind but none and tint gets the number of its tints, and tint or
// none swatches add nothing.
void SorlinSwatchUtils::CountSwatches(IDataBase* db, const ISwatchUtils* swatches,
                                      const std::function<void()>& advance) {
    // Gradient stops and tints.
    for (size_t n = 0; n < usageUids_.size(); ++n) {
        advance();
        const UID uid = usageUids_[n];
        const int32 kind = swatches->GetSwatchKind(db, uid);
        if (kind == kGradientSwatchKind) {
            // A gradient without its stops is skipped; the swatches after it still count.
            InterfacePtr<IGradientData> gradient = Object<IGradientData>(db, uid);
            if (!gradient) continue;
            for (int32 s = 0; s < gradient->CountStops(); ++s) {
                if (SorlinUsageRecord* stop = RecordOf(gradient->GetNthStopSwatch(s))) ++stop->gradientStops;
            }
        } else if (kind != kNoneSwatchKind && kind != kTintSwatchKind) {
            usageRecords_[n].tints = swatches->GetTintsOf(db, uid).Length();
        }
    }
}

// Counts a swatch at most once per style: fill A with stroke A adds 1 to A, fill A with stroke B
// adds 1 to each, and a style without text attributes is skipped after its progress step.
void SorlinSwatchUtils::CountTextStyles(const UIDList& styles, const std::function<void()>& advance) {
    // Fill, then a stroke of another swatch.
    IDataBase* db = styles.GetDataBase();
    for (int32 i = 0; i < styles.Length(); ++i) {
        advance();
        InterfacePtr<ITextAttributes> attributes = Object<ITextAttributes>(db, styles[i]);
        if (!attributes) continue;
        InterfacePtr<IPMUnknown> fillAttr(
            attributes->QueryByClassID(ClassID(attrs::kTextFill), IID_IUNKNOWN));
        InterfacePtr<IPMUnknown> strokeAttr(
            attributes->QueryByClassID(ClassID(attrs::kTextStroke), IID_IUNKNOWN));
        const UID fill = TextAttrSwatch(fillAttr.get());
        UID counted = kInvalidUID;
        if (SorlinUsageRecord* record = RecordOf(fill)) {
            ++record->textStyles;
            counted = fill;
        }
        const UID stroke = TextAttrSwatch(strokeAttr.get());
        SorlinUsageRecord* record = stroke != counted ? RecordOf(stroke) : nullptr;
        if (record) ++record->textStyles;
    }
}

// Within one style, counted keeps a swatch used as fill, stroke, gap and effect colour to a single
// count; only effect values of kind 0 are counted, and without the transparency utils no effect is
// read.
void SorlinSwatchUtils::CountObjectStyles(const UIDList& styles, const std::function<void()>& advance) {
    // Each swatch once a style, whether fill, stroke, gap or an effect colour.
    IDataBase* db = styles.GetDataBase();
    InterfacePtr<IGraphicAttributeUtils> graphics = Utils<IGraphicAttributeUtils>();
    InterfacePtr<ITransparencyAttrUtils> effects = Utils<ITransparencyAttrUtils>();
    for (int32 i = 0; i < styles.Length(); ++i) {
        advance();
        InterfacePtr<IGraphicStyleDescriptor> holder = Object<IGraphicStyleDescriptor>(db, styles[i]);
        if (!holder || !graphics) continue;
        std::vector<UID> counted;
        auto count = [this, &counted](UID swatch) {
            if (swatch == kInvalidUID || std::find(counted.begin(), counted.end(), swatch) != counted.end())
                return;
            SorlinUsageRecord* record = RecordOf(swatch);
            if (!record) return;
            ++record->objectStyles;
            counted.push_back(swatch);
        };
        UID fill, stroke, gap;
        if (graphics->GetFillRenderingUID(fill, holder.get()) == kSuccess) count(fill);
        if (graphics->GetStrokeRenderingUID(stroke, holder.get()) == kSuccess) count(stroke);
        if (graphics->GetGapRenderingUID(gap, holder.get()) == kSuccess) count(gap);
        for (const int32 code : attrs::kEffectCodes) {
            if (!effects) break;
            const EffectAttrValue value = effects->GetEffectValue(code, holder.get());
            if (value.kind == 0) count(value.swatch);
        }
    }
}

// Reads each table or cell style's attributes through the table style utils and checks the swatch
// of every class in the cell-style, fill, stroke and gap lists; a missing class gives kInvalidUID,
// which RecordOf rejects, and counted allows one count per style.
void SorlinSwatchUtils::CountTableStyles(const UIDList& styles, const std::function<void()>& advance) {
    // Each swatch once a style.
    IDataBase* db = styles.GetDataBase();
    InterfacePtr<ITableStyleUtils> tableUtils = Utils<ITableStyleUtils>();
    for (int32 i = 0; i < styles.Length(); ++i) {
        advance();
        AttributeBossList attributes;
        if (!tableUtils || tableUtils->GetStyleAttributes(UIDRef(db, styles[i]), attributes) != kSuccess)
            continue;
        std::vector<UID> counted;
        auto countClass = [&](uint32 cls) {
            InterfacePtr<ITableAttrUID> value(
                AdoptAs<ITableAttrUID>(attributes.QueryByClassID(ClassID(cls), IID_ITABLEATTRUID)));
            const UID swatch = value ? value->Get() : kInvalidUID;
            SorlinUsageRecord* record = RecordOf(swatch);
            if (!record || std::find(counted.begin(), counted.end(), swatch) != counted.end()) return;
            ++record->tableStyles;
            counted.push_back(swatch);
        };
        for (const uint32 cls : attrs::kCellStyleOrder) countClass(cls);
        for (const uint32 cls : attrs::kTableFill) countClass(cls);
        for (const uint32 cls : attrs::kTableStroke) countClass(cls);
        for (const uint32 cls : attrs::kTableGap) countClass(cls);
    }
}

// Counts one story's fill and stroke runs as textRuns and notes the pages of the frames each run
// can reach; owners parallels frames, so each frame's page is looked up once for all swatches.
void SorlinSwatchUtils::CountStory(IDataBase* db, UID story) {
    const UIDRef storyRef(db, story);
    InterfacePtr<ITextModel> text = Object<ITextModel>(db, story);
    InterfacePtr<IComposeScanner> runs = Object<IComposeScanner>(db, story);
    if (!text || !runs) return;
    const int32 length = text->TotalLength();
    // The story's frames and their pages, each asked once for all its runs.
    const std::vector<SorlinText::ShownSpan> frames = SorlinText::FramesOf(storyRef);
    std::vector<OwnerPage> owners;
    for (const SorlinText::ShownSpan& frame : frames)
        owners.push_back(OwnerPage{UIDRef(db, frame.graphicFrame)});
    // Per record, the lowest frame of this story whose pages it has: the frames from there to the
    // story's end are noted already, so each frame is noted at most once a swatch and story.
    ++storyMark_;
    auto count = [&](UID swatch, int32 position) {
        const int32 at = swatch == kInvalidUID ? -1 : UsageIndex(swatch);
        if (at < 0) return;
        const size_t record = static_cast<size_t>(at);
        ++usageRecords_[record].textRuns;
        // The frame showing the run's start and every later frame of the story.
        const int32 first = SorlinText::FrameIndexShowing(frames, position);
        if (first < 0) return;
        auto& [mark, noted] = framesNoted_[record];
        const size_t end = mark == storyMark_ ? noted : frames.size();
        // Trace with five frames: a run in frame 3 notes frames 3 and 4 and sets noted to 3, a
        // later run in frame 1 notes only 1 and 2 and sets 1, and any run after that in frame 1 or
        // later returns here.
        if (static_cast<size_t>(first) >= end) return;
        for (size_t n = static_cast<size_t>(first); n < end; ++n) {
            // A frame entry without a graphic frame ends the noting for this run, leaving the
            // frames after it unnoted.
            if (frames[n].graphicFrame == kInvalidUID) break;
            AddOwnerPage(owners[n], record);
        }
        mark = storyMark_;
        noted = static_cast<size_t>(first);
    };
    // Each walk moves by whole runs; a run of no length ends it rather than loop.
    UID lastFill = kInvalidUID;
    // Fill runs stop before the story's last character: with length 12 and runs of 5 and 6 the
    // positions are 0 and 5, and 11 ends the loop; a missing attribute also ends it.
    for (int32 position = 0; position < length - 1;) {
        int32 run = 0;
        InterfacePtr<IPMUnknown> attribute(
            runs->QueryAttributeAt(position, -1, ClassID(attrs::kTextFill), &run));
        if (!attribute || run <= 0) break;
        lastFill = TextAttrSwatch(attribute.get());
        count(lastFill, position);
        position += run;
    }
    if (length - 2 <= 0) return;
    // Stroke runs stop one character earlier than fill runs, and a stroke equal to lastFill, the
    // fill of the last run read above, is not counted.
    for (int32 position = 0; position < length - 2;) {
        int32 run = 0;
        InterfacePtr<IPMUnknown> attribute(
            runs->QueryAttributeAt(position, -1, ClassID(attrs::kTextStroke), &run));
        if (!attribute || run <= 0) break;
        const UID stroke = TextAttrSwatch(attribute.get());
        if (stroke != lastFill) count(stroke, position);
        position += run;
    }
}

// Counts each colour of the item's embedded colour list as a graphics use and notes the page for
// it, then descends into children the page-item walk does not list, all sharing the listed item's
// owner page.
void SorlinSwatchUtils::CountGraphics(const IPageItemIterator& walk, const UIDRef& item, OwnerPage& owner) {
    if (InterfacePtr<IEmbeddedColorList> colors = QueryEmbeddedColors(item)) {
        for (const UID uid : colors->GetColors()) {
            const int32 at = UsageIndex(uid);
            if (at < 0) continue;
            ++usageRecords_[static_cast<size_t>(at)].graphics;
            AddOwnerPage(owner, static_cast<size_t>(at));
        }
    }
    // What the walk lists on its own (members of groups, groups and frames inside frames) is
    // counted when the walk comes to it, so each placed graphic counts once.
    IDataBase* db = item.GetDataBase();
    InterfacePtr<IHierarchy> hierarchy = Object<IHierarchy>(db, item.GetUID(), IID_IHIERARCHY);
    if (!hierarchy) return;
    for (int32 i = 0; i < hierarchy->GetChildCount(); ++i) {
        const UIDRef child(db, hierarchy->GetChildUID(i));
        if (!walk.IsListed(child)) CountGraphics(walk, child, owner);
    }
}

// Walks the document's page items; each listed item counts its graphics' colours and, when it has
// a graphic style descriptor, its stroke and fill as pageItems uses, noting its page through one
// OwnerPage.
void SorlinSwatchUtils::CountPageItems(IDataBase* db, const std::function<void()>& advance) {
    InterfacePtr<IPageItemIterator> items = StartPageItems(db);
    InterfacePtr<IGraphicAttributeUtils> graphics = Utils<IGraphicAttributeUtils>();
    if (!items || !graphics) return;
    for (int32 status = items->Next(); status != IPageItemIterator::kDone; status = items->Next()) {
        if (status == IPageItemIterator::kNewSpread) advance();
        if (status != IPageItemIterator::kItem) continue;
        const UIDRef item = items->GetItem();
        // The item's page is placed once, for the first of its uses.
        OwnerPage owner{item};
        CountGraphics(*items, item, owner);
        InterfacePtr<IGraphicStyleDescriptor> holder = Object<IGraphicStyleDescriptor>(db, item.GetUID());
        if (!holder) continue;
        UID fill, stroke;
        graphics->GetStrokeRenderingUID(stroke, holder.get());
        graphics->GetFillRenderingUID(fill, holder.get());
        auto count = [&](UID swatch) {
            const int32 at = swatch == kInvalidUID ? -1 : UsageIndex(swatch);
            if (at < 0) return;
            ++usageRecords_[static_cast<size_t>(at)].pageItems;
            AddOwnerPage(owner, static_cast<size_t>(at));
        };
        // The stroke counts before the fill; one swatch in both counts once.
        if (stroke != fill) count(stroke);
        count(fill);
    }
}

void SorlinSwatchUtils::EndScan() {
    // Each record's pages in page order without repeats, kept flat: the noted pairs counted per
    // page, then per record (both stable), so no page map is made until CopyUsage is asked for
    // a record.
    std::vector<uint32> next(pageUids_.size() + 1, 0);
    // Counting sort by page: next[p + 1] first counts page p's uses, the running sum makes next[p]
    // the start of page p's block in byPage, and the scatter leaves next[p] at that block's end,
    // which the page walk below uses as its bound.
    for (const auto& use : pageUses_) ++next[static_cast<size_t>(use.second) + 1];
    for (size_t p = 1; p < next.size(); ++p) next[p] += next[p - 1];
    std::vector<uint32> byPage(pageUses_.size());
    for (const auto& [record, index] : pageUses_) byPage[next[static_cast<size_t>(index)]++] = record;
    std::fill(lastPage_.begin(), lastPage_.end(), -1);
    pagesStart_.assign(usageRecords_.size() + 1, 0);
    pageUses_.clear();
    size_t at = 0;
    // Trace with three pages and uses (r0, 2), (r1, 0), (r0, 1), (r0, 2): byPage becomes [r1, r0,
    // r0, r0], the walk keeps (r1, 0), (r0, 1), (r0, 2) and drops the second r0 on page 2,
    // pagesStart_ ends as [0, 2, 3] and pagesOf_ as [1, 2, 0].
    for (size_t p = 0; p < pageUids_.size(); ++p) {
        for (; at < next[p]; ++at) {
            const uint32 record = byPage[at];
            if (lastPage_[record] == static_cast<int32>(p)) continue;
            lastPage_[record] = static_cast<int32>(p);
            pageUses_.emplace_back(record, static_cast<int32>(p));
            ++pagesStart_[record + 1];
        }
    }
    for (size_t r = 1; r < pagesStart_.size(); ++r) pagesStart_[r] += pagesStart_[r - 1];
    // fill holds each record's next free place in pagesOf_; since the pairs come in ascending page
    // order, each record's pages end up ascending.
    std::vector<uint32> fill(pagesStart_.begin(), pagesStart_.end() - 1);
    pagesOf_.resize(pageUses_.size());
    for (const auto& [record, index] : pageUses_) pagesOf_[fill[record]++] = index;
    usageFlags_.clear();
    // The flags, page offsets and page lists outlive the scan, and pageUids_ stays for CopyUsage.
    for (const SorlinUsageRecord& record : usageRecords_) usageFlags_.push_back(FlagsOf(record));
    layout_ = nullptr;
    std::vector<std::pair<uint32, int32>>().swap(pageUses_);
    std::vector<std::pair<uint32, int32>>().swap(pageIndex_);
    std::vector<int32>().swap(lastPage_);
    std::vector<std::pair<uint32, size_t>>().swap(framesNoted_);
}

bool16 SorlinSwatchUtils::IsUsedInGraphics(const UIDRef& swatch) const {
    return (UsageFlagsOf(swatch.GetUID()) & kInGraphics) != 0;
}

bool16 SorlinSwatchUtils::IsUsedInPageItems(const UIDRef& swatch) const {
    return (UsageFlagsOf(swatch.GetUID()) & kInPageItems) != 0;
}

bool16 SorlinSwatchUtils::IsUsedInContent(const UIDRef& swatch) const {
    return (UsageFlagsOf(swatch.GetUID()) & kInContent) != 0;
}

bool16 SorlinSwatchUtils::IsUsedInGraphicsAndElsewhere(const UIDRef& swatch) const {
    const uint8_t flags = UsageFlagsOf(swatch.GetUID());
    return (flags & kInGraphics) != 0 && (flags & kInStyleOrElse) != 0;
}

// Style uses alone do not count: a swatch only in a paragraph style sets kInStyleOrElse but
// neither bit here, so the source tree shows it in italics.
bool16 SorlinSwatchUtils::IsUsed(const UIDRef& swatch) const {
    return (UsageFlagsOf(swatch.GetUID()) & (kInContent | kInGraphics)) != 0;
}

// Counts the named swatches and unnamed colours of the colour list, skipping other colours; total
// starts as the swatch count and grows by one per unnamed colour, so 10 swatches and 2 unnamed
// colours give 12. Without a list or the swatch utils no output is written.
void SorlinSwatchUtils::GetStatistics(int32& total, int32& used, int32& unnamed, int32& spot, int32& gradient,
                                      int32& tinted, int32& inGraphics) const {
    InterfacePtr<ISwatchList> list = ActiveSwatchList();
    InterfacePtr<ISwatchUtils> swatches = Utils<ISwatchUtils>();
    if (!list || !swatches) return;
    IDataBase* db = ::GetDataBase(list.get());
    total = list->CountSwatches();
    used = unnamed = spot = gradient = tinted = 0;
    for (int32 i = 0; i < list->CountColors(); ++i) {
        const UID uid = list->GetNthColor(i);
        const bool named = list->IndexOfSwatch(uid) >= 0;
        const bool isUnnamed = !named && IsUnnamedColor(swatches.get(), list.get(), db, uid);
        if (!named && !isUnnamed) continue;
        if (swatches->GetSwatchKind(db, uid) == kGradientSwatchKind) ++gradient;
        if (swatches->IsTint(db, uid)) ++tinted;
        // Used as the scan found it (the host's used test under the list flag holds for every
        // named swatch).
        if (IsUsed(UIDRef(db, uid))) ++used;
        if (swatches->IsSpotColor(db, uid)) ++spot;
        if (IsUsedInGraphics(UIDRef(db, uid))) ++inGraphics;
        if (isUnnamed) {
            ++unnamed;
            ++total;
        }
    }
}

// Each UID the cache knows gets its record's counts and its pages as page position to page UID,
// while unknown UIDs keep their entries; the pages come out ascending, so each insert is hinted at
// the map's end.
void SorlinSwatchUtils::CopyUsage(SorlinUsageMap& usage) const {
    for (auto& [uid, record] : usage) {
        const int32 at = UsageIndex(uid);
        if (at < 0) continue;
        const size_t n = static_cast<size_t>(at);
        record = usageRecords_[n];
        if (n + 1 >= pagesStart_.size()) continue;
        for (size_t k = pagesStart_[n]; k < pagesStart_[n + 1]; ++k) {
            const int32 index = pagesOf_[k];
            record.pages.emplace_hint(record.pages.end(), index, pageUids_[static_cast<size_t>(index)]);
        }
    }
}

// Adds to the document's swatch list every unnamed colour and every gradient of its colour list,
// in list order, inside one command sequence; without the document, its swatch list, the swatch
// utils or anything to add nothing happens.
void SorlinSwatchUtils::AddUnnamedColors(IDataBase* db, UID documentUID) {
    InterfacePtr<IDocument> document = Object<IDocument>(db, documentUID, hostid::kDocument);
    if (!document) return;
    const UIDRef workspace = document->GetDocWorkSpace();
    InterfacePtr<ISwatchList> list = Object<ISwatchList>(workspace.GetDataBase(), workspace.GetUID());
    InterfacePtr<ISwatchUtils> swatches = Utils<ISwatchUtils>();
    if (!list || !swatches) return;
    std::vector<UID> collected;
    for (int32 i = 0; i < list->CountColors(); ++i) {
        const UID uid = list->GetNthColor(i);
        if (IsUnnamedColor(swatches.get(), list.get(), db, uid)) collected.push_back(uid);
        if (swatches->GetSwatchKind(db, uid) == kGradientSwatchKind) collected.push_back(uid);
    }
    if (collected.empty()) return;
    // One click, one step: the colours named together are taken back together.
    CmdUtils::SequenceContext sequence{PMString(kSorlinAddUnnamedColorsKey)};
    for (const UID uid : collected) {
        UID added = kInvalidUID;
        swatches->AddToSwatchList(list.get(), uid, added);
    }
}
