#pragma once
#include "INimbalError.h"
#include "NodeID.h"

/// A row of the error tree: one error, held with a reference of the node's own (none for the
/// root). Nodes compare by the error's address.
class NimbalNodeID : public NodeIDClass {
public:
    enum { kNodeType = 0x11B029 };

    static NodeID Create(INimbalError* error = nullptr) { return NodeID(new NimbalNodeID(error)); }
    explicit NimbalNodeID(INimbalError* error) : error_(error) {
        if (error_) error_->AddRef();
    }
    NimbalNodeID(const NimbalNodeID&) = delete;
    NimbalNodeID& operator=(const NimbalNodeID&) = delete;
    ~NimbalNodeID() override {
        if (error_) error_->Release();
    }

    NodeType GetNodeType() const override { return kNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new NimbalNodeID(error_); }
    /// Nodes stream nothing: errors live only in memory.
    void Read(IPMStream*) override {}
    void Write(IPMStream*) const override {}
    PMString GetDescription() const override;

    /// The error (no new reference); null for the root.
    INimbalError* GetError() const { return error_; }

private:
    INimbalError* error_;
};
