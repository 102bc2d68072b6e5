#pragma once
// The value interfaces of text attribute bosses. Every host text attribute class carries all of
// them; which one holds the value follows from the class (docs/text-model.md). A plug-in's own
// attribute class binds the host's implementations it needs by ID (TextAttrImplIDs below), the
// value data 0x3A100 first so that its interfaces share one value.
#include "object/IPMUnknown.h"
#include "types/PMReal.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

class IDataBase;

/// UID values (0x1B01): a swatch, a font, a language, a style of the text's database.
class ITextAttrUID : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B01 };
    virtual UID Get() const = 0;
    virtual void Set(UID value) = 0;
};

/// 16-bit values (0x1B02): on/off attributes (0 off, 1 on) and small counts.
class ITextAttrInt16 : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B02 };
    virtual int16 Get() const = 0;
    virtual void Set(int16 value) = 0;
};

/// Real values (0x1B06): sizes in points, scales in percent, tints.
class ITextAttrRealNumber : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B06 };
    virtual PMReal Get() const = 0;
    virtual void Set(PMReal value) = 0;
};

/// String values (0x1B08).
class ITextAttrString : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B08 };
    virtual const PMString& Get() const = 0;
    virtual void Set(const PMString& value) = 0;
};

/// The font-style name (0x1B0D) of the font-style attribute 0x1B02: "Regular", "Bold".
class ITextAttrFontStyle : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B0D };
    virtual const PMString& GetFontStyleName() const = 0;
    /// `isRegular` is accepted and not kept: the font list knows its regular faces.
    virtual void SetFontStyleName(const PMString& name, bool16 isRegular = kTrue) = 0;
};

/// 32-bit integer values (0x1B0F): modes, counts, alignments.
class ITextAttrInt32 : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B0F };
    virtual int32 Get() const = 0;
    virtual void Set(int32 value) = 0;
};

/// Boolean values (0x1B10): underline, strikethrough (1 on).
class ITextAttrBoolean : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B10 };
    virtual bool16 Get() const = 0;
    virtual void Set(bool16 value) = 0;
};

/// What the host tells of an attribute (0x232): whether it is shown in descriptions, and its
/// description "Label: value" (docs/text-model.md gives every label and value form).
class IAttrReport : public IPMUnknown {
public:
    enum { kDefaultIID = 0x232 };
    /// Whether the attribute appears in style names and comparisons.
    virtual bool16 IsReported() const = 0;
    /// Appends the description to `out`, names (swatches, fonts, languages, styles) read from
    /// `db`. When `out` is not empty, the separator " + " goes first, so that descriptions
    /// appended one by one read "Body + Size: 20 pt + Underline". `option` is 0.
    virtual void AppendDescription(PMString& out, IDataBase* db, int32 option = 0) const = 0;
    /// The attribute's class.
    virtual ClassID GetAttributeClass() const = 0;
};

/// Implementation IDs plug-ins bind onto their own attribute classes.
namespace TextAttrImplIDs {
constexpr uint32 kValueData = 0x3A030;  // IID 0x3A100: the shared value
constexpr uint32 kUID = 0x3A031;        // 0x1B01
constexpr uint32 kInt16 = 0x3A032;      // 0x1B02
constexpr uint32 kReal = 0x3A033;       // 0x1B06
constexpr uint32 kString = 0x3A034;     // 0x1B08
constexpr uint32 kFontStyle = 0x3A035;  // 0x1B0D
constexpr uint32 kInt32 = 0x3A036;      // 0x1B0F
constexpr uint32 kBoolean = 0x3A037;    // 0x1B10
constexpr uint32 kReport = 0x3A038;     // 0x232, the host's own descriptions
}  // namespace TextAttrImplIDs
