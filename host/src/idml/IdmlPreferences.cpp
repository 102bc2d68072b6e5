// The document setup, margins and columns and the text defaults of a package's preferences, and
// its fonts. The host sets text only in the families of its own library: a family of the
// package that the library has enters the document's font list; the others are reported.
#include "font/BuiltInFonts.h"
#include "font/IDocFontMgr.h"
#include "idml/IdmlResources.h"
#include "idml/IdmlTextAttributes.h"
#include "idml/IdmlValues.h"
#include "document/IDocument.h"
#include "database/DataInterfaces.h"
#include "layout/IDocumentLayout.h"
#include "layout/IGuide.h"
#include "layout/LayoutIDs.h"
#include "object/InterfacePtr.h"
#include "text/TextEdit.h"

namespace pagehost::idml {
namespace {

// The largest page the model takes (as the new-document command checks it).
constexpr double kMaxPageSide = 15552;

// Leaves `value` untouched when the attribute is absent or no number, so the caller's current
// value serves as the default.
bool Number(const IdmlNode& node, const char* name, PMReal& value) {
    double number = 0;
    if (!node.Find(name) || !ParseNumber(node.Get(name), number)) return false;
    value = number;
    return true;
}

}  // namespace

// Streams the part. Each FontFamily element whose Name the host's built-in library knows
// (FindFamily gives an index of 0 or more) joins the document's font list, and every other name is
// noted as missing. Without a font manager the part is skipped and the open goes on.
bool ReadIdmlFonts(IdmlContext& context, const std::string& part) {
    InterfacePtr<IDocFontMgr> fonts(
        InstantiateAs<IDocFontMgr>(context.db, context.db->GetRootUID(), PMIID(IDocFontMgr::kDefaultIID)));
    if (!fonts) return true;
    // Each callback returns true so the scan goes on through the whole part. The scan's own
    // result, which is false when the part cannot be read, is the function's answer.
    return context.ScanPart(part, [&](const IdmlNode&, const IdmlNode& family) {
        if (family.name != "FontFamily") return true;
        const std::string name = family.Get("Name");
        if (font::FindFamily(name) >= 0) {
            fonts->GetOrAddFontFamily(PMString(name.c_str(), PMString::kNoTranslate));
        } else {
            NoteMissingFamily(context, name);
        }
        return true;
    });
}

// Edits a copy of the current layout settings, or defaults when the root has no layout interface,
// and writes it back only after the whole scan succeeds. The page-shuffle, binding and guide
// settings, by contrast, take effect as soon as their element is met.
bool ReadIdmlPreferences(IdmlContext& context, const std::string& part) {
    InterfacePtr<IDocumentLayout> layout(InstantiateAs<IDocumentLayout>(context.db, context.db->GetRootUID(),
                                                                        PMIID(IDocumentLayout::kDefaultIID)));
    DocumentLayoutSettings settings = layout ? layout->Get() : DocumentLayoutSettings();
    const bool read = context.ScanPart(part, [&](const IdmlNode&, const IdmlNode& node) {
        if (node.name == "DocumentPreference") {
            PMReal width = settings.pageWidth, height = settings.pageHeight;
            // A missing PageWidth or PageHeight keeps the current size, so only a value the
            // package actually gives can fail the check below.
            Number(node, "PageWidth", width);
            Number(node, "PageHeight", height);
            // A width of 0, a negative height or a side of 20000 ends the whole open with an error
            // rather than being clamped.
            if (!(width > PMReal(0)) || !(height > PMReal(0)) || width > PMReal(kMaxPageSide) ||
                height > PMReal(kMaxPageSide)) {
                context.error =
                    part + ": DocumentPreference: the page size must lie between 0 and 15552 points";
                return false;
            }
            settings.pageWidth = width;
            settings.pageHeight = height;
            // Starts from the current facing setting, so a missing FacingPages attribute changes
            // nothing.
            bool facing = settings.facingPages != kFalse;
            ParseBool(node.Get("FacingPages", facing ? "true" : "false"), facing);
            settings.facingPages = facing ? kTrue : kFalse;
            // Packages allow page shuffling unless they say otherwise.
            bool shuffle = true;
            ParseBool(node.Get("AllowPageShuffle", "true"), shuffle);
            if (InterfacePtr<IBoolData> allow(
                    InstantiateAs<IBoolData>(context.db, context.db->GetRootUID(), IID_IALLOWPAGESHUFFLE));
                allow)
                allow->Set(shuffle ? kTrue : kFalse);
            if (InterfacePtr<IIntData> binding(
                    InstantiateAs<IIntData>(context.db, context.db->GetRootUID(), IID_IPAGEBINDING));
                binding)
                binding->Set(node.Get("PageBinding") == "RightToLeft" ? 1 : 0);
        } else if (node.name == "MarginPreference") {
            PageMargins& m = settings.margins;
            Number(node, "Top", m.top);
            Number(node, "Bottom", m.bottom);
            Number(node, "Left", m.left);
            Number(node, "Right", m.right);
            Number(node, "ColumnGutter", m.gutter);
            PMReal columns = m.columns;
            // A count outside 1 to 216, or one that is no number, keeps the current columns. An
            // accepted fractional count is truncated, so 2.7 becomes 2.
            if (Number(node, "ColumnCount", columns) && columns >= PMReal(1) && columns <= PMReal(216))
                m.columns = static_cast<int32>(columns.GetValue());
        } else if (node.name == "GuidePreference") {
            InterfacePtr<IDocument> document(InstantiateAs<IDocument>(context.db, context.db->GetRootUID(),
                                                                      PMIID(IDocument::kDefaultIID)));
            const UIDRef workspace = document ? document->GetDocWorkSpace() : UIDRef();
            // Guide preferences live on the document's workspace. Without a document or without
            // that interface, GuidePreference is ignored.
            InterfacePtr<IGuidePrefs> guides(document
                                                 ? InstantiateAs<IGuidePrefs>(context.db, workspace.GetUID(),
                                                                              PMIID(IGuidePrefs::kDefaultIID))
                                                 : nullptr);
            bool inBack = false;
            // The setting changes only when GuidesInBack parses as a boolean.
            if (guides && ParseBool(node.Get("GuidesInBack", "false"), inBack))
                guides->SetGuidesInBack(inBack ? kTrue : kFalse);
        } else if (node.name == "TextDefault") {
            const text::AttrSet values = ReadTextAttributes(context, node);
            std::string why;
            // An element that yields no attributes skips the call. A refusal from SetTextDefaults
            // ends the whole read with its reason.
            if (!values.empty() && !text::SetTextDefaults(context.db, values, why)) {
                context.error = part + ": TextDefault: " + why;
                return false;
            }
        }
        return true;
    });
    // A failed scan returns before the settings are written, so page size, facing pages and
    // margins stay as they were.
    if (!read) return false;
    if (layout) layout->Set(settings);
    return true;
}

}  // namespace pagehost::idml
