// The attribute services of the style utilities: a style's attributes in effect, the front
// document's font names and the local overrides present in a scope of text.
#include <memory>

#include "AttributeBossList.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IAttributeStrand.h"
#include "IDataBase.h"
#include "IDocFontMgr.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IFontFamily.h"
#include "IPMFont.h"
#include "ISession.h"
#include "IStoryList.h"
#include "IStyleInfo.h"
#include "ITextAttrValues.h"
#include "ITextAttributes.h"
#include "ITextModel.h"
#include "IVelumoSelectionSuite.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "VelumoStyleUtils.h"
#include "PlugIn.h"

namespace {

// Null when there is no session.
IActiveContext* CurrentContext() {
    ISession* session = PlugInSession();
    return session ? session->GetActiveContext() : nullptr;
}

InterfacePtr<ITextModel> TextModelOf(const UIDRef& story) {
    return InstantiateAs<ITextModel>(story, IID_ITEXTMODEL);
}

/// Every story of the document, whole; false at a document without story list or a story
/// without text model, which end the walk.
bool CollectDocument(IDocument* document, ClassID strandClass, std::set<ClassID>& classes,
                     std::set<PMString>& fontStyles) {
    // A null document gives no story list, so the function returns false.
    InterfacePtr<IStoryList> stories(document, IID_ISTORYLIST);
    if (!stories) return false;
    // Only user-accessible stories are walked, each over its whole length [0, TotalLength).
    for (int32 i = 0; i < stories->GetUserAccessibleStoryCount(); ++i) {
        InterfacePtr<ITextModel> text(TextModelOf(stories->GetNthUserAccessibleStoryRef(i)));
        if (!text) return false;
        VelumoStyleUtils::CollectRangeOverrides(text.get(), 0, text->TotalLength(), strandClass, classes,
                                                fontStyles);
    }
    return true;
}

}  // namespace

// Merges the attribute lists up the based-on chain, the style's own first, and the caller owns the
// returned list. If the style sets size 12 and its parent sets size 10 and leading 14, the result
// holds size 12 and leading 14. The walk stops at a style without a list, or after CountUIDs
// steps.
AttributeBossList* VelumoStyleUtils::QueryEffectiveStyleAttributes(const UIDRef& style) {
    auto result = std::make_unique<AttributeBossList>();
    IDataBase* db = style.GetDataBase();
    InterfacePtr<IStyleInfo> current(InstantiateAs<IStyleInfo>(style, IID_ISTYLEINFO));
    for (int32 steps = 0; current && db && steps <= db->CountUIDs(); ++steps) {
        InterfacePtr<ITextAttributes> own(current, UseDefaultIID());
        const AttributeBossList* list = own ? own->GetBossList() : nullptr;
        if (!list) break;
        // The nearest definition wins: classes already taken are left out of the ancestor's.
        AttributeBossList rest(*list);
        rest.ClearOverrides(result.get());
        result->ApplyAttributes(&rest);
        InterfacePtr<IStyleInfo> parent(InstantiateAs<IStyleInfo>(db, current->GetBasedOn(), IID_ISTYLEINFO));
        // forget hands over the parent's reference without adding another.
        current.reset(parent.forget());
    }
    return result.release();
}

// Collects the style names of the faces of every font family in the front document; the set drops
// duplicates. It is empty without a context document, font manager or database.
std::set<PMString> VelumoStyleUtils::GetDocumentFontNames() {
    std::set<PMString> names;
    IActiveContext* context = CurrentContext();
    InterfacePtr<IDocument> document(context ? context->GetContextDocument() : nullptr, UseDefaultIID());
    InterfacePtr<IDocFontMgr> fonts(document, UseDefaultIID());
    IDataBase* db = GetDataBase(document.get());
    if (!fonts || !db) return names;
    for (int32 n = 0; n < fonts->GetFontFamilyCount(); ++n) {
        const UID familyUID = fonts->GetNthFontFamily(n);
        InterfacePtr<IFontFamily> family(InstantiateAs<IFontFamily>(db, familyUID, IID_IFONTFAMILY));
        if (!family) continue;
        for (int32 face = 0; face < family->GetNumFaces(); ++face) {
            InterfacePtr<IPMFont> font(fonts->QueryFont(familyUID, face, 0, PMReal(0.7), 0));
            // A face without its font leaves the rest of its family out.
            if (!font) break;
            const int32 technology = font->GetFontTechnology();
            // Only fonts whose technology value lies from 0 to 2 are kept.
            if (technology < 0 || technology > 2) continue;
            PMString name = font->GetStyleName();
            // Style names are data, not translation keys.
            name.SetTranslatable(kFalse);
            names.insert(name);
        }
    }
    return names;
}

// Walks the strand run by run from start: each call gives the overrides at position and the run's
// length. With start 0, end 10 and runs of 4 and 8, it reads at 0 and 4, reaches 12 and stops. A
// null list or an unreadable font-style override ends the walk; a zero length also stops it so it
// cannot spin.
void VelumoStyleUtils::CollectRangeOverrides(const ITextModel* text, int32 start, int32 end,
                                             ClassID strandClass, std::set<ClassID>& classes,
                                             std::set<PMString>& fontStyles) {
    InterfacePtr<IAttributeStrand> strand(
        AdoptAs<IAttributeStrand>(text ? text->QueryStrand(strandClass, IID_IATTRIBUTESTRAND) : nullptr));
    if (!strand) return;
    int32 position = start;
    for (;;) {
        int32 length = 0;
        const AttributeBossList* overrides = strand->GetLocalOverrides(position, &length);
        if (!overrides) return;
        for (int32 i = 0; i < overrides->CountBosses(); ++i) classes.insert(overrides->GetClassIDN(i));
        if (overrides->ContainsClass(kTextAttrFontStyleBoss)) {
            InterfacePtr<ITextAttrFontStyle> fontStyle(AdoptAs<ITextAttrFontStyle>(
                overrides->QueryByClassID(kTextAttrFontStyleBoss, IID_ITEXTATTRFONTSTYLE)));
            if (!fontStyle) return;
            fontStyles.insert(fontStyle->GetFontStyleName());
        }
        position += length;
        if (length <= 0 || position >= end) return;
    }
}

// Both sets are emptied first. Scope 0 covers the selected text range, 1 the whole story of the
// selection, 2 the front document and 3 every open document; any other scope leaves the sets
// empty.
void VelumoStyleUtils::GetSelectionOverrides(int32 scope, ClassID strandClass, std::set<ClassID>& classes,
                                             std::set<PMString>& fontStyles) {
    classes.clear();
    fontStyles.clear();
    IActiveContext* context = CurrentContext();
    if (!context) return;
    if (scope == 0 || scope == 1) {
        InterfacePtr<IVelumoSelectionSuite> suite(context->GetContextSelection(), UseDefaultIID());
        if (!suite) return;
        UIDRef story(nullptr, kInvalidUID);
        RangeData range;
        range.ClipTo(0, 0);
        if (scope == 0) {
            // A non-zero return from the suite means no story or range, and nothing is collected.
            if (!suite->HasTextRange() || suite->GetStoryAndRange(story, range) != 0) return;
            InterfacePtr<ITextModel> text(TextModelOf(story));
            if (text)
                CollectRangeOverrides(text.get(), range.Start(), range.End(), strandClass, classes,
                                      fontStyles);
        } else {
            if (!suite->HasTextSelection() || suite->GetStory(story) != 0) return;
            InterfacePtr<ITextModel> text(TextModelOf(story));
            if (text)
                CollectRangeOverrides(text.get(), 0, text->TotalLength(), strandClass, classes, fontStyles);
        }
    } else if (scope == 2) {
        CollectDocument(context->GetContextDocument(), strandClass, classes, fontStyles);
    } else if (scope == 3) {
        InterfacePtr<IApplication> app(QueryPlugInApplication());
        InterfacePtr<IDocumentList> documents(app ? app->QueryDocumentList() : nullptr);
        // The first document that fails stops the walk; what earlier documents added is kept.
        for (int32 d = 0; documents && d < documents->GetDocCount(); ++d)
            if (!CollectDocument(documents->GetNthDoc(d), strandClass, classes, fontStyles)) return;
    }
}
