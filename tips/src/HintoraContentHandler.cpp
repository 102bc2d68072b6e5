/*
 * Turns the SAX events of the tips feed into the tip, link and banner lists held by managers on
 * the same boss. The three SAX overrides convert names and text to PMString and dispatch by
 * element name. The root element resets all three lists, so reading a feed again does not add to
 * the old one. A tip's filters run at its start tag, its paragraphs gather in paragraph_ from text
 * and shortcut elements, and its end tag stores it only if it passed. The members id_, title_,
 * text_ and paragraph_ carry state between callbacks, so events must arrive in document order.
 */
#include "HintoraContentHandler.h"

#include <vector>

#include "ActionDefs.h"
#include "CreateObject.h"
#include "HintoraAddresses.h"
#include "HintoraFeedRules.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "IHintoraBannerManager.h"
#include "IHintoraLinkManager.h"
#include "IHintoraTipManager.h"
#include "ISession.h"
#include "IShortcutManager.h"
#include "IShortcutUtils.h"
#include "InterfacePtr.h"
#include "LocaleSetting.h"
#include "PlugIn.h"
#include "VirtualKey.h"
#include "WideString.h"

namespace {

/// The attribute's value, or `fallback` when the tag lacks it.
PMString Attribute(ISAXAttributes* attributes, const char* name, const char* fallback) {
    WideString value;
    // A null attribute list and a missing attribute both give the fallback, which is marked not to
    // be translated.
    if (attributes && attributes->GetValue(WideString(name), value)) return PMString(value);
    return PMString(fallback, PMString::kNoTranslate);
}

}  // namespace

void HintoraContentHandler::StartElement(const WideString&, const WideString&, const WideString& qName,
                                         ISAXAttributes* attributes) {
    StartElementP(PMString(qName), attributes);
}

void HintoraContentHandler::EndElement(const WideString&, const WideString&, const WideString& qName) {
    EndElementP(PMString(qName));
}

void HintoraContentHandler::Characters(const WideString& chars) { CharactersP(PMString(chars)); }

void HintoraContentHandler::StartElementP(const PMString& name, ISAXAttributes* attributes) {
    // Names are matched exactly and any other element is ignored, but its character data still
    // reaches paragraph_, so inside a "p" it becomes part of that paragraph.
    if (name == PMString("hintora")) {
        StartFeed();
    } else if (name == PMString("tip")) {
        StartTip(attributes);
    } else if (name == PMString("p")) {
        paragraph_.Clear();
    } else if (name == PMString("shortcut")) {
        AddShortcut(attributes);
    } else if (name == PMString("link")) {
        AddLink(attributes);
    } else if (name == PMString("banner")) {
        AddBanner(attributes);
    }
}

void HintoraContentHandler::EndElementP(const PMString& name) {
    if (name == PMString("tip")) {
        EndTip();
    } else if (name == PMString("p")) {
        EndParagraph();
    }
}

void HintoraContentHandler::CharactersP(const PMString& chars) { paragraph_.Append(chars); }

void HintoraContentHandler::StartFeed() {
    // Links are reset rather than cleared, so each place keeps its built-in link until the feed
    // supplies an acceptable one.
    InterfacePtr<IHintoraLinkManager> links(this, UseDefaultIID());
    if (links) links->ResetLinks();
    InterfacePtr<IHintoraTipManager> tips(this, UseDefaultIID());
    if (tips) tips->ClearTips();
    InterfacePtr<IHintoraBannerManager> banners(this, UseDefaultIID());
    if (banners) {
        banners->StartFeed();
        banners->ClearBanners();
    }
}

void HintoraContentHandler::StartTip(ISAXAttributes* attributes) {
    // These are cleared before the filters run, so a tip that any filter rejects leaves title_
    // empty and EndTip drops it. The text gathered from its paragraphs is discarded at the next
    // tip.
    id_.Clear();
    title_.Clear();
    text_.Clear();

    const bool inCopy = HintoraFeedRules::IsInCopyLocale(WLocaleSetting::GetLocale().GetUserInterfaceId());
    if (!HintoraFeedRules::KeepsApplication(Attribute(attributes, "application", "any"), inCopy)) return;
    if (!HintoraFeedRules::KeepsPlatform(Attribute(attributes, "platform", "any"))) return;

    InterfacePtr<IApplication> app(QueryPlugInApplication());
    if (!app) return;
    const HintoraVersion running{app->GetMajorVersion(), app->GetMinorVersion(), app->GetThirdVersion()};
    // Missing bounds default to "1", read as 1.0.0, and "9", read as 9.9.9. For example,
    // version-to "4" reads as 4.9.9, so host 4.2.1 keeps the tip and 5.0.0 drops it.
    const HintoraVersion from = HintoraFeedRules::ReadVersion(Attribute(attributes, "version-from", "1"), 0);
    const HintoraVersion to = HintoraFeedRules::ReadVersion(Attribute(attributes, "version-to", "9"), 9);
    if (!HintoraFeedRules::IsVersionInRange(from, running, to)) return;

    id_ = Attribute(attributes, "id", "");
    title_ = Attribute(attributes, "title", "");
}

void HintoraContentHandler::EndTip() {
    // A tip without a title attribute is dropped as well.
    if (title_.IsEmpty()) return;
    InterfacePtr<IHintoraTipManager> tips(this, UseDefaultIID());
    if (tips) tips->AddTip(id_, title_, text_);
}

void HintoraContentHandler::EndParagraph() {
    const PMString paragraph = HintoraFeedRules::CleanParagraph(paragraph_);
    // Paragraphs are separated by one blank line, with none before the first.
    if (!text_.IsEmpty()) text_.Append("\n\n");
    text_.Append(paragraph);
}

void HintoraContentHandler::AddShortcut(ISAXAttributes* attributes) {
    WideString win;
    // Literal text in "win" takes precedence, and action-id is then not read.
    if (attributes && attributes->GetValue(WideString("win"), win)) {
        paragraph_.Append(PMString(win));
        return;
    }
    const int32 action = HintoraFeedRules::ParseActionID(Attribute(attributes, "action-id", "0"));
    // Zero, from a missing or unreadable action-id, adds nothing to the paragraph.
    if (action == 0) return;
    paragraph_.Append(ShortcutText(ActionID(static_cast<uint32>(action))));
}

PMString HintoraContentHandler::ShortcutText(ActionID action) {
    InterfacePtr<IActionManager> actions(QueryPlugInActionManager());
    InterfacePtr<IShortcutManager> shortcuts(actions, UseDefaultIID());
    if (!shortcuts) return PMString();
    const int32 count = shortcuts->GetNumShortcutsForAction(action);
    // The misspelling is the feed's own wording; stored tips carry it.
    if (count < 1) return PMString("(Shortcut underfined)", PMString::kNoTranslate);
    InterfacePtr<IShortcutUtils> utils(UtilsBoss::QueryUtils<IShortcutUtils>());
    if (!utils) return PMString();
    std::vector<PMString> texts;
    // A shortcut whose query fails is skipped, so fewer texts than count may be joined.
    for (int32 n = 0; n < count; ++n) {
        PMString context;
        VirtualKey key;
        int32 modifiers = 0;
        if (!shortcuts->GetNthShortcutForAction(action, n, &context, &key, &modifiers)) continue;
        texts.push_back(utils->GetShortcutString(key, modifiers, kTrue));
    }
    return HintoraFeedRules::JoinShortcuts(texts.data(), static_cast<int32>(texts.size()));
}

void HintoraContentHandler::AddLink(ISAXAttributes* attributes) {
    const PMString url = Attribute(attributes, "url", "");
    const PMString title = Attribute(attributes, "title", "");
    // Feed ids count from 1 and link places from 0, so id 1 fills place 0.
    const int32 id = Attribute(attributes, "id", "0").GetAsNumber();
    // A link the browser must not be sent to keeps the built-in one of its place.
    if (!HintoraAddresses::IsAcceptableURL(url)) return;
    InterfacePtr<IHintoraLinkManager> links(this, UseDefaultIID());
    if (links) links->SetLink(id - 1, title, url);
}

void HintoraContentHandler::AddBanner(ISAXAttributes* attributes) {
    const PMString url = Attribute(attributes, "url", "");
    const PMString hilite = Attribute(attributes, "img-hilite", "");
    const PMString normal = Attribute(attributes, "img-normal", "");
    InterfacePtr<IHintoraBannerManager> banners(this, UseDefaultIID());
    // Missing attributes are passed as empty strings.
    if (banners) banners->AddBanner(normal, hilite, url, kTrue);
}
