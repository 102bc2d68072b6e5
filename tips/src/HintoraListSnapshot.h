#pragma once
#include <vector>

#include "PMString.h"

class IPMUnknown;

/// A copy of the three lists of the session workspace, taken before a feed is read so that a
/// feed the parser rejects part way can be undone.
class HintoraListSnapshot {
public:
    /// Copies the lists on `workspace`'s boss.
    explicit HintoraListSnapshot(IPMUnknown* workspace);
    /// Puts the copied lists back in place of what the lists hold now.
    void Restore(IPMUnknown* workspace) const;

private:
    struct Record {
        PMString a;
        PMString b;
        PMString c;
    };
    std::vector<Record> tips_;
    std::vector<Record> links_;
    std::vector<Record> banners_;
};
