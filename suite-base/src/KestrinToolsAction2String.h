#pragma once
#include <map>

#include "CPMUnknown.h"
#include "IKestrinToolsAction2String.h"

class IPMStream;

/// The slot store on the action-component boss: an ordered map from key to value, streamed as
/// a count followed by (key, value) pairs in ascending key order.
class KestrinToolsAction2String : public CPMUnknown<IKestrinToolsAction2String> {
public:
    explicit KestrinToolsAction2String(IPMUnknown* boss);
    ~KestrinToolsAction2String() override;

    int32 GetCount() const override;
    PMString Get(int32 key) const override;
    void RemoveByValue(const PMString& value) override;
    void Remove(int32 key) override;
    void Set(int32 key, const PMString& value) override;

    /// Reading empties the map first. A stored count that is negative or larger than the data
    /// holds marks the stream as corrupt; the pairs read before the fault stay.
    void ReadWrite(IPMStream* stream, ImplementationID prop);

private:
    std::map<int32, PMString> slots_;
};
