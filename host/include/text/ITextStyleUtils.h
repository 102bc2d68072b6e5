#pragma once
// Text-style utilities (0xCA15 on the utilities boss). Each change is one command with undo.
#include "database/IDataBase.h"
#include "object/IPMUnknown.h"
#include "swatch/AttributeBossList.h"
#include "types/PMString.h"

class IStyleInfo;

class ITextStyleUtils : public IPMUnknown {
public:
    enum { kDefaultIID = 0xCA15 };
    /// Makes a character style named `name` in `workspace` holding `attributes` (null: none),
    /// based on `basedOn` (kInvalidUID: the root style), in group `parent` (kInvalidUID: the
    /// root group). `made` (optional) gets its UID. Fails for an empty name or one in use, a
    /// based-on UID that is no character style of the workspace, or a group that is none.
    virtual ErrorCode CreateCharStyle(const AttributeBossList* attributes, IPMUnknown* workspace,
                                      const PMString& name, UID basedOn, UID parent,
                                      UID* made = nullptr) const = 0;
    /// The same for a paragraph style; its next style is itself.
    virtual ErrorCode CreateParaStyle(const AttributeBossList* attributes, IPMUnknown* workspace,
                                      const PMString& name, UID basedOn, UID parent,
                                      UID* made = nullptr) const = 0;
    /// Gives `style` the attributes `attributes` in place of its own, and with `info` (a style
    /// information to copy; null: keep) its name, based-on and next style. `flags` is 1 for a
    /// redefinition the person asked for. Refused for a root style and for a cycle.
    virtual ErrorCode RedefineStyle(IPMUnknown* workspace, UID style, const AttributeBossList* attributes,
                                    const IStyleInfo* info, int32 flags) const = 0;
    /// Brings the workspace's style tree up to date after a batch of changes: `what` 9 asks for
    /// paragraph and character styles (1 paragraph, 8 character). Removes nothing; re-sorts
    /// nothing; answers kSuccess when the workspace has its managers.
    virtual ErrorCode SynchronizeStyles(IPMUnknown* workspace, int32 what) const = 0;
};
