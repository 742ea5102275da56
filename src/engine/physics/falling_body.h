#pragma once

#include "engine/physics/box_collider.h"

#include <vector>

namespace tw {

/// Lets a box fall straight down at the fixed step until it stands exactly on the top of a solid collider. Nothing
/// stops it sideways, so a tween may move it freely. Falls are swept: no speed carries it through anything unnoticed.
class FallingBody final : public Component {
public:
    /// The collider is on the body's node, and the gravity in units a second squared.
    FallingBody(BoxCollider& collider, float gravity);

    /// Without gravity it keeps its height, and still enters triggers.
    void set_gravity_enabled(bool is_enabled) { _is_gravity_enabled = is_enabled; }
    void stop() { _speed = 0.0F; }

    /// It has come to stand on a collider that it did not stand on before.
    Signal<BoxCollider&> _on_contact;

private:
    void on_fixed_update() override;
    /// Answers what it stands on afterwards, if anything.
    BoxCollider* fall(const std::vector<BoxCollider*>& colliders);
    void enter_triggers(const std::vector<BoxCollider*>& colliders, const Bounds& swept);

    BoxCollider& _collider;
    float _gravity;
    float _speed = 0.0F;
    bool _is_gravity_enabled = true;
    Handle<BoxCollider> _support;
    std::vector<Handle<BoxCollider>> _triggers;
};

} // namespace tw
