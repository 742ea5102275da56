#pragma once

#include "engine/physics/box_collider.h"
#include "engine/scene/scene.h"

#include <limits>
#include <optional>
#include <vector>

namespace tw {

struct RaycastHit {
    Handle<BoxCollider> _collider;
    float _distance = 0.0F;
    Vec3 _point{0.0F};
    /// Of the face that was hit.
    Vec3 _normal{0.0F};
};

struct RaycastFilter {
    float _max_distance = std::numeric_limits<float>::infinity();
    LayerMask _layers = all_layers;
    bool _hits_triggers = true;
};

/// The colliders of a scene: `scene.system<Physics>()`. A ray misses a collider that it starts inside.
class Physics final : public SceneSystem {
public:
    explicit Physics(Scene& /*scene*/) {}

    /// Nearest first; equally near ones in the order in which they were made.
    [[nodiscard]] std::vector<RaycastHit> raycast_all(const Ray& ray, const RaycastFilter& filter = {}) const;
    [[nodiscard]] std::optional<RaycastHit> raycast(const Ray& ray, const RaycastFilter& filter = {}) const;
    /// The active and enabled ones, in the order in which they were made.
    [[nodiscard]] std::vector<BoxCollider*> colliders() const;

private:
    friend class BoxCollider;

    void add(BoxCollider& collider);

    std::vector<Handle<BoxCollider>> _colliders;
};

} // namespace tw
