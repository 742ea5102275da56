#pragma once

#include "engine/color.h"
#include "engine/math.h"
#include "engine/tween/tween_system.h"

#include <functional>
#include <type_traits>

namespace tw {

/// A swing towards an offset and to and fro about the start, which dies down.
struct Punch {
    Vec3 _offset{0.0F};
    /// Swings a second; at least two are made.
    int _vibrato = 10;
    /// How far it swings past the start, from 0 (not at all) to 1 (as far as it came).
    float _elasticity = 1.0F;
};

/// Random jolts about the start.
struct Shake {
    /// The reach along or about each axis.
    Vec3 _strength{1.0F};
    /// Jolts a second; at least two are made.
    int _vibrato = 10;
    /// By how many degrees a jolt may stray from going straight back.
    float _randomness = 90.0F;
    /// Moves by whole units only.
    bool _is_snapping = false;
    bool _is_fading_out = true;
};

/// A way to a place in hops.
struct Jump {
    Vec3 _to{0.0F};
    float _height = 1.0F;
    int _count = 1;
};

enum class Turn {
    shortest,
    /// The Euler angles themselves run from their present values in [0, 360), so whole turns are made.
    beyond_360,
};

/// What a tween belongs to: it vanishes with it and is killed through it. A node or a component stands for itself.
struct TweenTarget {
    TweenTarget(const Node& node) : _scene(node.scene()), _object(node) {}
    TweenTarget(const Component& component) : _scene(component.scene()), _object(component) {}
    TweenTarget(Scene& scene, const Object& object) : _scene(scene), _object(object) {}

    Scene& _scene;
    const Object& _object;
};

/// The two ends of a value that a tween moves. They may capture the tween's target.
template <class T>
struct Property {
    std::function<T()> _get;
    std::function<void(T)> _set;
};

/// Makes and stops tweens. A tween takes its start value at its first update and follows `Ease::out_quad` by default;
/// sequences, jumps, punches and shakes, which have a shape of their own, run evenly.
namespace tween {

/// Any float, vector or colour: `tween::value<float>(*this, {getter, setter}, 1.0F, 0.5s)`.
template <class T>
Tween value(TweenTarget target, Property<T> property, std::type_identity_t<T> to, Seconds duration) {
    const auto start = [property = std::move(property), to](TweenMode mode) -> TweenStep {
        T first = property._get();
        T last = mode._is_relative ? first + to : to;
        if (mode._is_from) {
            std::swap(first, last);
        }
        return [set = property._set, first, last](float progress) {
            set(progress == 1.0F ? last : tw::mix(first, last, progress));
        };
    };
    return target._scene.system<Tweens>().add(target._object, duration, start);
}

/// Hands the eased progress, from 0 to 1, to `step`.
Tween progress(TweenTarget target, Seconds duration, TweenStep step);
/// Calls back after that much game time, unless the target is gone by then.
Tween after(TweenTarget target, Seconds span, Callback callback);
[[nodiscard]] Sequence sequence(TweenTarget target);

/// For a component with color() and set_color(), which is the target.
template <class Colored>
Tween color(Colored& colored, Color to, Seconds duration) {
    const auto get = [&colored] { return colored.color(); };
    const auto set = [&colored](Color color) { colored.set_color(color); };
    return value<Color>(colored, {get, set}, to, duration);
}

/// Moves the alpha alone.
template <class Colored>
Tween fade(Colored& colored, float to, Seconds duration) {
    const auto get = [&colored] { return colored.color().a; };
    const auto set = [&colored](float alpha) { colored.set_color(colored.color().with_alpha(alpha)); };
    return value<float>(colored, {get, set}, to, duration);
}

/// In the world.
Tween move(Node& node, Vec3 to, Seconds duration);
Tween move_local(Node& node, Vec3 to, Seconds duration);
Tween move_local_x(Node& node, float to, Seconds duration);
Tween move_local_y(Node& node, float to, Seconds duration);
Tween scale(Node& node, Vec3 to, Seconds duration);
Tween scale_x(Node& node, float to, Seconds duration);
/// In the world.
Tween rotate(Node& node, Vec3 degrees, Seconds duration, Turn turn = Turn::shortest);
Tween rotate_local(Node& node, Vec3 degrees, Seconds duration, Turn turn = Turn::shortest);

// These work on the local transform. A punch or a shake ends exactly where it began, and a shake draws its jolts
// from the scene's generator when it is made.
Tween jump_local(Node& node, const Jump& jump, Seconds duration);
Tween punch_position(Node& node, const Punch& punch, Seconds duration);
Tween punch_scale(Node& node, const Punch& punch, Seconds duration);
Tween shake_position(Node& node, const Shake& shake, Seconds duration);
Tween shake_rotation(Node& node, const Shake& shake, Seconds duration);

// The same motions for any vector.
Tween jump(TweenTarget target, Property<Vec3> property, const Jump& jump, Seconds duration);
Tween punch(TweenTarget target, Property<Vec3> property, const Punch& punch, Seconds duration);
Tween shake(TweenTarget target, Property<Vec3> property, const Shake& shake, Seconds duration);

/// Stops every tween and sequence of the target. A node's tweens are not those of its components.
void kill(TweenTarget target, bool is_completed = false);
/// As kill(), but each jumps to its end and runs its callbacks at once.
void complete(TweenTarget target);
[[nodiscard]] bool is_tweening(TweenTarget target);

} // namespace tween
} // namespace tw
