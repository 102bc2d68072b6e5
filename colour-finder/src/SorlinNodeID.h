#pragma once
#include "IDs.h"
#include "NodeID.h"
#include "SorlinID.h"

/// A row of a swatch tree: one swatch UID (0 for the root).
class SorlinNodeID : public NodeIDClass {
public:
    enum { kNodeType = kSorlinNodeType };

    static NodeID Create(UID uid = kInvalidUID) { return NodeID(new SorlinNodeID(uid)); }
    explicit SorlinNodeID(UID uid) : uid_(uid) {}

    NodeType GetNodeType() const override { return kNodeType; }
    /// Orders by the UID as an unsigned number.
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new SorlinNodeID(uid_); }
    /// The UID as one 32-bit integer.
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    PMString GetDescription() const override;

    UID GetUID() const { return uid_; }

private:
    UID uid_;
};
