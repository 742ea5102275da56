/*
 * Builds the ready-made motions out of start and step functions and hands them to the scene's
 * Tweens. A start function reads the resting value at the first update, and the step it returns
 * writes the value for a given progress. Getter and setter pairs let the same motion serve
 * positions, scales and single axes. Punches and shakes work out their offsets when they are made
 * and only add them to the resting value later.
 */
#include "engine/tween/tweens.h"

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>

#include <algorithm>
#include <cmath>

namespace tw::tween {
namespace {

constexpr float half_turn = 180.0F;
constexpr float radians_per_degree = pi / half_turn;

// Both functions hold the node by reference, so the node must also be the tween's target: the
// tween stops stepping once its target is gone.
template <class T>
Property<T> property_of(Node& node, T (Node::*get)() const, void (Node::*set)(T)) {
    return {[&node, get] { return (node.*get)(); }, [&node, set](T value) { (node.*set)(value); }};
}

Property<Vec3> local_position_of(Node& node) {
    return property_of(node, &Node::local_position, &Node::set_local_position);
}

Property<Vec3> scale_of(Node& node) {
    return property_of(node, &Node::local_scale, &Node::set_local_scale);
}

Property<float> one_axis(const Property<Vec3>& whole, int axis) {
    const auto set = [whole, axis](float value) {
        // Reads the whole vector afresh at each write, so that tweens on the other axes can run at
        // the same time without being overwritten.
        Vec3 vector = whole._get();
        vector[axis] = value;
        whole._set(vector);
    };
    return {[get = whole._get, axis] { return get()[axis]; }, set};
}

Tween add(TweenTarget target, Seconds duration, TweenStart start) {
    return target._scene.system<Tweens>().add(target._object, duration, std::move(start));
}

Tween turn_to(Node& node, const Property<Quat>& rotation, Vec3 degrees, Seconds duration, Turn turn) {
    // Moves the three angles as plain numbers, so going from 0 to 720 makes two full turns. The
    // slerp below takes the short way instead.
    if (turn == Turn::beyond_360) {
        const auto get = [rotation] { return to_euler(rotation._get()); };
        const auto set = [rotation](Vec3 angles) { rotation._set(from_euler(angles)); };
        return value<Vec3>(node, {get, set}, degrees, duration);
    }
    return add(node, duration, [rotation, degrees](TweenMode mode) -> TweenStep {
        Quat first = rotation._get();
        // Multiplied on the right, so a relative turn is about the object's own axes.
        Quat last = mode._is_relative ? first * from_euler(degrees) : from_euler(degrees);
        if (mode._is_from) {
            std::swap(first, last);
        }
        // Sets the last rotation itself at the end, free of rounding. Before that, normalizing
        // keeps the blend at unit length.
        return [set = rotation._set, first, last](float progress) {
            set(progress == 1.0F ? last : glm::normalize(glm::slerp(first, last, progress)));
        };
    });
}

/// The offsets that a punch or a shake passes through at even intervals. The first and the last are zero.
class Swings {
public:
    // The fraction of a swing is cut off, and one offset more than there are intervals is kept.
    // Ten a second over 0.55 s give 5 intervals and 6 offsets.
    Swings(int vibrato, Seconds duration)
        : _offsets(static_cast<std::size_t>(std::max(2.0F, static_cast<float>(vibrato) * duration.count())) + 1) {}

    /// Asks `offset_of` for each swing, with its number and the share of the motion that is still to come.
    template <class OffsetOf>
    void fill(OffsetOf offset_of) {
        const std::size_t count = _offsets.size() - 1;
        // Fills all but the first and last offsets, which stay zero. With 5 intervals there are
        // four calls, with shares of 1, 0.8, 0.6 and 0.4.
        for (std::size_t swing = 0; swing + 1 < count; ++swing) {
            _offsets[swing + 1] = offset_of(swing, 1.0F - static_cast<float>(swing) / static_cast<float>(count));
        }
    }

    /// Rests at zero while an ease overshoots.
    [[nodiscard]] Vec3 at(float progress) const {
        if (progress <= 0.0F || progress >= 1.0F) {
            return Vec3{0.0F};
        }
        // With 5 intervals, a progress of 0.5 gives 2.5, halfway between offsets 2 and 3.
        const float place = progress * static_cast<float>(_offsets.size() - 1);
        // The limit keeps index + 1 inside the list even if rounding lifts the place to the last
        // offset. The sine ease then slows the motion at each offset, so that it turns smoothly.
        const auto index = std::min(static_cast<std::size_t>(place), _offsets.size() - 2);
        return tw::mix(_offsets[index], _offsets[index + 1],
                       eased(Ease::in_out_sine, place - static_cast<float>(index)));
    }

private:
    std::vector<Vec3> _offsets;
};

// Draws all its random numbers at once, so a tween that loops repeats the same jolts.
Swings swings_of(const Shake& shake, Seconds duration, Random& random) {
    Swings swings{shake._vibrato, duration};
    float heading = random.range(0.0F, 2.0F * half_turn);
    swings.fill([&](std::size_t, float remaining) {
        // Half a turn sends each jolt back across the start, give or take the randomness. With a
        // randomness of 0, a heading of 30 degrees goes to 210 and then points to 30 again.
        heading += half_turn + random.range(-shake._randomness, shake._randomness);
        const float tilt = random.range(-shake._randomness, shake._randomness) * radians_per_degree;
        const float across = std::cos(heading * radians_per_degree);
        // The tilt swings the sideways share from x towards z. The direction keeps a length of 1,
        // so the strength alone sets the reach along each axis.
        const Vec3 direction{across * std::cos(tilt), std::sin(heading * radians_per_degree), across * std::sin(tilt)};
        return direction * shake._strength * (shake._is_fading_out ? remaining : 1.0F);
    });
    return swings;
}

// Adds the offsets to the value found at the first update. Snapping rounds the offset and not the
// sum, so a rest of 0.5 with an offset of 1.7 shows 2.5. The tween is linear because the swings
// carry their own easing.
Tween swing(TweenTarget target, Property<Vec3> property, Swings swings, bool is_snapping, Seconds duration) {
    const auto start = [property = std::move(property), swings = std::move(swings), is_snapping](TweenMode) {
        return [set = property._set, rest = property._get(), swings, is_snapping](float progress) {
            const Vec3 offset = swings.at(progress);
            set(rest + (is_snapping ? glm::round(offset) : offset));
        };
    };
    return add(target, duration, start).ease(Ease::linear);
}

} // namespace

Tween progress(TweenTarget target, Seconds duration, TweenStep step) {
    // Nothing is read at the start, so relative() has no effect here.
    return add(target, duration, [step = std::move(step)](TweenMode) { return step; });
}

Tween after(TweenTarget target, Seconds span, Callback callback) {
    // Without a start function there is nothing to show, so only the length and the completion
    // callback matter. Completing the tween early runs the callback at once.
    return add(target, span, {}).on_complete(std::move(callback));
}

Sequence sequence(TweenTarget target) {
    return target._scene.system<Tweens>().add_sequence(target._object);
}

Tween move(Node& node, Vec3 to, Seconds duration) {
    return value(node, property_of(node, &Node::position, &Node::set_position), to, duration);
}

Tween move_local(Node& node, Vec3 to, Seconds duration) {
    return value(node, local_position_of(node), to, duration);
}

Tween move_local_x(Node& node, float to, Seconds duration) {
    return value(node, one_axis(local_position_of(node), 0), to, duration);
}

Tween move_local_y(Node& node, float to, Seconds duration) {
    return value(node, one_axis(local_position_of(node), 1), to, duration);
}

Tween scale(Node& node, Vec3 to, Seconds duration) {
    return value(node, scale_of(node), to, duration);
}

Tween scale_x(Node& node, float to, Seconds duration) {
    return value(node, one_axis(scale_of(node), 0), to, duration);
}

Tween rotate(Node& node, Vec3 degrees, Seconds duration, Turn turn) {
    return turn_to(node, property_of(node, &Node::rotation, &Node::set_rotation), degrees, duration, turn);
}

Tween rotate_local(Node& node, Vec3 degrees, Seconds duration, Turn turn) {
    return turn_to(node, property_of(node, &Node::local_rotation, &Node::set_local_rotation), degrees, duration, turn);
}

Tween jump_local(Node& node, const Jump& jump, Seconds duration) {
    // Qualified because the parameter hides the function of the same name, as in the punch and
    // shake wrappers below.
    return tween::jump(node, local_position_of(node), jump, duration);
}

Tween punch_position(Node& node, const Punch& punch, Seconds duration) {
    return tween::punch(node, local_position_of(node), punch, duration);
}

// The offset is added to the scale, so 0.2 on a scale of 1 first swings out to 1.2.
Tween punch_scale(Node& node, const Punch& punch, Seconds duration) {
    return tween::punch(node, scale_of(node), punch, duration);
}

Tween shake_position(Node& node, const Shake& shake, Seconds duration) {
    return tween::shake(node, local_position_of(node), shake, duration);
}

Tween shake_rotation(Node& node, const Shake& shake, Seconds duration) {
    // The jolts are drawn now, but the resting rotation is read at the first update. The offsets
    // serve as Euler angles in degrees and are multiplied onto that rotation, which swing() cannot
    // do since it adds vectors.
    const auto start = [&node, swings = swings_of(shake, duration, node.scene().random())](TweenMode) {
        return [&node, rest = node.local_rotation(), swings](float progress) {
            node.set_local_rotation(rest * from_euler(swings.at(progress)));
        };
    };
    return add(node, duration, start).ease(Ease::linear);
}

Tween jump(TweenTarget target, Property<Vec3> property, const Jump& jump, Seconds duration) {
    const auto start = [property = std::move(property), jump](TweenMode mode) {
        const Vec3 first = property._get();
        const Vec3 last = mode._is_relative ? first + jump._to : jump._to;
        return [set = property._set, first, last, jump](float progress) {
            // The share of the present hop that is done. With two hops, a progress of 0.25 is the
            // middle of the first, and 0.5 is the landing between them. Clamping keeps the lift at
            // zero if another ease overshoots.
            const float hop = std::fmod(clamp01(progress) * static_cast<float>(std::max(jump._count, 1)), 1.0F);
            // A parabola that is zero at both ends of a hop. The factor 4 makes its peak, at 0.5,
            // equal to the height.
            const Vec3 lift{0.0F, jump._height * 4.0F * hop * (1.0F - hop), 0.0F};
            set(progress == 1.0F ? last : tw::mix(first, last, progress) + lift);
        };
    };
    return add(target, duration, start).ease(Ease::linear);
}

Tween punch(TweenTarget target, Property<Vec3> property, const Punch& punch, Seconds duration) {
    Swings swings{punch._vibrato, duration};
    // Even swings go out to the offset and odd ones to the other side, scaled by the elasticity.
    // An offset of 10 with an elasticity of 0.5 and 5 intervals passes through 10, -4, 6 and -2.
    swings.fill([&](std::size_t number, float remaining) {
        return punch._offset * remaining * (number % 2 == 0 ? 1.0F : -clamp01(punch._elasticity));
    });
    return swing(target, std::move(property), std::move(swings), false, duration);
}

Tween shake(TweenTarget target, Property<Vec3> property, const Shake& shake, Seconds duration) {
    // Uses the scene's generator right here, so the order in which shakes are made decides the
    // jolts they get.
    Swings swings = swings_of(shake, duration, target._scene.random());
    return swing(target, std::move(property), std::move(swings), shake._is_snapping, duration);
}

// Reaches only tweens that stand alone. A part goes on until its sequence is stopped through the
// sequence's own target.
void kill(TweenTarget target, bool is_completed) {
    target._scene.system<Tweens>().kill(target._object, is_completed);
}

void complete(TweenTarget target) {
    kill(target, true);
}

// Paused tweens count too, but a part inside a sequence does not.
bool is_tweening(TweenTarget target) {
    return target._scene.system<Tweens>().has_any(target._object);
}

} // namespace tw::tween
