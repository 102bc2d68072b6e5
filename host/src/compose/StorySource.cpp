// The composer's view of a host story: its text read a piece at a time, each run's drawing
// style resolved to a built-in face, size, leading and fill colour, and each paragraph's
// spacing and indents; and the observer that turns the story's text commands into damage.
#include <algorithm>
#include <vector>

#include "command/ICommand.h"
#include "compose/ComposeIDs.h"
#include "compose/IFrameList.h"
#include "compose/StoryComposition.h"
#include "compose/TextFrames.h"
#include "font/BuiltInFonts.h"
#include "font/IDocFontMgr.h"
#include "font/IFontFamily.h"
#include "font/IUsedFontList.h"
#include "text/IStoryList.h"
#include "layout/IFrameContentDrawer.h"
#include "layout/IGeometry.h"
#include "layout/Layout.h"
#include "object/CPMUnknown.h"
#include "object/FactoryEntry.h"
#include "object/InterfacePtr.h"
#include "subject/CObserver.h"
#include "swatch/ISwatchRendering.h"
#include "text/IAttributeStrand.h"
#include "text/IComposeScanner.h"
#include "text/ITextAttrValues.h"
#include "text/ITextModel.h"
#include "subject/ISubject.h"
#include "text/TextCmdData.h"
#include "text/TextIDs.h"
#include "text/TabStops.h"
#include "text/TextValueStretches.h"

namespace pagehost::compose {

// The face of a drawing style: the font attribute names a family of the document's font list by
// UID (or, without one, by name); within it the face of the style's name, else the face of the
// same weight and slant, else the regular face. Text that names no known family is set in the
// default face's family the same way.
const font::BuiltInFace* FaceOf(IDataBase* db, const TextDrawStyle& style) {
    std::string family = style.fontFamily.GetUTF8String();
    if (InterfacePtr<IFontFamily> f = InstantiateAs<IFontFamily>(db, style.font))
        family = f->GetFamilyName().GetUTF8String();
    const std::string styleName = style.fontStyle.GetUTF8String();
    if (const font::BuiltInFace* face = font::FaceForStyle(font::FindFamily(family), styleName)) return face;
    if (const font::BuiltInFace* face =
            font::FaceForStyle(font::FindFamily(font::DefaultFace()->Family()), styleName))
        return face;
    return font::DefaultFace();
}

namespace {

constexpr int32 kPiece = 4096;
// The weights, offsets, colours and tints of the underline and the strikethrough.
constexpr ClassID kTextAttrCharUnderlineColorBoss{0x1B8D};
constexpr ClassID kTextAttrCharUnderlineOffsetBoss{0x1B91};
constexpr ClassID kTextAttrCharUnderlineTintBoss{0x1B93};
constexpr ClassID kTextAttrCharUnderlineWeightOffsetBoss{0x1B94};
constexpr ClassID kTextAttrCharStrikeThroughColorBoss{0x1B96};
constexpr ClassID kTextAttrCharStrikeThroughOffsetBoss{0x1B9A};
constexpr ClassID kTextAttrCharStrikeThroughTintBoss{0x1B9C};
constexpr ClassID kTextAttrCharStrikeThroughWeightOffsetBoss{0x1B9E};
// The thickest rule and the farthest offset from the baseline, in points.
constexpr double kMostRule = 1000.0;

class StorySource : public ComposeSource {
public:
    StorySource(IDataBase* db, ITextModel* model, IComposeScanner* scanner, IStrand* paragraphs)
        : db_(db), model_(model), scanner_(scanner), paragraphs_(paragraphs), length_(model->TotalLength()) {}

    int32 Length() const override { return length_; }
    const UTF16TextChar* Text(int32 pos, int32& count) const override {
        if (pos < 0 || pos >= length_) {
            count = 0;
            return nullptr;
        }
        if (pos < pieceStart_ || pos >= pieceStart_ + static_cast<int32>(piece_.size())) {
            pieceStart_ = pos;
            piece_ = model_->CopyRange(pos, kPiece).GetUTF16();
        }
        count = static_cast<int32>(piece_.size()) - (pos - pieceStart_);
        return count > 0 ? piece_.data() + (pos - pieceStart_) : nullptr;
    }
    CharFormat CharFormatAt(int32 pos, int32& runEnd) const override {
        TextDrawStyle style;
        int32 length = 0;
        CharFormat format;
        if (!scanner_->GetDrawStyle(pos, style, &length)) {
            runEnd = length_;
            return format;
        }
        runEnd = pos + std::max<int32>(length, 1);
        format.face = FaceOf(db_, style);
        format.size = style.pointSize.GetValue();
        format.leading = style.leading.GetValue();
        format.capitalization = style.capitalization;
        format.tracking = style.tracking.GetValue();
        format.horizontalScale = style.horizontalScale.GetValue() / 100.0;
        format.verticalScale = style.verticalScale.GetValue() / 100.0;
        format.baselineShift = style.baselineShift.GetValue();
        format.fraction = style.fraction != kFalse;
        Rgb(style.fillColor, format.red, format.green, format.blue);
        // Lines under and through the text: a run ends where either changes, or the weight,
        // offset, colour or tint of one drawn.
        struct RuleClasses {
            ClassID on, weight, offset, color, tint;
            TextRule CharFormat::*rule;
        };
        static constexpr RuleClasses kRules[] = {
            {kTextAttrUnderlineBoss, kTextAttrCharUnderlineWeightOffsetBoss, kTextAttrCharUnderlineOffsetBoss,
             kTextAttrCharUnderlineColorBoss, kTextAttrCharUnderlineTintBoss, &CharFormat::underline},
            {kTextAttrStrikethruBoss, kTextAttrCharStrikeThroughWeightOffsetBoss,
             kTextAttrCharStrikeThroughOffsetBoss, kTextAttrCharStrikeThroughColorBoss,
             kTextAttrCharStrikeThroughTintBoss, &CharFormat::strikethrough},
        };
        for (const RuleClasses& classes : kRules) {
            TextRule& rule = format.*classes.rule;
            InterfacePtr<ITextAttrBoolean> on(
                AdoptAs<ITextAttrBoolean>(Query(pos, classes.on, IID_ITEXTATTRBOOLEAN, runEnd)));
            rule.on = on && on->Get();
            if (!rule.on) continue;
            if (InterfacePtr<ITextAttrRealNumber> weight =
                    AdoptAs<ITextAttrRealNumber>(Query(pos, classes.weight, IID_ITEXTATTRREALNUMBER, runEnd)))
                rule.weight =
                    weight->Get().GetValue() >= 0 ? std::min(weight->Get().GetValue(), kMostRule) : -1.0;
            if (InterfacePtr<ITextAttrRealNumber> offset =
                    AdoptAs<ITextAttrRealNumber>(Query(pos, classes.offset, IID_ITEXTATTRREALNUMBER, runEnd)))
                rule.offset = offset->Get().GetValue() > kFaceRuleOffset
                                  ? std::clamp(offset->Get().GetValue(), -kMostRule, kMostRule)
                                  : kFaceRuleOffset;
            rule.red = format.red;
            rule.green = format.green;
            rule.blue = format.blue;
            if (InterfacePtr<ITextAttrUID> color =
                    AdoptAs<ITextAttrUID>(Query(pos, classes.color, IID_ITEXTATTRUID, runEnd)))
                Rgb(color->Get(), rule.red, rule.green, rule.blue);
            // A tint of its own lightens its colour towards the paper; none: the colour as it is.
            InterfacePtr<ITextAttrRealNumber> tint(
                AdoptAs<ITextAttrRealNumber>(Query(pos, classes.tint, IID_ITEXTATTRREALNUMBER, runEnd)));
            const double share =
                tint && tint->Get().GetValue() >= 0 ? std::min(tint->Get().GetValue(), 100.0) / 100.0 : 1.0;
            for (double* channel : {&rule.red, &rule.green, &rule.blue})
                *channel = 1.0 - share * (1.0 - *channel);
        }
        return format;
    }
    ParagraphFormat ParagraphAt(int32 pos, int32& start, int32& end) const override {
        TextIndex runStart = pos;
        const int32 toEnd = paragraphs_->GetRunLength(pos, &runStart);  // from pos to its end
        start = runStart;
        end = std::max(pos + 1, pos + toEnd);
        ParagraphFormat format;
        format.leftIndent = Real(start, kTextAttrIndentBLBoss);
        format.rightIndent = Real(start, kTextAttrIndentBRBoss);
        format.firstLineIndent = Real(start, kTextAttrIndent1LBoss);
        format.spaceBefore = Real(start, kTextAttrSpaceBeforeBoss);
        format.spaceAfter = Real(start, kTextAttrSpaceAfterBoss);
        InterfacePtr<ITextAttrInt32> alignment(AdoptAs<ITextAttrInt32>(
            scanner_->QueryAttributeAtChar(start, kTextAttrAlignmentBoss, IID_ITEXTATTRINT32)));
        if (alignment && alignment->Get() >= 0 &&
            alignment->Get() <= static_cast<int32>(Alignment::kAwayFromSpine))
            format.alignment = static_cast<Alignment>(alignment->Get());
        // Spacing in percent; a desired word spacing of nothing would leave no spaces.
        const double desired = Real(start, kTextAttrDesiredWordSpacingBoss, 100.0) / 100.0;
        if (desired > 0.0) {
            format.desiredWordSpacing = desired;
            format.minimumWordSpacing = Real(start, kTextAttrMinWordSpacingBoss, 80.0) / 100.0;
            format.maximumWordSpacing = Real(start, kTextAttrMaxWordSpacingBoss, 133.0) / 100.0;
        }
        format.maximumLetterSpacing = Real(start, kTextAttrMaxLetterSpacingBoss, 0.0) / 100.0;
        InterfacePtr<ITextAttrString> tabs(AdoptAs<ITextAttrString>(
            scanner_->QueryAttributeAtChar(start, kTextAttrTabsBoss, IID_ITEXTATTRSTRING)));
        // A list the composer cannot read in full keeps the stops before the fault.
        if (tabs && !tabs->Get().IsEmpty()) text::ParseTabStops(tabs->Get().GetUTF8String(), format.tabs);
        return format;
    }

    std::vector<std::pair<int32, double>> AnchoredHeights() const override {
        std::vector<std::pair<int32, double>> heights;
        InterfacePtr<IStrand> owned(AdoptAs<IStrand>(model_->QueryStrand(kOwnedItemStrandBoss, IID_ISTRAND)));
        if (!owned) return heights;
        UIDList items(db_);
        K2Vector<TextIndex> positions;
        owned->GetOwnedItems(0, length_, items, &positions);
        // Items that draw themselves in the text (tables) take their height on the line; page
        // items anchored there are placed by their anchoring settings and take none.
        for (int32 i = 0; i < items.Length() && i < static_cast<int32>(positions.size()); ++i) {
            InterfacePtr<IFrameContentDrawer> drawer = InstantiateAs<IFrameContentDrawer>(db_, items[i]);
            InterfacePtr<IGeometry> geometry = InstantiateAs<IGeometry>(db_, items[i]);
            if (!drawer || !geometry) continue;
            const double height = geometry->GetPathBoundingBox().Bottom().GetValue();
            if (height > 0.0) heights.emplace_back(positions[static_cast<size_t>(i)], height);
        }
        std::sort(heights.begin(), heights.end());
        return heights;
    }

private:
    // The attribute of class `cls` at `pos` as `iid`, ending `runEnd` where its value changes.
    IPMUnknown* Query(int32 pos, ClassID cls, PMIID iid, int32& runEnd) const {
        // Asked only as far as the run reaches: asked to the story's end, a story without the
        // attribute would walk all its remaining runs for every run read.
        int32 same = 0;
        IPMUnknown* attribute = scanner_->QueryAttributeAt(pos, runEnd, cls, &same, iid);
        if (same > 0) runEnd = std::min(runEnd, pos + same);
        return attribute;
    }
    // The colour of swatch `swatch` into `red`, `green`, `blue`; unchanged for none.
    void Rgb(UID swatch, double& red, double& green, double& blue) const {
        if (swatch == kInvalidUID) return;
        InterfacePtr<ISwatchRendering> rendering = InstantiateAs<ISwatchRendering>(db_, swatch);
        PMReal r, g, b;
        if (!rendering || !rendering->GetRGB(r, g, b)) return;
        red = r.GetValue();
        green = g.GetValue();
        blue = b.GetValue();
    }
    double Real(int32 pos, ClassID cls, double missing = 0.0) const {
        InterfacePtr<ITextAttrRealNumber> value(
            AdoptAs<ITextAttrRealNumber>(scanner_->QueryAttributeAtChar(pos, cls, IID_ITEXTATTRREALNUMBER)));
        return value ? value->Get().GetValue() : missing;
    }

    IDataBase* db_;
    InterfacePtr<ITextModel> model_;
    InterfacePtr<IComposeScanner> scanner_;
    InterfacePtr<IStrand> paragraphs_;
    int32 length_;
    mutable std::u16string piece_;
    mutable int32 pieceStart_ = 0;
};

}  // namespace

std::unique_ptr<ComposeSource> MakeStorySource(IDataBase* db, UID story) {
    InterfacePtr<ITextModel> model = InstantiateAs<ITextModel>(db, story);
    InterfacePtr<IComposeScanner> scanner = InstantiateAs<IComposeScanner>(db, story);
    if (!model || !scanner) return nullptr;
    InterfacePtr<IStrand> paragraphs(AdoptAs<IStrand>(model->QueryStrand(kParaAttrStrandBoss, IID_ISTRAND)));
    if (!paragraphs) return nullptr;
    return std::make_unique<StorySource>(db, model.forget(), scanner.forget(), paragraphs.forget());
}

}  // namespace pagehost::compose

namespace pagehost::compose {
namespace {

constexpr ImplementationID kStoryComposeObserverImpl{0x3B009};

// Turns each text command on the story, done, undone or redone, into damage of its
// composition: from the start of the paragraph the command touched (a paragraph's spacing and
// indents reach its first line), over what it replaced, by the change of the story's length.
class StoryComposeObserver : public CObserver {
public:
    explicit StoryComposeObserver(IPMUnknown* boss) : CObserver(boss, IID_ICOMPOSEOBSERVER) {}
    void Update(const ClassID& change, ISubject*, const PMIID& protocol, void* changedBy) override {
        if (change != kTextChangedMessage || protocol != IID_ITEXTMODEL_PROTOCOL) return;
        InterfacePtr<ITextModel> model(this, UseDefaultIID());
        InterfacePtr<IFrameList> list(this, UseDefaultIID());
        if (!model || !list) return;
        auto* command = static_cast<IPMUnknown*>(changedBy);
        InterfacePtr<text::ITextCmdData> data(command, UseDefaultIID());
        if (!data) {
            NoteStoryChanged(list.get(), -1, 0, model->TotalLength());
            return;
        }
        const text::TextCmdParams& p = data->Params();
        TextIndex start = std::max<TextIndex>(0, p.start);
        InterfacePtr<IStrand> paragraphs(
            AdoptAs<IStrand>(model->QueryStrand(kParaAttrStrandBoss, IID_ISTRAND)));
        TextIndex paragraph = start;
        if (paragraphs && start < model->TotalLength()) paragraphs->GetRunLength(start, &paragraph);
        // An undone command put back what was in its range: what it had made there goes.
        InterfacePtr<ICommand> cmd(command, IID_ICOMMAND);
        const bool undone = cmd && cmd->GetCommandState() == ICommand::kUndone;
        int32 end = start + std::max<int32>(undone && p.span >= 0 ? p.span : p.length, 0);
        // A paragraph's format reaches every line of the paragraphs it was applied to.
        if (p.strand == kParaAttrStrandBoss && paragraphs && end < model->TotalLength())
            end += paragraphs->GetRunLength(end);
        NoteStoryChanged(list.get(), paragraph, end - paragraph, model->TotalLength());
    }
};
CREATE_PMINTERFACE(StoryComposeObserver, kStoryComposeObserverImpl);

}  // namespace

void ObserveStory(IDataBase* db, UID story) {
    InterfacePtr<ISubject> subject = InstantiateAs<ISubject>(db, story);
    InterfacePtr<IObserver> observer = InstantiateAs<IObserver>(db, story, IID_ICOMPOSEOBSERVER);
    if (subject && observer &&
        !subject->IsAttached(observer.get(), IID_ITEXTMODEL_PROTOCOL, IID_ICOMPOSEOBSERVER))
        subject->AttachObserver(observer.get(), IID_ITEXTMODEL_PROTOCOL, IID_ICOMPOSEOBSERVER);
}

}  // namespace pagehost::compose

namespace pagehost::compose {
namespace {

constexpr ImplementationID kUsedFontListImpl{0x3B00C};

// The families the document's text is set in: each story's drawing styles run by run, the
// family named by the font attribute's UID or, when only named, found in the font list by name.
class UsedFontList : public CPMUnknown<IUsedFontList> {
public:
    explicit UsedFontList(IPMUnknown* boss) : CPMUnknown<IUsedFontList>(boss) {}
    void Refresh() override {
        used_.clear();
        IDataBase* db = ::GetDataBase(this);
        InterfacePtr<IDocFontMgr> fonts(this, UseDefaultIID());
        InterfacePtr<IStoryList> stories(this, UseDefaultIID());
        if (!db || !fonts || !stories) return;
        std::vector<UID> found;
        for (int32 s = 0; s < stories->GetUserAccessibleStoryCount(); ++s) {
            const UID story = stories->GetNthUserAccessibleStoryUID(s);
            InterfacePtr<IComposeScanner> scanner = InstantiateAs<IComposeScanner>(db, story);
            if (!scanner) continue;
            // Stretch by stretch of one font value, read from the story's runs without an
            // attribute made for each: the whole drawing style (and its family's name) is read
            // only where the font is named rather than given by UID, once a stretch.
            text::ForEachValueStretch(
                db, story, kTextAttrFontUIDBoss,
                [&](TextIndex start, TextIndex, const text::TextAttrValue* font) {
                    UID family = font ? font->uid : kInvalidUID;
                    if (family == kInvalidUID) {
                        TextDrawStyle style;
                        int32 run = 0;
                        if (!scanner->GetDrawStyle(start, style, &run)) return false;
                        family =
                            style.font != kInvalidUID ? style.font : fonts->FindFontFamily(style.fontFamily);
                    }
                    if (family != kInvalidUID && std::find(found.begin(), found.end(), family) == found.end())
                        found.push_back(family);
                    return true;
                });
        }
        // In the order the families entered the font list; a UID the list does not hold last.
        for (int32 n = 0; n < fonts->GetFontFamilyCount(); ++n) {
            const UID f = fonts->GetNthFontFamily(n);
            if (std::find(found.begin(), found.end(), f) != found.end()) used_.push_back(f);
        }
        for (const UID f : found) {
            if (std::find(used_.begin(), used_.end(), f) == used_.end()) used_.push_back(f);
        }
    }
    int32 GetUsedFontCount() const override { return static_cast<int32>(used_.size()); }
    UID GetNthUsedFont(int32 n) const override {
        return n >= 0 && n < GetUsedFontCount() ? used_[static_cast<size_t>(n)] : kInvalidUID;
    }

private:
    std::vector<UID> used_;
};
CREATE_PMINTERFACE(UsedFontList, kUsedFontListImpl);

}  // namespace
}  // namespace pagehost::compose

namespace pagehost::compose {

WaxFrame ComposeStoryInShape(IDataBase* db, UID story, const FrameShape& shape) {
    std::unique_ptr<ComposeSource> source = MakeStorySource(db, story);
    if (!source) return WaxFrame();
    Composer composer;
    composer.SetFrames({shape});
    composer.Recompose(*source);
    return composer.FrameCount() > 0 ? composer.Frame(0) : WaxFrame();
}

}  // namespace pagehost::compose
