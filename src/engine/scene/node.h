#pragma once

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace tw {

class Scene;

/// An object of the scene: a name, a transform, children in a stable order, and components.
/// Its parent owns it; whatever keeps it beyond a frame holds a Handle<Node>.
class Node final : public Object {
public:
    [[nodiscard]] Scene& scene() const { return _scene; }
    [[nodiscard]] const std::string& name() const { return _name; }
    void set_name(std::string name) { _name = std::move(name); }
    /// Unique in the scene, and the same from run to run.
    [[nodiscard]] int id() const { return _id; }

    /// Make the child inactive to wire its components before any of their hooks runs.
    Node& create_child(std::string name, bool is_active = true);
    /// Null for the scene's root.
    [[nodiscard]] Node* parent() const { return _parent; }
    /// Becomes the last child of `parent`, and keeps its local transform.
    void set_parent(Node& parent);
    /// Becomes the last child of `parent`, and stays where it is in the world.
    void set_parent_in_place(Node& parent);
    [[nodiscard]] std::size_t child_count() const { return _children.size(); }
    [[nodiscard]] Node& child(std::size_t index) const { return *_children.at(index); }
    /// A copy, so that the tree may change while it is walked.
    [[nodiscard]] std::vector<Node*> children() const;
    [[nodiscard]] std::size_t sibling_index() const;
    /// An index past the end makes it the last child.
    void set_sibling_index(std::size_t index);
    /// The first descendant of that name, depth first; null when there is none.
    [[nodiscard]] Node* find(std::string_view name) const;
    /// True for `ancestor` itself too.
    [[nodiscard]] bool is_within(const Node& ancestor) const;

    [[nodiscard]] bool is_active() const { return _is_active; }
    [[nodiscard]] bool is_active_in_hierarchy() const { return _is_active_in_hierarchy; }
    /// Runs the enable or disable hooks at once, parents first.
    void set_active(bool is_active);

    /// Destroys the node and its children at the end of the frame. May be asked twice.
    void destroy();
    /// Whether destroy() was asked of this node or of an ancestor.
    [[nodiscard]] bool is_doomed() const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        set_receiver(*this);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        adopt(std::move(component));
        return added;
    }
    /// The first component that is a `T`, which may be an interface; null when there is none. Layout, drawing and
    /// input ask this many times a frame, and a cast is slow, so the node keeps its answers until its components
    /// change.
    template <class T>
    [[nodiscard]] T* get() const {
        const std::type_info* type = &typeid(T);
        for (const FoundComponent& found : _found) {
            if (found._type == type) {
                return static_cast<T*>(found._component);
            }
        }
        T* first = nullptr;
        for (const auto& component : _components) {
            first = dynamic_cast<T*>(component.get());
            if (first != nullptr) {
                break;
            }
        }
        _found.push_back({type, const_cast<std::remove_const_t<T>*>(first)});
        return first;
    }
    /// On this node or its nearest ancestor that has one.
    template <class T>
    [[nodiscard]] T* get_in_parents() const {
        T* found = get<T>();
        return found != nullptr || _parent == nullptr ? found : _parent->get_in_parents<T>();
    }
    /// On this node and its descendants, active or not, depth first.
    template <class T>
    [[nodiscard]] std::vector<T*> get_all_in_children() const {
        std::vector<T*> all;
        for (Component* component : components_in_tree()) {
            if (auto* found = dynamic_cast<T*>(component)) {
                all.push_back(found);
            }
        }
        return all;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    [[nodiscard]] Vec3 local_position() const { return _local_position; }
    [[nodiscard]] Quat local_rotation() const { return _local_rotation; }
    [[nodiscard]] Vec3 local_euler() const { return to_euler(_local_rotation); }
    [[nodiscard]] Vec3 local_scale() const { return _local_scale; }
    void set_local_position(Vec3 position);
    void set_local_rotation(Quat rotation);
    void set_local_euler(Vec3 degrees) { set_local_rotation(from_euler(degrees)); }
    void set_local_scale(Vec3 scale);

    [[nodiscard]] Vec3 position() const { return Vec3{local_to_world()[3]}; }
    [[nodiscard]] Quat rotation() const;
    [[nodiscard]] Vec3 euler() const { return to_euler(rotation()); }
    /// The product of the local scales up to the root.
    [[nodiscard]] Vec3 world_scale() const;
    void set_position(Vec3 position);
    void set_rotation(Quat rotation);
    void set_euler(Vec3 degrees) { set_rotation(from_euler(degrees)); }

    [[nodiscard]] const Mat4& local_to_world() const;
    [[nodiscard]] Vec3 transform_point(Vec3 local) const;
    /// An axis that is scaled to nothing gives 0.
    [[nodiscard]] Vec3 inverse_transform_point(Vec3 world) const;

    /// Tells the loop that the picture is out of date. Setters of anything visible call this.
    void mark_changed() const;
    /// What moves in an ambient subtree (drifting scenery) is drawn at a lower frame rate.
    void set_ambient(bool is_ambient) { _is_ambient = is_ambient; }
    [[nodiscard]] bool is_ambient_in_hierarchy() const;

private:
    friend class Component;
    friend class Scene;

    Node(Scene& scene, Node* parent, std::string name, bool is_active);

    // How a component learns its node without every constructor having to pass it on.
    static void set_receiver(Node& node);
    static Node& take_receiver();

    void adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Node> leave_parent();
    [[nodiscard]] std::vector<Component*> components_in_tree() const;
    void collect_components(std::vector<Component*>& all) const;
    void refresh_activity();
    void inherit_activity();
    void transform_changed();
    void invalidate_world_matrix();
    void expire_tree();

    /// An answer of get(): the component as the type asked for, or null.
    struct FoundComponent {
        const std::type_info* _type;
        void* _component;
    };

    Scene& _scene;
    Node* _parent;
    std::string _name;
    int _id;
    /// Before the components, so that it outlives them.
    mutable std::vector<FoundComponent> _found;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;

    Vec3 _local_position{0.0F};
    Quat _local_rotation{1.0F, 0.0F, 0.0F, 0.0F};
    Vec3 _local_scale{1.0F};
    mutable Mat4 _local_to_world{1.0F};
    mutable bool _is_world_matrix_valid = false;

    bool _is_active;
    bool _is_active_in_hierarchy;
    bool _is_ambient = false;
    bool _is_doomed = false;
};

/// Builds a fresh, wired object under `parent` and answers its root.
using ObjectTemplate = std::function<Node&(Node& parent)>;

} // namespace tw
