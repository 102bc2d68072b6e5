#pragma once
// The paragraph (0xCA0C) and character (0xCA0D) styles of a workspace: on the session workspace
// and every document's. Styles and groups form a tree under the root group (IStyleGroupHierarchy
// under 0xCA0B); the root style means no style: "$ID/[No paragraph style]",
// "$ID/[No character style]".
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

class IStyleGroupManager : public IPMUnknown {
public:
    /// Ask for 0xCA0C or 0xCA0D.
    enum { kDefaultIID = 0xCA0C };
    /// The root style (its based-on style is kInvalidUID).
    virtual UID GetRootStyleUID() const = 0;
    /// The root group: its descendants carrying 0x218 are every style of the manager.
    virtual UID GetRootHierarchyUID() const = 0;
    /// The style called `name` (as stored: "$ID/[No paragraph style]" or a plain name; names
    /// are one per manager); kInvalidUID (0) when none.
    virtual UID FindByName(const PMString& name) const = 0;
    /// The standard style new text takes: "[Basic Paragraph]" for paragraphs, the root style for
    /// characters.
    virtual UID GetDefaultStyleUID() const = 0;
    /// Whether this manager keeps paragraph styles.
    virtual bool16 IsParagraphStyleManager() const = 0;
    // Changes, for commands only.
    virtual void SetStandardStyles(UID rootGroup, UID rootStyle, UID defaultStyle) = 0;
    /// Tells the manager that a style's name or settings changed or a style came or went.
    virtual void StylesChanged() = 0;
};
