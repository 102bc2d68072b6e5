#pragma once
// The object styles of a workspace (0x1B924), on the session workspace and every document's.
#include "object/IPMUnknown.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

class IObjectStyleGroupManager : public IPMUnknown {
public:
    enum { kDefaultIID = 0x1B924 };
    /// The style that means no object style: "[None]".
    virtual UID GetRootStyleUID() const = 0;
    /// The root group; its hierarchy's descendants carrying 0x1B904 are all object styles.
    virtual UID GetRootHierarchyUID() const = 0;
    /// The style called `name` (names are one per manager); kInvalidUID (0) when none.
    virtual UID FindByName(const PMString& name) const = 0;
    /// The styles new graphic and text frames take: "[Basic Graphics Frame]", "[Basic Text
    /// Frame]".
    virtual UID GetDefaultGraphicStyleUID() const = 0;
    virtual UID GetDefaultTextStyleUID() const = 0;
    // Changes, for commands only.
    virtual void SetStandardStyles(UID rootGroup, UID none, UID graphic, UID text) = 0;
    /// Tells the manager that a style's name changed or a style came or went.
    virtual void NamesChanged() = 0;
};
