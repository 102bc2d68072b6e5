#pragma once
// One data interface in two roles: on a story (IID 0x11B5C8) `flag` marks the story; on the
// session workspace (IID 0x11B501) the five fields are the user's preferences. Held in memory
// only: every new host object starts at the defaults.
#include "IPMUnknown.h"
#include "DrevanID.h"

class IDrevanPluginData : public IPMUnknown {
public:
    enum { kDefaultIID = 0x11B5C8 };
    /// On a story: marked. On the workspace: resize the last frame. Default false.
    virtual void SetFlag(bool16 value) = 0;
    virtual bool16 GetFlag() const = 0;
    /// Add pages while the text still oversets. Default true.
    virtual void SetAppendPage(bool16 value) = 0;
    virtual bool16 GetAppendPage() const = 0;
    /// Build a whole new spread from the spread of the last frame. Default false.
    virtual void SetUseTemplate(bool16 value) = 0;
    virtual bool16 GetUseTemplate() const = 0;
    /// Where new pages go: 0 after the last frame's page, 1 after its section, 2 after the
    /// document's last page. Default 0.
    virtual void SetPagePlacement(int32 value) = 0;
    virtual int32 GetPagePlacement() const = 0;
    /// Clear a story's mark when a frame change touches one of its frames. Default true.
    virtual void SetRemoveFlag(bool16 value) = 0;
    virtual bool16 GetRemoveFlag() const = 0;
};
