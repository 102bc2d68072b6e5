#pragma once
// An attribute list kept by its holder (0x21B): a style's own attributes, a workspace's text
// defaults. Changes record undo on a holder in a database; outside a command they are not undone.
#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"

class ITextAttributes : public IPMUnknown {
public:
    enum { kDefaultIID = 0x21B };
    /// The holder's own attributes (read only; good until the holder changes).
    virtual const AttributeBossList* GetBossList() const = 0;
    virtual int32 CountBosses() const = 0;
    /// The attribute of class `cls` as `iid` (adopt it); null when the list has none.
    virtual IPMUnknown* QueryByClassID(ClassID cls, PMIID iid) const = 0;
    /// Adds `attribute` (a copy of its value), replacing the one of its class.
    virtual void ApplyAttribute(const IPMUnknown* attribute) = 0;
    virtual void ApplyAttributes(const AttributeBossList* list) = 0;
    virtual void ClearOverride(ClassID cls) = 0;
    virtual void ClearAllOverrides() = 0;
};

/// A workspace's text defaults (0x277): the attributes text takes where no style or override
/// sets them, and the paragraph and character styles new text takes.
class ITextDefaults : public IPMUnknown {
public:
    enum { kDefaultIID = 0x277 };
    /// The default of class `cls` as `iid` (adopt it); null for a class with no default.
    virtual IPMUnknown* QueryDefault(ClassID cls, PMIID iid) const = 0;
    /// The workspace's own default attributes (those set on it; read only).
    virtual const AttributeBossList* GetDefaults() const = 0;
    virtual UID GetParagraphStyle() const = 0;
    virtual UID GetCharacterStyle() const = 0;
};

/// The data of command 0x225 (0x235): which strand's default style to set, and to what.
class IApplyStyleDefaultsData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x235 };
    /// `strand` kCharAttrStrandBoss or kParaAttrStrandBoss; `style` a style of that kind in the
    /// command's workspace; `attributes` (null) is accepted and not used.
    virtual void Set(ClassID strand, UID style, const AttributeBossList* attributes) = 0;
    virtual ClassID GetStrand() const = 0;
    virtual UID GetStyle() const = 0;
};
