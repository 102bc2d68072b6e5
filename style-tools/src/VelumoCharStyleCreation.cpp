// Character styles from local character formatting: the basic three ("Bold", "Italic",
// "Underline") applied by font style and underline, and one style per distinct set of overrides.
#include <vector>

#include "CAlert.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IComposeScanner.h"
#include "IAttributeStrand.h"
#include "ITextAttrValues.h"
#include "ITextAttributes.h"
#include "ITextModelCmds.h"
#include "ITextStyleUtils.h"
#include "ITextUtils.h"
#include "StringParameters.h"
#include "VelumoStyleCreation.h"
#include "VelumoStyleUtils.h"

namespace velumo {

// A null context leaves every member at its default. Otherwise the style managers come from the
// workspace and the story list from the document, and each keeps its own database.
TextStyleRun::TextStyleRun(IActiveContext* context) {
    if (!context) return;
    workspace = context->GetContextWorkspace();
    workspaceDb = GetDataBase(workspace);
    charStyles = InterfacePtr<IStyleGroupManager>(workspace, IID_ICHARSTYLEGROUPMANAGER);
    paraStyles = InterfacePtr<IStyleGroupManager>(workspace, IID_IPARASTYLEGROUPMANAGER);
    IDocument* document = context->GetContextDocument();
    stories = InterfacePtr<IStoryList>(document, IID_ISTORYLIST);
    documentDb = GetDataBase(document);
}

// Precondition: stories is non-null and n is below its user-accessible story count.
InterfacePtr<ITextModel> TextStyleRun::Story(int32 n) const {
    return InstantiateAs<ITextModel>(stories->GetNthUserAccessibleStoryRef(n), IID_ITEXTMODEL);
}

// Returns the name unchanged when there is no manager or the name is free. Otherwise it appends "
// 2", " 3" and so on until a free name turns up. For example, with "Bold" and "Bold 2" taken, the
// result is "Bold 3".
PMString MakeUniqueStyleName(const IStyleGroupManager* manager, const PMString& name) {
    if (!manager || manager->FindByName(name) == kInvalidUID) return name;
    for (int32 n = 2;; ++n) {
        PMString tried(name);
        tried.Append(" ");
        tried.AppendNumber(n);
        if (manager->FindByName(tried) == kInvalidUID) return tried;
    }
}

// False when the model has no command interface, when no command is made, or when processing it
// does not succeed. The flags pass straight into ApplyStyleCmd.
bool ApplyStyle(ITextModel* text, int32 start, int32 length, UID style, ClassID strand, bool16 clearOverrides,
                bool16 clearAll, bool16 notify) {
    InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
    if (!commands) return false;
    InterfacePtr<ICommand> cmd(
        commands->ApplyStyleCmd(start, length, style, strand, clearOverrides, clearAll, notify));
    return cmd && CmdUtils::ProcessCommand(cmd.get()) == kSuccess;
}

// Appends each attribute's description to name in list order and skips attributes without a
// report. This code adds no separator between descriptions.
void AppendDescriptions(PMString& name, const AttributeBossList& list, IDataBase* db) {
    for (int32 i = 0; i < list.CountBosses(); ++i) {
        InterfacePtr<IAttrReport> report(AdoptAs<IAttrReport>(list.QueryBossN(i, IID_IATTRREPORT)));
        if (report) report->AppendDescription(name, db, 0);
    }
}

}  // namespace velumo

namespace {

using velumo::TextStyleRun;

/// The one-attribute style the basic creation looks for or makes.
struct BasicStyle {
    // The style name to find or make; for font styles it is also the font style value given.
    PMString name;
    ClassID attributeClass;
    /// Whether an existing style's only attribute is this one.
    bool (*matches)(const IPMUnknown* attribute, const PMString& name);
    /// Gives a new attribute of the class its value.
    void (*set)(IPMUnknown* attribute, const PMString& name);
};

// True only when the attribute's font style name equals the style name, as for "Bold" on a style
// named "Bold".
bool FontStyleMatches(const IPMUnknown* attribute, const PMString& name) {
    InterfacePtr<ITextAttrFontStyle> fontStyle(attribute, IID_ITEXTATTRFONTSTYLE);
    return fontStyle && fontStyle->GetFontStyleName() == name;
}

void SetFontStyle(IPMUnknown* attribute, const PMString& name) {
    InterfacePtr<ITextAttrFontStyle> fontStyle(attribute, IID_ITEXTATTRFONTSTYLE);
    if (fontStyle) fontStyle->SetFontStyleName(name, kTrue);
}

// The name is ignored; only an underline boolean equal to 1 matches.
bool UnderlineMatches(const IPMUnknown* attribute, const PMString&) {
    InterfacePtr<ITextAttrBoolean> on(attribute, IID_ITEXTATTRBOOLEAN);
    return on && on->Get() == 1;
}

void SetUnderline(IPMUnknown* attribute, const PMString&) {
    InterfacePtr<ITextAttrBoolean> on(attribute, IID_ITEXTATTRBOOLEAN);
    if (on) on->Set(kTrue);
}

/// The existing style of the name when it is the same (or the person takes it), else a new one;
/// kInvalidUID when the person cancels or nothing could be made.
UID FindOrCreateBasicStyle(const TextStyleRun& run, const BasicStyle& wanted) {
    // Without a character style manager, nothing can be found or made.
    if (!run.charStyles) return kInvalidUID;
    const UID existing = run.charStyles->FindByName(wanted.name);
    if (existing != kInvalidUID) {
        InterfacePtr<ITextAttributes> own(
            InstantiateAs<ITextAttributes>(run.workspaceDb, existing, IID_ITEXTATTRIBUTES));
        const AttributeBossList* list = own ? own->GetBossList() : nullptr;
        // An existing style whose attributes cannot be read is taken as it is.
        if (!list) return existing;
        // The existing style fits only when it has exactly one attribute, of the wanted class, and
        // that attribute matches the value.
        if (list->CountBosses() == 1 && list->GetClassIDN(0) == wanted.attributeClass) {
            InterfacePtr<IPMUnknown> only(list->QueryBossN(0, IID_IUNKNOWN));
            if (wanted.matches(only.get(), wanted.name)) return existing;
        }
        PMString question(kVelumoDifferentCharStyleExistsKey);
        StringUtils::ReplaceStringParameters(&question, wanted.name);
        const int16 answer = CAlert::ModalAlert(
            question, PMString("Yes", PMString::kNoTranslate), PMString("No", PMString::kNoTranslate),
            PMString("Cancel", PMString::kNoTranslate), 1, CAlert::kNoteIcon);
        // Answer 1 (Yes) takes the differing style, and 2 (No) goes on to make a new one under a
        // unique name. Any other answer, Cancel included, returns kInvalidUID so that callers
        // stop.
        if (answer == 1) return existing;
        if (answer != 2) return kInvalidUID;
    }
    InterfacePtr<IPMUnknown> attribute(CreateObject(wanted.attributeClass, IID_IUNKNOWN));
    InterfacePtr<ITextStyleUtils> styleUtils(UtilsBoss::QueryUtils<ITextStyleUtils>());
    if (!attribute || !styleUtils) return kInvalidUID;
    wanted.set(attribute.get(), wanted.name);
    AttributeBossList list;
    list.ApplyAttribute(attribute.get());
    UID made = kInvalidUID;
    // The new style gets a free name, for example "Bold 2" when a different "Bold" exists.
    if (styleUtils->CreateCharStyle(&list, run.workspace,
                                    velumo::MakeUniqueStyleName(run.charStyles.get(), wanted.name),
                                    kInvalidUID, kInvalidUID, &made) != kSuccess) {
        // A failed creation clears the global error code before reporting kInvalidUID.
        ErrorUtils::PMResetGlobalErrorCode();
        return kInvalidUID;
    }
    return made;
}

BasicStyle FontStyleStyle(const PMString& name) {
    return {name, kTextAttrFontStyleBoss, FontStyleMatches, SetFontStyle};
}

BasicStyle UnderlineStyle() {
    return {PMString("Underline", PMString::kNoTranslate), kTextAttrUnderlineBoss, UnderlineMatches,
            SetUnderline};
}

/// What one basic pass asks of a run: the style to give it, kInvalidUID to leave it, or that
/// the pass ends (the attribute unreadable) or the whole operation stops (a cancel).
enum class RunChoice { kApply, kSkip, kEndPass, kCancel };

/// Walks the runs of `attributeClass` over unstyled text inside single paragraphs and applies
/// what `choose` says. False when the operation must stop.
template <class Choose>
bool BasicPass(ITextModel* text, ClassID attributeClass, PMIID valueIID, UID rootStyle, Choose choose) {
    // When the scanner or either strand is missing, the pass does nothing and lets the operation
    // go on.
    InterfacePtr<IComposeScanner> scanner(text, UseDefaultIID());
    InterfacePtr<IAttributeStrand> chars(
        AdoptAs<IAttributeStrand>(text->QueryStrand(kCharAttrStrandBoss, IID_IATTRIBUTESTRAND)));
    InterfacePtr<IStrand> paras(AdoptAs<IStrand>(text->QueryStrand(kParaAttrStrandBoss, IID_ISTRAND)));
    if (!scanner || !chars || !paras) return true;
    int32 position = 0;
    for (;;) {
        // A run ends with its paragraph at the latest: the value is not followed past it.
        TextIndex paraStart = 0;
        // paraEnd bounds the attribute query below, so no run reaches past its paragraph.
        const int32 paraEnd = position + paras->GetRunLength(position, &paraStart);
        int32 length = 0;
        InterfacePtr<IPMUnknown> attribute(AdoptAs<IPMUnknown>(
            scanner->QueryAttributeAt(position, paraEnd, attributeClass, &length, valueIID)));
        // No attribute or an empty run means the end of the text, and the pass ends.
        if (!attribute || length <= 0) return true;
        // A run is cut where its character style ends, so styled text is never restyled.
        int32 styleLength = 0;
        const UID style = chars->GetStyleUID(position, &styleLength);
        // For example, if the attribute run is 8 long but the character style changes after 3,
        // only those 3 are handled now. The rest comes on the next turn.
        if (styleLength > 0 && styleLength < length) length = styleLength;
        // A run over its whole paragraph is paragraph formatting, not a character style's.
        const bool skip = style != rootStyle || (position == paraStart && position + length >= paraEnd);
        if (!skip) {
            UID apply = kInvalidUID;
            switch (choose(attribute.get(), apply)) {
                case RunChoice::kCancel:
                    return false;
                case RunChoice::kEndPass:
                    return true;
                case RunChoice::kSkip:
                    break;
                case RunChoice::kApply:
                    // A failed application ends this pass but lets the operation continue.
                    if (!velumo::ApplyStyle(text, position, length, apply, kCharAttrStrandBoss, kTrue, kFalse,
                                            kTrue))
                        return true;
                    break;
            }
        }
        // Guards the advance below so the loop always moves forward.
        if (length <= 0) return true;
        position += length;
    }
}

}  // namespace

void VelumoStyleUtils::CreateBasicCharacterStyles(IActiveContext* context) {
    // Every early exit below aborts this sequence, so styles made before a cancel are undone too.
    IAbortableCmdSeq* sequence = CmdUtils::BeginAbortableCmdSeq();
    if (!sequence) return;
    sequence->SetName(PMString(kVelumoCreateBasicCharacterStylesKey));
    TextStyleRun run(context);
    if (!run.charStyles || !run.workspaceDb) {
        CmdUtils::AbortCommandSequence(sequence);
        return;
    }
    // The root style marks text without a character style; only such text is restyled.
    const UID root = run.charStyles->GetRootStyleUID();
    // Bold and Italic are ensured before any text is touched, and a cancel on either stops
    // everything.
    const BasicStyle basics[] = {FontStyleStyle(PMString("Bold", PMString::kNoTranslate)),
                                 FontStyleStyle(PMString("Italic", PMString::kNoTranslate))};
    for (const BasicStyle& basic : basics) {
        if (FindOrCreateBasicStyle(run, basic) == kInvalidUID) {
            CmdUtils::AbortCommandSequence(sequence);
            return;
        }
    }
    // The underline style's UID is kept and applied to every underlined run.
    const UID underline = FindOrCreateBasicStyle(run, UnderlineStyle());
    if (underline == kInvalidUID) {
        CmdUtils::AbortCommandSequence(sequence);
        return;
    }
    InterfacePtr<ITextUtils> textUtils(UtilsBoss::QueryUtils<ITextUtils>());
    for (int32 s = 0; run.stories && s < run.stories->GetUserAccessibleStoryCount(); ++s) {
        InterfacePtr<ITextModel> text(run.Story(s));
        InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
        InterfacePtr<IComposeScanner> scanner(text, UseDefaultIID());
        // The first story lacking any of these ends the story loop, and the sequence still ends
        // normally.
        if (!text || !commands || !scanner) break;
        const bool goOn = BasicPass(text.get(), kTextAttrFontStyleBoss, IID_ITEXTATTRFONTSTYLE, root,
                                    [&](IPMUnknown* attribute, UID& apply) {
                                        auto* fontStyle = static_cast<ITextAttrFontStyle*>(attribute);
                                        const PMString name = fontStyle->GetFontStyleName();
                                        // Regular faces are left alone, so only faces such as
                                        // "Bold" or "Semibold" get styles.
                                        if (textUtils && textUtils->IsRegularFace(name))
                                            return RunChoice::kSkip;
                                        // No cache on purpose: an existing style that differs is asked about
                                        // every time.
                                        apply = FindOrCreateBasicStyle(run, FontStyleStyle(name));
                                        // kInvalidUID means the person cancelled or no style could
                                        // be made, and the whole operation is aborted.
                                        return apply == kInvalidUID ? RunChoice::kCancel : RunChoice::kApply;
                                    });
        if (!goOn) {
            CmdUtils::AbortCommandSequence(sequence);
            return;
        }
        // The underline pass cannot cancel, so its result is not checked.
        BasicPass(text.get(), kTextAttrUnderlineBoss, IID_ITEXTATTRBOOLEAN, root,
                  [&](IPMUnknown* attribute, UID& apply) {
                      if (static_cast<ITextAttrBoolean*>(attribute)->Get() != 1) return RunChoice::kSkip;
                      apply = underline;
                      return RunChoice::kApply;
                  });
    }
    CmdUtils::EndCommandSequence(sequence);
}

void VelumoStyleUtils::CreateAllCharacterStyles(IActiveContext* context) {
    // The sequence lives as long as this object, so every return below still closes it.
    CmdUtils::SequenceContext sequence{PMString(kVelumoCreateAllCharacterStylesKey)};
    TextStyleRun run(context);
    InterfacePtr<ITextStyleUtils> styleUtils(UtilsBoss::QueryUtils<ITextStyleUtils>());
    if (!run.charStyles || !run.stories || !styleUtils) return;
    const UID root = run.charStyles->GetRootStyleUID();
    // Parallel vectors: styles[i] is the style made for sets[i]. It is kInvalidUID when creation
    // failed.
    std::vector<AttributeBossList> sets;
    std::vector<UID> styles;
    for (int32 s = 0; s < run.stories->GetUserAccessibleStoryCount(); ++s) {
        InterfacePtr<ITextModel> text(run.Story(s));
        InterfacePtr<ITextModelCmds> commands(text, UseDefaultIID());
        InterfacePtr<IAttributeStrand> chars(AdoptAs<IAttributeStrand>(
            text ? text->QueryStrand(kCharAttrStrandBoss, IID_IATTRIBUTESTRAND) : nullptr));
        if (!text || !commands || !chars) break;
        IDataBase* storyDb = GetDataBase(text.get());
        int32 position = 0;
        for (;;) {
            int32 length = 0;
            // The next run of local overrides, with its length written to length. No overrides or
            // no length means the story is done.
            const AttributeBossList* overrides = chars->GetLocalOverrides(position, &length);
            if (!overrides || length <= 0) break;
            int32 styleLength = 0;
            const UID style = chars->GetStyleUID(position, &styleLength);
            if (styleLength > 0 && styleLength < length) length = styleLength;
            AttributeBossList set(*overrides);
            // Keeps only the overrides that a style can hold, so two runs differing only in other
            // overrides share a style.
            set.ClearNonStyleOverrides();
            // Only unstyled text with at least one remaining override gets a style.
            if (style == root && set.CountBosses() > 0) {
                UID apply = kInvalidUID;
                size_t found = 0;
                while (found < sets.size() && !sets[found].IsEqual(&set, storyDb)) ++found;
                if (found < sets.size()) {
                    apply = styles[found];
                } else {
                    PMString name;
                    // The style is named after its attribute descriptions, read against the
                    // workspace database.
                    velumo::AppendDescriptions(name, set, run.workspaceDb);
                    name.SetTranslatable(kFalse);
                    name.StripWhiteSpace(PMString::kStripLeadingAndTrailing);
                    if (styleUtils->CreateCharStyle(&set, run.workspace, name, kInvalidUID, kInvalidUID,
                                                    &apply) != kSuccess) {
                        apply = kInvalidUID;
                        ErrorUtils::PMResetGlobalErrorCode();
                    }
                    // A set whose style failed is remembered with kInvalidUID, so equal runs later
                    // on are neither retried nor styled.
                    sets.push_back(set);
                    styles.push_back(apply);
                }
                // A style that could not be made is not applied.
                if (apply != kInvalidUID)
                    velumo::ApplyStyle(text.get(), position, length, apply, kCharAttrStrandBoss, kTrue,
                                       kFalse, kTrue);
            }
            // length is above 0 here, so each turn advances.
            position += length;
        }
    }
}
