#pragma once
// The paragraph (0xCA0C) and character (0xCA0D) styles of a workspace: on the session workspace
// and every document's. Styles and groups form a tree under the root group (IStyleGroupHierarchy
// under 0xCA0B); the root style means no style: "$ID/[No paragraph style]",
// "$ID/[No character style]". The table (0xB668) and cell (0xB669) styles are kept the same way
// (tablestyle/TableStyleIDs.h; "$ID/[No table style]" and "$ID/[None]" their root styles).
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

class IStyleGroupManager : public IPMUnknown {
public:
    /// Ask for 0xCA0C, 0xCA0D, 0xB668 or 0xB669.
    enum { kDefaultIID = 0xCA0C };
    /// The root style (its based-on style is kInvalidUID).
    virtual UID GetRootStyleUID() const = 0;
    /// The root group: its descendants carrying 0x218 are every style of the manager.
    virtual UID GetRootHierarchyUID() const = 0;
    /// The style called `name` (as stored: "$ID/[No paragraph style]" or a plain name; names
    /// are one per manager); kInvalidUID (0) when none.
    virtual UID FindByName(const PMString& name) const = 0;
    /// The standard style new text takes: "[Basic Paragraph]" for paragraphs, the root style for
    /// characters; "[Basic Table]" for tables, the root style for cells.
    virtual UID GetDefaultStyleUID() const = 0;
    /// Whether this manager keeps paragraph styles.
    virtual bool16 IsParagraphStyleManager() const = 0;
    // Changes, for commands only.
    virtual void SetStandardStyles(UID rootGroup, UID rootStyle, UID defaultStyle) = 0;
    /// Tells the manager that a style's name or settings changed or a style came or went.
    virtual void StylesChanged() = 0;
};
