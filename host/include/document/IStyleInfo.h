#pragma once
// Paragraph, character, table and cell styles: one object of the document's database per style,
// named through this interface, with its settings: based-on style, next style, kind, shortcut.
// Object styles answer their name through IObjectStyleInfo.
#include "object/IPMUnknown.h"
#include "types/PMString.h"

constexpr PMIID IID_ISTYLEINFO{0x218};

class IStyleInfo : public IPMUnknown {
public:
    enum { kDefaultIID = 0x218 };
    /// The style's name as stored (a plain name, or a translation key for the host's own
    /// defaults); empty until set.
    virtual const PMString& GetName() const = 0;
    virtual void SetName(const PMString& name) = 0;

    enum StyleType : int32 { kParagraphStyle = 0, kCharacterStyle = 1, kOtherStyle = 2 };
    /// Paragraph, character, table and cell styles: the style this one is based on (kInvalidUID
    /// for a root style and for the document's plain named table and cell style objects).
    virtual UID GetBasedOn() const = 0;
    /// Paragraph styles: the style the next paragraph takes; kInvalidUID for other kinds.
    virtual UID GetNextStyle() const = 0;
    virtual StyleType GetStyleType() const = 0;
    /// The keyboard shortcut (key, modifiers; 0, 0 none).
    virtual void GetKeyboardShortcut(int32& key, int32& modifiers) const = 0;
    // Changes, for commands only (the host refuses based-on cycles before it calls these).
    virtual void SetBasedOn(UID basedOn) = 0;
    virtual void SetNextStyle(UID next) = 0;
    virtual void SetKeyboardShortcut(int32 key, int32 modifiers) = 0;
};
