#pragma once

#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "engine/signal.h"

#include <cstdint>
#include <string>
#include <utility>

namespace tw {

/// A set of the 32 collision layers, a bit for each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask all_layers = ~LayerMask{0};

[[nodiscard]] constexpr LayerMask layer_mask(int layer) {
    return LayerMask{1} << layer;
}

/// A box that rays can hit while it is active and enabled. It moves, turns and scales with its node.
class BoxCollider final : public Component {
public:
    explicit BoxCollider(Vec3 size = Vec3{1.0F}, Vec3 center = Vec3{0.0F});

    [[nodiscard]] Vec3 size() const { return _size; }
    void set_size(Vec3 size) { _size = size; }
    [[nodiscard]] Vec3 center() const { return _center; }
    void set_center(Vec3 center) { _center = center; }
    /// From 0 to 31.
    [[nodiscard]] int layer() const { return _layer; }
    void set_layer(int layer) { _layer = layer; }
    /// A trigger notices bodies but does not stop them.
    [[nodiscard]] bool is_trigger() const { return _is_trigger; }
    void set_trigger(bool is_trigger) { _is_trigger = is_trigger; }

    /// The axis-aligned box around it in the world.
    [[nodiscard]] Bounds bounds() const;

    /// Tells whoever meets it what kind of thing it is.
    [[nodiscard]] const std::string& tag() const { return _tag; }
    void set_tag(std::string tag) { _tag = std::move(tag); }

    /// A FallingBody has entered this trigger with that collider.
    Signal<BoxCollider&> _on_trigger_enter;

private:
    Vec3 _size;
    Vec3 _center;
    int _layer = 0;
    bool _is_trigger = false;
    std::string _tag;
};

} // namespace tw
