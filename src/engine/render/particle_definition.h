#pragma once

#include "engine/clock.h"
#include "engine/color.h"
#include "engine/math.h"

#include <memory>
#include <vector>

namespace tw {

class Assets;
class Data;
class Material;
struct Sprite;

/// Each particle draws its own value between the two.
struct ParticleRange {
    float _min = 0.0F;
    float _max = 0.0F;
};

/// Where particles are born and which way they set out. Every shape spans -1 to 1 before `_shape_scale`.
enum class EmitterShape {
    /// Anywhere in the disc of the xy plane, outwards.
    disc,
    /// On the rim of that disc, outwards.
    ring,
    /// Anywhere in the box, along `_direction`.
    box,
};

/// What a particle system emits and how its particles live. In a data file the keys are these names without the
/// underscore; a range is a number or [min, max], and `sprite` and `material` are names for Assets.
struct ParticleDefinition {
    [[nodiscard]] static ParticleDefinition read(const Data& data, Assets& assets);

    /// Without one a particle is a rounded rectangle of `_roundness` and `_softness`.
    std::shared_ptr<const Sprite> _sprite;
    std::shared_ptr<Material> _material;
    /// 1 is a disc, 0 has sharp corners.
    float _roundness = 1.0F;
    /// 1 fades all the way from the centre.
    float _softness = 0.0F;
    /// Above 0, only an outline of this share of the radius is drawn.
    float _outline = 0.0F;
    int _sort_order = 100;

    /// How long it emits.
    Seconds _duration{1.0F};
    Seconds _delay{0.0F};
    bool _is_looping = false;
    /// Starts as though it had long been running.
    bool _is_prewarmed = false;
    /// Particles at the start of each run, in each second, and for each unit that the node travels.
    int _burst = 0;
    float _rate = 0.0F;
    float _rate_over_distance = 0.0F;
    int _max_particles = 400;
    /// Particles stay behind when the node moves.
    bool _is_in_world_space = false;

    EmitterShape _shape = EmitterShape::disc;
    Vec3 _shape_scale{0.0F};
    Vec3 _shape_position{0.0F};
    Vec3 _direction{0.0F, 1.0F, 0.0F};
    /// Turns each particle's direction about z by up to this many degrees either way.
    float _spread = 0.0F;

    /// In seconds.
    ParticleRange _lifetime{1.0F, 1.0F};
    ParticleRange _speed;
    ParticleRange _size{0.2F, 0.2F};
    /// Height over width.
    float _aspect = 1.0F;
    /// In degrees, and degrees a second.
    ParticleRange _rotation;
    ParticleRange _spin;
    /// Turns a second about its own x axis, as a scrap of paper tumbles.
    ParticleRange _tumble;
    /// Above 0 a particle points along its way, and is longer by the distance it covers in this many seconds.
    float _stretch = 0.0F;
    /// Each particle starts with a mix of two neighbours in this list, or with one of them as it is.
    std::vector<Color> _colors{colors::white};
    bool _mixes_colors = true;

    Vec3 _gravity{0.0F};
    /// How fast speed is lost: it falls to 1/e in 1/drag seconds.
    float _drag = 0.0F;
    /// How far a particle wanders to either side, and how many times a second.
    float _sway = 0.0F;
    float _sway_frequency = 0.5F;
    /// Factors at even steps from birth to death.
    std::vector<float> _size_over_life{1.0F};
    std::vector<float> _alpha_over_life{1.0F, 1.0F, 0.0F};
};

} // namespace tw
