#pragma once
// Tree nodes: a NodeIDClass subclass per kind of node (each reports its own node type), held by
// value in a NodeID that owns a copy. The host's UIDNodeID holds one UID.
#include "types/K2Vector.h"
#include "types/PMString.h"
#include "types/PMTypes.h"

class IPMStream;

using NodeType = int32;

class NodeIDClass {
public:
    virtual ~NodeIDClass() = default;
    virtual NodeType GetNodeType() const = 0;
    /// Compares with a node of the same type: negative, 0 or positive.
    virtual int32 Compare(const NodeIDClass* other) const = 0;
    /// A new copy, owned by the caller.
    virtual NodeIDClass* Clone() const = 0;
    virtual void Read(IPMStream* stream) = 0;
    virtual void Write(IPMStream* stream) const = 0;
    virtual PMString GetDescription() const = 0;
};

/// A node held by value; the invalid node holds nothing.
class NodeID {
public:
    NodeID() = default;
    /// Adopts `node` (may be null: the invalid node).
    NodeID(NodeIDClass* node) : node_(node) {}  // NOLINT: node classes' Create answers pass as NodeIDs
    NodeID(const NodeID& other) : node_(other.node_ ? other.node_->Clone() : nullptr) {}
    NodeID(NodeID&& other) noexcept : node_(other.node_) { other.node_ = nullptr; }
    NodeID& operator=(NodeID other) noexcept {
        NodeIDClass* tmp = node_;
        node_ = other.node_;
        other.node_ = tmp;
        return *this;
    }
    ~NodeID() { delete node_; }

    bool IsValid() const { return node_ != nullptr; }
    /// 0 for the invalid node.
    NodeType GetNodeType() const { return node_ ? node_->GetNodeType() : 0; }
    const NodeIDClass* Get() const { return node_; }
    const NodeIDClass* operator->() const { return node_; }

    /// Equal when both are invalid, or of one type and comparing 0.
    friend bool operator==(const NodeID& a, const NodeID& b) {
        if (!a.node_ || !b.node_) return a.node_ == b.node_;
        return a.node_->GetNodeType() == b.node_->GetNodeType() && a.node_->Compare(b.node_) == 0;
    }
    friend bool operator!=(const NodeID& a, const NodeID& b) { return !(a == b); }

private:
    NodeIDClass* node_ = nullptr;
};

/// What tree calls answer by value.
using NodeID_rv = NodeID;
using NodeIDList = K2Vector<NodeID>;

/// The invalid node (no node at all).
extern const NodeID kInvalidNodeID;

/// The node class behind `node` as T, when the node's type is T's (T::kNodeType); else null.
/// It keeps its own copy of the node, so a node answered by value may be passed straight in.
template <class T>
class TreeNodePtr {
public:
    explicit TreeNodePtr(const NodeID& node)
        : node_(node),
          p_(node_.GetNodeType() == T::kNodeType ? static_cast<const T*>(node_.Get()) : nullptr) {}
    TreeNodePtr(const TreeNodePtr&) = delete;
    TreeNodePtr& operator=(const TreeNodePtr&) = delete;
    const T* operator->() const { return p_; }
    const T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    NodeID node_;
    const T* p_;
};

/// A node holding one UID (lists of document objects).
class UIDNodeID : public NodeIDClass {
public:
    enum { kNodeType = 0x7A90 };
    explicit UIDNodeID(UID uid) : uid_(uid) {}
    static NodeID Create(UID uid) { return NodeID(new UIDNodeID(uid)); }

    NodeType GetNodeType() const override { return kNodeType; }
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override { return new UIDNodeID(uid_); }
    void Read(IPMStream* stream) override;
    void Write(IPMStream* stream) const override;
    PMString GetDescription() const override;
    UID GetUID() const { return uid_; }

private:
    UID uid_;
};
