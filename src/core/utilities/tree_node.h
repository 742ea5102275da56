#pragma once

#include "engine/handle.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tw {

/// A node of a general tree: one value, a parent and ordered children. Children are shared, because a node may be
/// listed under a new parent without leaving the old one; the link to the parent is weak.
template <class T>
class TreeNode : public Object {
public:
    using Pointer = std::shared_ptr<TreeNode>;
    /// Both answer whether the node's children are to be visited.
    using TraversalDataDelegate = std::function<bool(const T&)>;
    using TraversalNodeDelegate = std::function<bool(TreeNode&)>;

    explicit TreeNode(T data) : _data(std::move(data)) {}

    [[nodiscard]] std::size_t Count() const { return _children.size(); }
    [[nodiscard]] bool IsLeaf() const { return _children.empty(); }
    [[nodiscard]] const T& Data() const { return _data; }
    [[nodiscard]] TreeNode* Parent() const { return _parent.get(); }
    [[nodiscard]] const Pointer& operator[](std::size_t index) const { return _children.at(index); }

    void Clear() { _children.clear(); }

    Pointer AddChild(T value) { return AddChild(std::make_shared<TreeNode>(std::move(value))); }

    Pointer AddChild(Pointer child_node) {
        child_node->_parent = this;
        _children.push_back(child_node);
        return child_node;
    }

    /// The node keeps its link to this parent.
    bool RemoveChild(const Pointer& node) {
        const auto found = std::ranges::find(_children, node);
        if (found == _children.end()) {
            return false;
        }
        _children.erase(found);
        return true;
    }

    [[nodiscard]] Pointer FindInChildren(const T& data) const {
        const auto found = std::ranges::find(_children, data, &TreeNode::_data);
        return found == _children.end() ? nullptr : *found;
    }

    [[nodiscard]] bool HasChild(const T& data) const { return FindInChildren(data) != nullptr; }

    [[nodiscard]] bool check_our_predecessor(const TreeNode& test_node) const {
        for (const TreeNode* above = Parent(); above != nullptr; above = above->Parent()) {
            if (above == &test_node) {
                return true;
            }
        }
        return false;
    }

    void Traverse(const TraversalDataDelegate& handler) {
        Traverse(TraversalNodeDelegate{[&handler](TreeNode& node) { return handler(node._data); }});
    }

    /// Depth first, parents before children. The handler may remove nodes; those it adds beside a node are left out.
    void Traverse(const TraversalNodeDelegate& handler) {
        if (!handler(*this)) {
            return;
        }
        const std::size_t count = Count();
        for (std::size_t index = 0; index < std::min(count, Count()); ++index) {
            const Pointer kept_alive = _children[index];
            kept_alive->Traverse(handler);
        }
    }

private:
    T _data;
    Handle<TreeNode> _parent;
    std::vector<Pointer> _children;
};

} // namespace tw
