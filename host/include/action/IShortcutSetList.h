#pragma once
#include "action/ActionDefs.h"
#include "object/IPMUnknown.h"
#include "types/IDFile.h"
#include "types/PMString.h"

/// The shortcut sets: built-in sets (kind 0, read from the application's presets folder,
/// never modified) and user sets (kind 1, in the per-user folder). Sets of a kind are in name
/// order. The session and the session workspace both carry it; both answer the same sets.
class IShortcutSetList : public IPMUnknown {
public:
    enum { kDefaultIID = 0x10C07 };

    /// Reads the sets from their folders. A malformed set file is skipped and reported.
    virtual void ReadSets() = 0;
    /// Number of sets of `kind` (0 for an unknown kind).
    virtual int32 GetNumSets(int32 kind) const = 0;
    /// Empty for an index or kind out of range.
    virtual PMString GetNthSetName(int32 kind, int32 n) const = 0;
    /// Index of the set among its kind, negative when absent.
    virtual int32 GetSetIndex(const PMString& name, int32 kind) const = 0;

    virtual PMString GetCurrentSetName() const = 0;
    virtual int32 GetCurrentSetKind() const = 0;
    /// Makes the set current; kFailure and no change when it does not exist.
    virtual ErrorCode SetCurrentSet(const PMString& name, int32 kind) = 0;

    /// Creates the user set `newName` from the set (basedOnName, basedOnKind), with a copy of its
    /// shortcuts when `copyShortcuts`, and writes its file. kFailure, creating nothing, when the
    /// base set is missing, a user set of that name exists or the name cannot be a file name.
    virtual ErrorCode CreateSet(const PMString& basedOnName, int32 basedOnKind, const PMString& newName,
                                bool16 copyShortcuts) = 0;
    /// Deletes the user set `name` and its file; when it was current the first built-in set
    /// becomes current. kFailure for a missing set (built-in sets are never deleted).
    virtual ErrorCode DeleteSet(const PMString& name) = 0;

    /// Reads the set file `file` exactly as ReadSets reads a sets folder, without installing,
    /// copying or changing anything: kTrue when ReadSets would take it as the set named after the
    /// file; otherwise kFalse, and `reason` says why ReadSets would skip it ("PATH: line N:
    /// reason", "PATH: not a valid set name", "cannot read PATH: reason").
    virtual bool16 CheckSetFile(const IDFile& file, PMString& reason) const = 0;
};
