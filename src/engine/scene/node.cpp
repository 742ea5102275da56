/*
 * Keeps the scene's tree of nodes, with activity and transforms passed down from parent to child.
 * A node stores its local transform; the world matrix is computed on demand and cached until the
 * node or an ancestor moves. Activity is stored as a resolved flag instead, so a change of parent
 * or of the active flag must go through refresh_activity(), which updates the subtree and then
 * runs the component hooks. Changes that can alter the picture are reported to the scene through
 * mark_changed(). Destruction is only queued here, in the scene's list of doomed nodes.
 */
#include "engine/scene/node.h"

#include "engine/scene/scene.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace tw {
namespace {

// The node whose add() is now constructing a component. It is per thread, and null outside that
// short moment.
thread_local Node* receiver = nullptr;

// Works axis by axis, so one flat axis does not spoil the others: (6, 4, 2) divided by (3, 0, 1)
// gives (2, 0, 2).
Vec3 divide_or_zero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] == 0.0F ? 0.0F : value[axis] / divisor[axis];
    }
    return value;
}

} // namespace

// Ids count up in order of creation. The activity in the hierarchy is resolved here once from the
// parent, and is afterwards changed only by inherit_activity().
Node::Node(Scene& scene, Node* parent, std::string name, bool is_active)
    : _scene(scene),
      _parent(parent),
      _name(std::move(name)),
      _id(++scene._last_node_id),
      _is_active(is_active),
      _is_active_in_hierarchy(is_active && (parent == nullptr || parent->_is_active_in_hierarchy)) {}

Node& Node::create_child(std::string name, bool is_active) {
    // The constructor is private, which rules out std::make_unique. The node lives on the heap, so
    // the returned reference stays valid when the vector of children grows.
    _children.push_back(std::unique_ptr<Node>(new Node(_scene, this, std::move(name), is_active)));
    return *_children.back();
}

void Node::set_parent(Node& parent) {
    // Also catches a node given itself as parent, and the root given any node of its own tree.
    if (parent.is_within(*this)) {
        throw std::logic_error("Node, set_parent would make \"" + _name + "\" its own ancestor.");
    }
    // Reported while still under the old parent, whose activity and ambience decide whether and
    // how the disappearance counts. transform_changed() reports again under the new one.
    mark_changed();
    auto self = leave_parent();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    transform_changed();
    refresh_activity();
}

void Node::set_parent_in_place(Node& parent) {
    // All three are read before the move, since they depend on the old parent. The setters
    // afterwards convert them into the new parent's space.
    const Vec3 old_position = position();
    const Quat old_rotation = rotation();
    const Vec3 old_scale = world_scale();
    set_parent(parent);
    set_position(old_position);
    set_rotation(old_rotation);
    // The local scale is what remains after the parent's: an old world scale of 6 under a parent
    // of 3 becomes 2. An axis on which the parent's scale is 0 gets 0.
    set_local_scale(divide_or_zero(old_scale, parent.world_scale()));
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> children(_children.size());
    std::ranges::transform(_children, children.begin(), &std::unique_ptr<Node>::get);
    return children;
}

std::size_t Node::sibling_index() const {
    if (_parent == nullptr) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<std::size_t>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index counts places after the node has been taken out. In A, B, C, moving A to 1 first
// leaves B, C and then gives B, A, C.
void Node::set_sibling_index(std::size_t index) {
    auto self = leave_parent();
    auto& siblings = _parent->_children;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    mark_changed();
}

Node* Node::find(std::string_view name) const {
    for (const auto& child : _children) {
        // A child's whole subtree is searched before its next sibling, so a deeper match under an
        // earlier child wins over a later direct child.
        if (Node* found = child->_name == name ? child.get() : child->find(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Node::is_within(const Node& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->is_within(ancestor));
}

void Node::set_active(bool is_active) {
    if (_is_active != is_active) {
        _is_active = is_active;
        refresh_activity();
    }
}

void Node::destroy() {
    if (_parent == nullptr) {
        throw std::logic_error("Node, the root cannot be destroyed.");
    }
    // The flag keeps a second call from queueing the node twice.
    if (!std::exchange(_is_doomed, true)) {
        _scene._doomed_nodes.emplace_back(this);
    }
}

bool Node::is_doomed() const {
    return _is_doomed || (_parent != nullptr && _parent->is_doomed());
}

void Node::set_local_position(Vec3 position) {
    // Stores the new value and compares the old one in one step; an equal value neither drops the
    // cached matrices nor reports a change.
    if (std::exchange(_local_position, position) != position) {
        transform_changed();
    }
}

void Node::set_local_rotation(Quat rotation) {
    if (std::exchange(_local_rotation, rotation) != rotation) {
        transform_changed();
    }
}

void Node::set_local_scale(Vec3 scale) {
    if (std::exchange(_local_scale, scale) != scale) {
        transform_changed();
    }
}

Quat Node::rotation() const {
    return _parent != nullptr ? _parent->rotation() * _local_rotation : _local_rotation;
}

Vec3 Node::world_scale() const {
    return _parent != nullptr ? _parent->world_scale() * _local_scale : _local_scale;
}

void Node::set_position(Vec3 position) {
    set_local_position(_parent != nullptr ? _parent->inverse_transform_point(position) : position);
}

void Node::set_rotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse must stand on the left.
    set_local_rotation(_parent != nullptr ? glm::inverse(_parent->rotation()) * rotation : rotation);
}

const Mat4& Node::local_to_world() const {
    if (!_is_world_matrix_valid) {
        Mat4 local = glm::mat4_cast(_local_rotation);
        for (int axis = 0; axis < 3; ++axis) {
            // Scales the columns of the rotation, so that a point is scaled first, then rotated,
            // then moved by the translation in column 3.
            local[axis] *= _local_scale[axis];
        }
        local[3] = Vec4{_local_position, 1.0F};
        _local_to_world = _parent != nullptr ? _parent->local_to_world() * local : local;
        _is_world_matrix_valid = true;
    }
    return _local_to_world;
}

Vec3 Node::transform_point(Vec3 local) const {
    return Vec3{local_to_world() * Vec4{local, 1.0F}};
}

// Undoes the transforms from the root downwards, each in the order translation, rotation, scale.
// Without rotation, a world 10 under the root at 2 with scale 4 gives (10 - 2) / 4 = 2.
Vec3 Node::inverse_transform_point(Vec3 world) const {
    const Vec3 in_parent = _parent != nullptr ? _parent->inverse_transform_point(world) : world;
    return divide_or_zero(glm::inverse(_local_rotation) * (in_parent - _local_position), _local_scale);
}

void Node::mark_changed() const {
    // Foreground is the strongest report, so once the scene has it the walk up for ambience is
    // spared.
    if (_is_active_in_hierarchy && _scene.picture_change() != PictureChange::foreground) {
        _scene.mark_changed(is_ambient_in_hierarchy() ? PictureChange::ambient : PictureChange::foreground);
    }
}

bool Node::is_ambient_in_hierarchy() const {
    return _is_ambient || (_parent != nullptr && _parent->is_ambient_in_hierarchy());
}

void Node::set_receiver(Node& node) {
    receiver = &node;
}

Node& Node::take_receiver() {
    if (receiver == nullptr) {
        throw std::logic_error("Component, made by something other than Node::add.");
    }
    // Emptied on taking, and this happens in the Component base constructor, so a derived
    // constructor may itself call add().
    return *std::exchange(receiver, nullptr);
}

void Node::adopt(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Kept answers may include a null for a type that the new component satisfies. They must go
    // before the hooks run, as those may call get().
    _found.clear();
    mark_changed();
    added.refresh_hooks();
}

std::unique_ptr<Node> Node::leave_parent() {
    const auto place = _parent->_children.begin() + static_cast<std::ptrdiff_t>(sibling_index());
    auto self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

std::vector<Component*> Node::components_in_tree() const {
    std::vector<Component*> all;
    collect_components(all);
    return all;
}

void Node::collect_components(std::vector<Component*>& all) const {
    for (const auto& component : _components) {
        all.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->collect_components(all);
    }
}

void Node::refresh_activity() {
    if (_is_active_in_hierarchy == (_is_active && (_parent == nullptr || _parent->_is_active_in_hierarchy))) {
        return;
    }
    // Only an active node reports a change, and this one is active either before or after.
    mark_changed();
    // The whole subtree gets its new flags before the first hook runs, so a hook sees consistent
    // activity everywhere below this node. The hooks then walk a copied list, which they cannot
    // disturb by adding nodes or components.
    inherit_activity();
    mark_changed();
    for (Component* component : components_in_tree()) {
        component->refresh_hooks();
    }
}

void Node::inherit_activity() {
    // Must be written before the children are visited, because they read it as their parent's
    // state.
    _is_active_in_hierarchy = _is_active && (_parent == nullptr || _parent->_is_active_in_hierarchy);
    for (const auto& child : _children) {
        child->inherit_activity();
    }
}

void Node::transform_changed() {
    invalidate_world_matrix();
    mark_changed();
}

void Node::invalidate_world_matrix() {
    // A child's matrix is never valid while its parent's is not.
    if (std::exchange(_is_world_matrix_valid, false)) {
        for (const auto& child : _children) {
            child->invalidate_world_matrix();
        }
    }
}

void Node::expire_tree() {
    expire_handles();
    for (const auto& component : _components) {
        component->expire_handles();
    }
    for (const auto& child : _children) {
        child->expire_tree();
    }
}

} // namespace tw
