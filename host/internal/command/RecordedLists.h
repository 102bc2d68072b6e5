#pragma once
// Long lists that persistent implementations keep and change one entry at a time (a style
// group's children, a workspace's swatches), and the index of their names. Each change is
// recorded for undo as the insertion, removal or rename it is, never as a copy of the whole
// list, so that one step costs the same however long the list has grown.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "object/IPMUnknown.h"
#include "types/IDs.h"
#include "types/PMTypes.h"

namespace pagehost::cmd {

/// The persistent implementation that holds a list or an index, as an undo record finds it
/// again: the implementation `impl` of `boss`, reached through `iid` and given to `locate`,
/// which answers the member the record changes (null when it is not there).
template <class T>
struct Holder {
    IPMUnknown* boss = nullptr;
    const IPMUnknown* impl = nullptr;
    PMIID iid;
    T* (*locate)(IPMUnknown* impl) = nullptr;
};

/// An ordered list of UIDs without repeats, kept by a persistent implementation.
class RecordedUIDList {
public:
    const std::vector<UID>& UIDs() const { return uids_; }
    int32 Count() const { return static_cast<int32>(uids_.size()); }
    /// The UID at `index`; kInvalidUID out of range.
    UID At(int32 index) const;
    /// Answered without walking the list.
    bool Contains(UID uid) const;
    /// -1 when the list does not hold `uid`. Answered without walking the list once it is known
    /// where each UID stands. After a change other than an append, the first question walks the
    /// list from its start and the next notes again where each stands: a list changed at one
    /// place after another (its first entries taken out one by one) is not noted again after
    /// every change.
    int32 IndexOf(UID uid) const;

    /// Puts `uid` at `position` (out of range: at the end), taking it from where it was.
    /// Recorded on `holder` as that move when the holder lies in a database.
    void Insert(UID uid, int32 position, const Holder<RecordedUIDList>& holder);
    /// Takes `uid` out; false (nothing recorded) when the list does not hold it.
    bool Remove(UID uid, const Holder<RecordedUIDList>& holder);

    /// The list itself, to stream it: what a read leaves in it is the list.
    std::vector<UID>& Streamed();

    /// Moves `uid` from `from` (-1: not in the list) to `to` (-1: out of the list). Undo and redo
    /// use it; it records nothing.
    void Move(UID uid, int32 from, int32 to);

private:
    std::vector<UID> uids_;
    mutable std::unordered_set<uint32> members_;
    mutable bool membersKnown_ = false;
    mutable std::unordered_map<uint32, int32> positions_;
    mutable bool positionsKnown_ = false;
    mutable bool walked_ = false;  // a question was answered by a walk since the last change
};

/// One UID a persistent implementation keeps beside a recorded list (a layer list's active
/// layer). A change is recorded for undo as the two values, so that setting it does not stream
/// the list beside it.
class RecordedUID {
public:
    UID Get() const { return uid_; }
    /// Sets the value, recorded on `holder` as that change when the holder lies in a database.
    void Set(UID uid, const Holder<RecordedUID>& holder);
    /// The value itself, to stream it.
    UID& Streamed() { return uid_; }

private:
    UID uid_;
};

/// Names to UIDs over the named objects an implementation keeps (a manager's styles, a list's
/// swatches). It is built once from every object, then kept true one change at a time: the
/// holder tells it of each object made, renamed or gone (`Note`), and undo and redo of that
/// step tell it again. A change it was not told of (a plug-in renaming through the SDK, state
/// read from a stream) calls for `Invalidate`, which builds it again on the next lookup.
class NameIndex {
public:
    /// The current name of `uid` when it is one of the holder's named objects now.
    using NameOf = bool (*)(const IPMUnknown* impl, UID uid, std::string& name);
    /// Every named object of the holder with its name, in the holder's order.
    using Each = std::vector<std::pair<UID, std::string>> (*)(const IPMUnknown* impl);

    /// The object named `name`, or kInvalidUID. `impl` is the holder, handed to `nameOf` and
    /// `each`. A found entry whose object no longer bears the name (a change nobody told of)
    /// makes the index build again.
    UID Find(const std::string& name, const IPMUnknown* impl, NameOf nameOf, Each each) const;
    /// `uid` was made, renamed or went in the open step; recorded on `holder`, so that undo and
    /// redo of the step look at it again.
    void Note(UID uid, const Holder<NameIndex>& holder);
    /// Everything may have changed: built again on the next lookup.
    void Invalidate() { built_ = false; }
    /// Looks at `uid` again on the next lookup. Undo and redo use it; it records nothing.
    void Touch(UID uid);

private:
    void Build(const IPMUnknown* impl, Each each) const;
    void Settle(const IPMUnknown* impl, NameOf nameOf) const;

    mutable std::unordered_map<std::string, UID> byName_;
    mutable std::unordered_map<uint32, std::string> nameOfUID_;
    mutable std::unordered_set<uint32> touched_;
    mutable bool built_ = false;
};

}  // namespace pagehost::cmd
