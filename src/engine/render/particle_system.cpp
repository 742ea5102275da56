/*
 * Emits particles, moves them and turns each into a sprite or a rounded rectangle. In each frame
 * `advance` first emits what is due and then ages and moves all particles, the newborn among them.
 * `play` resets the run and may call `advance` many times over to prewarm it. `draw` changes no
 * particle: sway, spin, tumble, size and fading are worked out from the age and the values drawn
 * at birth. Positions are kept in world space or in the node's own, as the definition says, and
 * the two must not be mixed.
 */
#include "engine/render/particle_system.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr float full_turn = 2.0F * pi;
constexpr float prewarm_step = 0.1F;

/// Reads a curve of evenly spaced values at a share from 0 to 1.
template <class T>
T sample(const std::vector<T>& curve, float share) {
    // The curve must not be empty. With three values and a share of 0.75 the place is 0.75 * 2 =
    // 1.5, halfway between the second and the third.
    const float place = clamp01(share) * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    // At a share of 1 `before` is already the last value, so `after` is held there too.
    const std::size_t after = std::min(before + 1, curve.size() - 1);
    return mix(curve[before], curve[after], place - static_cast<float>(before));
}

Quat about_z(float radians) {
    return glm::angleAxis(radians, Vec3{0.0F, 0.0F, 1.0F});
}

} // namespace

// The node has to be reachable during construction, as its id seeds the generator.
ParticleSystem::ParticleSystem(ParticleDefinition definition)
    : _definition(std::move(definition)), _random(node().id()) {
    // These two are handed over once; a later change to them in the definition does not reach the
    // drawable.
    set_sort_order(_definition._sort_order);
    set_material(_definition._material);
}

void ParticleSystem::play() {
    _is_emitting = true;
    _is_burst_due = true;
    // A delay of 2 seconds starts the clock at -2, and `emit_due` emits nothing until it has risen
    // above 0.
    _time = -_definition._delay.count();
    _owed = 0.0F;
    // Forgets where the node was, so that a move made between two runs leaves no trail.
    _last_position.reset();
    if (_definition._is_prewarmed) {
        // Covers the longest lifetime in steps of 0.1 seconds, so 3 seconds take 30 steps. A delay
        // uses up its share of them.
        for (int step = round_to_int(_definition._lifetime._max / prewarm_step); step > 0; --step) {
            advance(prewarm_step);
        }
    }
}

void ParticleSystem::clear() {
    _particles.clear();
    node().mark_changed();
}

void ParticleSystem::on_enable() {
    play();
}

void ParticleSystem::on_disable() {
    stop();
    clear();
}

void ParticleSystem::on_update() {
    advance(frame_seconds.count());
}

void ParticleSystem::advance(float seconds) {
    if (_is_emitting) {
        emit_due(seconds);
    }
    if (_particles.empty()) {
        return;
    }
    // Exponential decay does not depend on the length of the step: a drag of 1 leaves about 0.37
    // of the speed after a second, in one step or in many.
    const float kept_speed = std::exp(-_definition._drag * seconds);
    for (Particle& particle : _particles) {
        particle._age += seconds;
        particle._velocity = (particle._velocity + _definition._gravity * seconds) * kept_speed;
        particle._position += particle._velocity * seconds;
    }
    // Afterwards every age is below its lifetime, so the shares that `draw` works out stay below
    // 1. A particle with a lifetime of 0 goes in the step that bore it and is never divided by.
    std::erase_if(_particles, [](const Particle& particle) { return particle._age >= particle._lifetime; });
    // Reached even when the last particle has just died, since its disappearance has to show too.
    mark_changed();
}

void ParticleSystem::emit_due(float seconds) {
    const Vec3 position = node().position();
    const Vec3 way_back = _last_position.value_or(position) - position;
    // Kept up to date during the delay as well, so that travel before the start is not paid out in
    // particles later.
    _last_position = position;
    _time += seconds;
    if (_time <= 0.0F) {
        return;
    }
    if (std::exchange(_is_burst_due, false)) {
        for (int i = 0; i < _definition._burst; ++i) {
            emit(Vec3{0.0F});
        }
    }
    _owed += _definition._rate * seconds + _definition._rate_over_distance * glm::length(way_back);
    const int due = std::min(static_cast<int>(_owed), _definition._max_particles);
    // With 2.7 owed, 2 are emitted and 0.7 is carried over. The whole part goes even where the
    // limit has cut it, so no backlog builds up.
    _owed -= std::floor(_owed);
    // With 4 due, the shifts are 0, 1/4, 1/2 and 3/4 of the way back.
    for (int i = 0; i < due; ++i) {
        // Spread over the frame's travel, so that a fast trail has no gaps.
        emit(way_back * (static_cast<float>(i) / static_cast<float>(due)));
    }
    // A looping system begins its next run here with a new burst. The time returns to 0 and not to
    // the negative delay, so the delay holds for the first run alone.
    if (_time >= _definition._duration.count()) {
        _is_emitting = _definition._is_looping;
        _is_burst_due = true;
        _time = 0.0F;
    }
}

void ParticleSystem::emit(Vec3 origin_shift) {
    if (std::ssize(_particles) >= _definition._max_particles) {
        return;
    }
    Particle particle{};
    place(particle);
    if (_definition._is_in_world_space) {
        // Turned into world space once, at birth, so that later moves of the node do not carry the
        // particle along. The velocity takes the node's rotation but not its scale.
        particle._position = node().transform_point(particle._position) + origin_shift;
        particle._velocity = node().rotation() * particle._velocity;
    }
    particle._color = draw_color();
    particle._lifetime = draw_in(_definition._lifetime);
    particle._size = draw_in(_definition._size);
    particle._rotation = glm::radians(draw_in(_definition._rotation));
    particle._spin = glm::radians(draw_in(_definition._spin));
    particle._tumble = draw_in(_definition._tumble) * full_turn;
    // One random phase serves both sway and tumble, so that particles do not move in step.
    particle._phase = draw_in({0.0F, full_turn});
    _particles.push_back(particle);
}

void ParticleSystem::place(Particle& particle) {
    Vec3 point{0.0F};
    Vec3 direction = _definition._direction;
    if (_definition._shape == EmitterShape::box) {
        for (int axis = 0; axis < 3; ++axis) {
            point[axis] = draw_in({-1.0F, 1.0F});
        }
    } else {
        const float angle = draw_in({0.0F, full_turn});
        direction = {std::cos(angle), std::sin(angle), 0.0F};
        // The root spreads the points evenly over the area. Without it half of them would lie
        // within half the radius, which is only a quarter of the disc.
        point = direction * (_definition._shape == EmitterShape::ring ? 1.0F : std::sqrt(_random.value()));
    }
    const float deviation = glm::radians(draw_in({-_definition._spread, _definition._spread}));
    particle._position = _definition._shape_position + point * _definition._shape_scale;
    // The direction is not normalised: in a box, a `_direction` of length 2 doubles the speed.
    particle._velocity = about_z(deviation) * direction * draw_in(_definition._speed);
}

Color ParticleSystem::draw_color() {
    const std::vector<Color>& colors = _definition._colors;
    if (_definition._mixes_colors) {
        return sample(colors, _random.value());
    }
    return colors[static_cast<std::size_t>(_random.range(0, static_cast<int>(colors.size())))];
}

Mat4 ParticleSystem::particle_transform(const Particle& particle, Quat facing) const {
    Vec3 position = particle._position;
    position.x +=
        _definition._sway * std::sin(particle._phase + particle._age * _definition._sway_frequency * full_turn);
    Vec3 velocity = particle._velocity;
    float scale = 1.0F;
    if (!_definition._is_in_world_space) {
        position = node().transform_point(position);
        // The 0 in the fourth place keeps the node's translation out of the velocity.
        velocity = Vec3{node().local_to_world() * Vec4{velocity, 0.0F}};
        scale = glm::length(Vec3{node().local_to_world()[0]});
    }

    Vec2 size = Vec2{1.0F, _definition._aspect} * particle._size * scale;
    float angle = particle._rotation + particle._spin * particle._age;
    if (_definition._stretch > 0.0F) {
        // The conjugate undoes the camera's rotation, and dropping z leaves the motion that is
        // seen on the screen.
        const Vec2 seen{glm::conjugate(facing) * velocity};
        // Replaces rotation and spin, and points the particle's y axis along its way: moving
        // right, (1, 0) gives atan2(-1, 0), a quarter turn clockwise.
        angle = std::atan2(-seen.x, seen.y);
        size.y += glm::length(seen) * _definition._stretch;
    }
    if (particle._tumble != 0.0F) {
        // The cosine is negative for half of each turn, which flips the picture over.
        size.y *= std::cos(particle._phase + particle._tumble * particle._age);
    }
    size *= sample(_definition._size_over_life, particle._age / particle._lifetime);

    Mat4 transform = glm::mat4_cast(facing * about_z(angle));
    transform[0] *= size.x;
    transform[1] *= size.y;
    transform[3] = Vec4{position, 1.0F};
    return transform;
}

void ParticleSystem::draw(DrawList& list) {
    const Rect unit_square{Vec2{-0.5F}, Vec2{1.0F}};
    // The blur reaches to both sides of the outline, and all of it is to fit the particle's size.
    const float softness = _definition._softness * 0.25F;
    // At a `_softness` of 1 the rectangle reaches only from -0.25 to 0.25, which leaves 0.25 on
    // each side for the blur.
    RoundedRect shape{._rect = {Vec2{softness - 0.5F}, Vec2{1.0F - 2.0F * softness}},
                      ._radius = _definition._roundness * 0.5F,
                      ._border_width = _definition._outline * 0.5F,
                      ._softness = softness};

    for (const Particle& particle : _particles) {
        const float fade = sample(_definition._alpha_over_life, particle._age / particle._lifetime);
        const Color color = particle._color.with_alpha(particle._color.a * fade);
        list.set_transform(particle_transform(particle, list.view_rotation()));
        if (_definition._sprite) {
            list.add_sprite(*_definition._sprite, unit_square, color);
        } else {
            shape._color = _definition._outline > 0.0F ? colors::clear : color;
            shape._border_color = color;
            list.add_rounded_rect(shape);
        }
    }
}

} // namespace tw
