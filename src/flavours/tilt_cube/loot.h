#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace tw {

class BoxCollider;
class MeshRenderer;

/// A zone that reports whatever enters it.
class AreaDetector final : public Component {
public:
    /// Makes the collider a trigger.
    explicit AreaDetector(BoxCollider& volume);

    std::function<void(Node& detection_area, Node& colliding_object)> enter_callback;
};

struct LootDefinition {
    AreaDetector* _area_detector = nullptr;
    int _points = 0;
    /// What shows until it is caught; the detector and the mesh are part of it.
    Node* _star_game_object = nullptr;
    MeshRenderer* _mesh_renderer = nullptr;
    Node* _loot_effect = nullptr;
    bool _is_star = false;
    bool _is_diamond = false;
};

/// A star or a diamond. It spins and bobs out of step with the others.
class Loot final : public Component {
public:
    explicit Loot(const LootDefinition& definition) : _definition(definition) {}

    [[nodiscard]] const LootDefinition& definition() const { return _definition; }
    /// Shows the loot, or else the effect of its catch.
    void show(bool is_show) const;
    [[nodiscard]] bool is_shown() const;

private:
    void on_enable() override;
    void on_update() override;

    LootDefinition _definition;
    float _offset_rotating = 0.0F;
    float _offset_bobbing = 0.0F;
};

} // namespace tw
