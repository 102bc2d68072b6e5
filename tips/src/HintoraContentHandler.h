#pragma once
#include "CSAXContentHandler.h"
#include "PMString.h"

/// Reads the tips feed into the three lists of the session workspace it lives on: resets them
/// at the root element, keeps the tips meant for this product, platform and version, stores
/// paragraphs cleaned up, writes the shortcuts a tip names as the current set has them, and
/// takes links and banners whose addresses and picture names are safe to use.
class HintoraContentHandler : public CSAXContentHandler {
public:
    explicit HintoraContentHandler(IPMUnknown* boss) : CSAXContentHandler(boss) {}

    void StartElement(const WideString& uri, const WideString& localName, const WideString& qName,
                      ISAXAttributes* attributes) override;
    void EndElement(const WideString& uri, const WideString& localName, const WideString& qName) override;
    void Characters(const WideString& chars) override;

private:
    void StartElementP(const PMString& name, ISAXAttributes* attributes);
    void EndElementP(const PMString& name);
    void CharactersP(const PMString& chars);

    void StartFeed();
    void StartTip(ISAXAttributes* attributes);
    void AddShortcut(ISAXAttributes* attributes);
    void AddLink(ISAXAttributes* attributes);
    void AddBanner(ISAXAttributes* attributes);
    void EndTip();
    void EndParagraph();
    /// The texts of the shortcuts of `action` in the current set, joined.
    static PMString ShortcutText(ActionID action);

    PMString id_;
    PMString title_;
    PMString text_;
    PMString paragraph_;
};
