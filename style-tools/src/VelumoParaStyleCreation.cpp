// Paragraph styles from local formatting. Pass A turns a paragraph's own overrides and the
// character formatting over at least half of it into a style based on its paragraph style; pass
// B moves formatting that covers a whole paragraph (a character style, or overrides every run
// shares) into a child of the paragraph style.
#include <algorithm>
#include <memory>
#include <vector>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "ITextModelCmds.h"
#include "IAttributeStrand.h"
#include "IStyleGroupHierarchy.h"
#include "IStyleInfo.h"
#include "ITextAttrValues.h"
#include "ITextAttributes.h"
#include "ITextStyleUtils.h"
#include "VelumoStyleCreation.h"
#include "VelumoStyleUtils.h"

namespace {

using velumo::TextStyleRun;

constexpr ClassID kFontFamilyClass{0x1B2B};

/// An attribute value and the number of the paragraph's characters that carry it.
struct CountedAttribute {
    InterfacePtr<IPMUnknown> attribute;
    ClassID attributeClass;
    int32 count;
};

void AddEntries(std::vector<CountedAttribute>& entries, const AttributeBossList& list, int32 count) {
    for (int32 i = 0; i < list.CountBosses(); ++i)
        entries.push_back(
            {InterfacePtr<IPMUnknown>(list.QueryBossN(i, IID_IUNKNOWN)), list.GetClassIDN(i), count});
}

AttributeBossList StyleCopy(const AttributeBossList& list) {
    AttributeBossList copy(list);
    copy.ClearNonStyleOverrides();
    return copy;
}

/// The name of a new style: the based-on style's name as the host shows it, then the
/// descriptions of the font family, the font style and the rest; brackets removed; "(2)" added
/// while the name is taken.
PMString NewStyleName(const TextStyleRun& run, const IStyleInfo* basedOn, const AttributeBossList& set) {
    PMString name = ShownNameOf(basedOn->GetName());
    AttributeBossList ordered;
    for (ClassID first : {kFontFamilyClass, kTextAttrFontStyleBoss}) {
        InterfacePtr<IPMUnknown> attribute(set.QueryByClassID(first, IID_IUNKNOWN));
        if (attribute) ordered.ApplyAttribute(attribute.get());
    }
    AttributeBossList rest(set);
    rest.ClearOverride(kFontFamilyClass);
    rest.ClearOverride(kTextAttrFontStyleBoss);
    ordered.ApplyAttributes(&rest);
    velumo::AppendDescriptions(name, ordered, run.documentDb);
    name.SetTranslatable(kFalse);
    name.StripWhiteSpace(PMString::kStripLeadingAndTrailing);
    for (int32 at;
         (at = name.IndexOf(UTF16TextChar('['))) >= 0 || (at = name.IndexOf(UTF16TextChar(']'))) >= 0;)
        name.Remove(at, 1);
    while (run.paraStyles->FindByName(name) != kInvalidUID) name.Append("(2)");
    return name;
}

/// A new paragraph style holding `set`, based on `basedOn`; kInvalidUID when none was made.
UID CreateParaStyle(const TextStyleRun& run, UID basedOn, const AttributeBossList& set) {
    InterfacePtr<IStyleInfo> base(InstantiateAs<IStyleInfo>(run.documentDb, basedOn, IID_ISTYLEINFO));
    InterfacePtr<ITextStyleUtils> styleUtils(UtilsBoss::QueryUtils<ITextStyleUtils>());
    if (!base || !styleUtils) return kInvalidUID;
    UID made = kInvalidUID;
    const ErrorCode error = styleUtils->CreateParaStyle(
        &set, run.workspace, NewStyleName(run, base.get(), set), basedOn, kInvalidUID, &made);
    if (error != kSuccess || made == kInvalidUID) ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return error == kSuccess ? made : kInvalidUID;
}

/// The objects of one story both passes walk.
struct StoryParts {
    InterfacePtr<ITextModel> text;
    InterfacePtr<IStrand> paragraphs;
    InterfacePtr<IAttributeStrand> paraAttributes;
    InterfacePtr<IAttributeStrand> chars;

    bool Complete() const { return text && paragraphs && paraAttributes && chars; }
};

class ParagraphStyleCreation {
public:
    explicit ParagraphStyleCreation(IActiveContext* context) : run_(context) {}

    void Run() {
        if (!run_.charStyles || !run_.paraStyles || !run_.stories || !run_.documentDb) return;
        root_ = run_.charStyles->GetRootStyleUID();
        rootValues_.reset(EffectiveAttributes(root_));
        for (int32 s = 0; s < run_.stories->GetUserAccessibleStoryCount(); ++s) {
            StoryParts story;
            story.text = run_.Story(s);
            if (!story.text) break;
            InterfacePtr<ITextModelCmds> commands(story.text, UseDefaultIID());
            story.paragraphs.reset(
                AdoptAs<IStrand>(story.text->QueryStrand(kParaAttrStrandBoss, IID_ISTRAND)).forget());
            story.paraAttributes.reset(
                AdoptAs<IAttributeStrand>(story.text->QueryStrand(kParaAttrStrandBoss, IID_IATTRIBUTESTRAND))
                    .forget());
            story.chars.reset(
                AdoptAs<IAttributeStrand>(story.text->QueryStrand(kCharAttrStrandBoss, IID_IATTRIBUTESTRAND))
                    .forget());
            if (!commands || !story.Complete()) break;
            PassA(story);
            PassB(story);
        }
    }

    const TextStyleRun& Workspace() const { return run_; }

private:
    IDataBase* Db() const { return run_.documentDb; }

    void PassA(const StoryParts& story) {
        for (int32 start = 0;;) {
            const int32 length = story.paragraphs->GetRunLength(start);
            if (length <= 0) return;
            if (!ParagraphA(story, start, length)) return;
            start += length;
        }
    }

    /// False when the pass ends for this story.
    bool ParagraphA(const StoryParts& story, int32 start, int32 length) {
        const int32 end = start + length;
        std::vector<CountedAttribute> entries;
        int32 paraRun = 0;
        const AttributeBossList* own = story.paraAttributes->GetLocalOverrides(start, &paraRun);
        if (!own) return false;
        AddEntries(entries, StyleCopy(*own), std::min(paraRun, length));
        int32 charRun = 0;
        const AttributeBossList* first = story.chars->GetLocalOverrides(start, &charRun);
        if (!first) return false;
        AddEntries(entries, StyleCopy(*first), std::min(charRun, length));
        // The end mark is not counted.
        for (int32 at = start + charRun; charRun >= 1 && at < end - 1; at += charRun) {
            const AttributeBossList* overrides = story.chars->GetLocalOverrides(at, &charRun);
            if (!overrides || charRun < 1) break;
            const int32 counted = std::min(charRun, end - at);
            AttributeBossList rest = StyleCopy(*overrides);
            for (CountedAttribute& entry : entries) {
                if (!rest.ContainsExact(entry.attribute.get(), Db())) continue;
                entry.count += counted;
                rest.ClearOverride(entry.attributeClass);
            }
            AddEntries(entries, rest, counted);
        }
        AttributeBossList set;
        for (const CountedAttribute& entry : entries)
            if (entry.count >= length / 2) set.ApplyAttribute(entry.attribute.get());
        if (set.CountBosses() == 0) return true;
        // A paragraph whose style already agrees with its formatting (inherited values too)
        // needs no style: else every run would make one more, based on the last.
        const UID current = story.paraAttributes->GetStyleUID(start);
        const std::unique_ptr<AttributeBossList> effective(EffectiveAttributes(current));
        if (!effective) return false;
        if (HoldsEach(*effective, set)) return true;

        for (size_t i = 0; i < sets_.size(); ++i) {
            if (!sets_[i].IsEqual(&set, Db())) continue;
            if (styles_[i] != kInvalidUID) ApplyParagraphStyle(story, start, 0, styles_[i]);
            return true;
        }
        sets_.push_back(set);
        styles_.push_back(kInvalidUID);
        InterfacePtr<IStyleInfo> style(InstantiateAs<IStyleInfo>(Db(), current, IID_ISTYLEINFO));
        // An unreadable style leaves the set without style: later equal sets do nothing.
        if (!style) return true;
        const UID made = CreateParaStyle(run_, current, set);
        if (made == kInvalidUID) return true;
        styles_.back() = made;
        ApplyParagraphStyle(story, start, 0, made);
        return true;
    }

    static bool ApplyParagraphStyle(const StoryParts& story, int32 start, int32 length, UID style) {
        return velumo::ApplyStyle(story.text.get(), start, length, style, kParaAttrStrandBoss, kFalse, kFalse,
                                  kTrue);
    }

    void PassB(const StoryParts& story) {
        for (int32 start = 0;;) {
            const int32 length = story.paragraphs->GetRunLength(start);
            if (length <= 0) return;
            if (!ParagraphB(story, start, length)) return;
            start += length;
        }
    }

    /// False when the pass ends for this story.
    bool ParagraphB(const StoryParts& story, int32 start, int32 length) {
        const int32 end = start + length;
        int32 merged = 0;
        const UID charStyle = story.chars->GetStyleUID(start, &merged);
        while (merged < length) {
            int32 next = 0;
            if (story.chars->GetStyleUID(start + merged, &next) != charStyle || next <= 0) break;
            merged += next;
        }
        const bool uniform = merged >= length && charStyle != root_;

        int32 run = 0;
        const AttributeBossList* first = story.chars->GetLocalOverrides(start, &run);
        if (!first) return false;
        AttributeBossList common(*first);
        for (int32 at = start + run; run >= 1 && at < end - 1; at += run) {
            const AttributeBossList* overrides = story.chars->GetLocalOverrides(at, &run);
            if (!overrides || run < 1) break;
            for (int32 i = common.CountBosses() - 1; i >= 0; --i) {
                InterfacePtr<IPMUnknown> attribute(common.QueryBossN(i, IID_IUNKNOWN));
                if (!overrides->ContainsExact(attribute.get(), Db()))
                    common.ClearOverride(common.GetClassIDN(i));
            }
        }
        if (!uniform && common.CountBosses() == 0) return true;

        const UID paraStyle = story.paraAttributes->GetStyleUID(start);
        const std::unique_ptr<AttributeBossList> paraEffective(EffectiveAttributes(paraStyle));
        if (!paraEffective) return false;
        std::unique_ptr<AttributeBossList> charSet(uniform ? EffectiveAttributes(charStyle)
                                                           : new AttributeBossList);
        if (!charSet || !rootValues_) return false;
        // What the character style only inherits from the root character style, and the paragraph
        // style does not set, is what every text has: no difference, whichever plug-ins put it
        // on the root.
        for (int32 i = charSet->CountBosses() - 1; uniform && i >= 0; --i) {
            InterfacePtr<IPMUnknown> attribute(charSet->QueryBossN(i, IID_IUNKNOWN));
            const ClassID cls = charSet->GetClassIDN(i);
            if (rootValues_->ContainsExact(attribute.get(), Db()) && !paraEffective->ContainsClass(cls))
                charSet->ClearOverride(cls);
        }
        charSet->ApplyAttributes(&common);
        charSet->ClearNonStyleOverrides();

        if (!HoldsEach(*paraEffective, *charSet)) {
            UID style = FindChildStyle(paraStyle, *charSet);
            if (style == kInvalidUID) style = CreateParaStyle(run_, paraStyle, *charSet);
            // Nothing found or made: the runs stay as they are.
            if (style == kInvalidUID) return true;
            if (!ApplyParagraphStyle(story, start, length, style)) return false;
        }
        if (uniform && !velumo::ApplyStyle(story.text.get(), start, length, root_, kCharAttrStrandBoss,
                                           kFalse, kFalse, kTrue))
            return false;
        return true;
    }

    /// The attributes `style` sets or inherits (the nearest definition of each class); null when
    /// the style utilities are missing.
    AttributeBossList* EffectiveAttributes(UID style) const {
        InterfacePtr<IVelumoStyleUtils> utils(UtilsBoss::QueryUtils<IVelumoStyleUtils>());
        return utils ? utils->QueryEffectiveStyleAttributes(UIDRef(Db(), style)) : nullptr;
    }

    /// Whether `held` holds each attribute of `set` with the same value (an empty set is held).
    bool HoldsEach(const AttributeBossList& held, const AttributeBossList& set) const {
        for (int32 i = 0; i < set.CountBosses(); ++i) {
            InterfacePtr<IPMUnknown> attribute(set.QueryBossN(i, IID_IUNKNOWN));
            if (!held.ContainsExact(attribute.get(), Db())) return false;
        }
        return true;
    }

    /// The first paragraph style based on `basedOn` whose own attributes are `set`.
    UID FindChildStyle(UID basedOn, const AttributeBossList& set) const {
        InterfacePtr<IStyleGroupHierarchy> rootGroup(InstantiateAs<IStyleGroupHierarchy>(
            run_.workspaceDb, run_.paraStyles->GetRootHierarchyUID(), IID_ISTYLEHIERARCHY));
        if (!rootGroup) return kInvalidUID;
        UIDList styles(run_.workspaceDb);
        rootGroup->GetDescendants(styles, IID_ISTYLEINFO);
        for (int32 i = 0; i < styles.Length(); ++i) {
            InterfacePtr<IStyleInfo> style(
                InstantiateAs<IStyleInfo>(run_.workspaceDb, styles.At(i), IID_ISTYLEINFO));
            if (!style) return kInvalidUID;
            if (style->GetBasedOn() != basedOn) continue;
            InterfacePtr<ITextAttributes> own(style, UseDefaultIID());
            const AttributeBossList* list = own ? own->GetBossList() : nullptr;
            if (!list) return kInvalidUID;
            if (list->IsEqual(&set, Db())) return styles.At(i);
        }
        return kInvalidUID;
    }

    TextStyleRun run_;
    UID root_ = kInvalidUID;
    std::unique_ptr<AttributeBossList> rootValues_;  // the root character style's
    std::vector<AttributeBossList> sets_;
    std::vector<UID> styles_;
};

}  // namespace

void VelumoStyleUtils::CreateAllParagraphStyles(IActiveContext* context) {
    CmdUtils::SequenceContext sequence{PMString(kVelumoCreateAllParagraphStylesKey)};
    ParagraphStyleCreation creation(context);
    creation.Run();
    InterfacePtr<ITextStyleUtils> styleUtils(UtilsBoss::QueryUtils<ITextStyleUtils>());
    if (styleUtils && creation.Workspace().workspace)
        styleUtils->SynchronizeStyles(creation.Workspace().workspace, 9);
}
