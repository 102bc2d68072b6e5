#pragma once
#include "IDs.h"
#include "NodeID.h"

/// A node of the options tree: one number, compared, copied and streamed by value.
class IntNodeID : public NodeIDClass {
public:
    enum { kNodeType = 6 };

    static NodeID Create(int32 value) { return NodeID(new IntNodeID(value)); }
    explicit IntNodeID(int32 value) : value_(value) {}

    NodeType GetNodeType() const override { return kNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new IntNodeID(value_); }
    /// One 32-bit integer.
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    PMString GetDescription() const override;

    int32 Get() const { return value_; }

private:
    int32 value_;
};
