/*
 * Turns an entry of a data file into a `ParticleDefinition`. `read` begins with a definition full
 * of defaults and passes it through three readers in turn, for the look, the emission and the
 * particles' life. A key that is absent leaves the default in place. The overloads of `read_field`
 * choose the parsing by the type of the field.
 */
#include "engine/render/particle_definition.h"

#include "engine/data.h"
#include "engine/render/assets.h"

namespace tw {
namespace {

template <class T>
void read_field(const Data& data, std::string_view key, T& field) {
    field = data.get(key, field);
}

void read_field(const Data& data, std::string_view key, ParticleRange& field) {
    if (data.has(key)) {
        const Data value = data[key];
        // A single number fills both ends: 3 becomes a range from 3 to 3, while [1, 3] gives the
        // minimum 1 and the maximum 3.
        const Vec2 range = value.is_list() ? value.as<Vec2>() : Vec2{value.as<float>()};
        field = {range.x, range.y};
    }
}

// More specialised than the first template, so the compiler picks it for the colours and the
// curves.
template <class T>
void read_field(const Data& data, std::string_view key, std::vector<T>& field) {
    if (data.has(key)) {
        field = data[key].as_list<T>();
        // The particle system's `sample` counts from `size() - 1`, which wraps around to a huge
        // number for an empty list, so none may get through.
        if (field.empty()) {
            data[key].fail("a list that is not empty");
        }
    }
}

// Assets are looked up only for names that are given. Otherwise the pointers stay null, and
// without a sprite the particles are drawn as rounded rectangles.
void read_look(const Data& data, Assets& assets, ParticleDefinition& definition) {
    if (data.has("sprite")) {
        definition._sprite = assets.sprite(data["sprite"].as<std::string>());
    }
    if (data.has("material")) {
        definition._material = assets.material(data["material"].as<std::string>());
    }
    read_field(data, "roundness", definition._roundness);
    read_field(data, "softness", definition._softness);
    read_field(data, "outline", definition._outline);
    read_field(data, "sort_order", definition._sort_order);
}

void read_emission(const Data& data, ParticleDefinition& definition) {
    read_field(data, "duration", definition._duration);
    read_field(data, "delay", definition._delay);
    read_field(data, "is_looping", definition._is_looping);
    read_field(data, "is_prewarmed", definition._is_prewarmed);
    read_field(data, "burst", definition._burst);
    read_field(data, "rate", definition._rate);
    read_field(data, "rate_over_distance", definition._rate_over_distance);
    read_field(data, "max_particles", definition._max_particles);
    read_field(data, "is_in_world_space", definition._is_in_world_space);
    // Without the key the shape stays a disc. Since `_shape_scale` defaults to zero, a shape that
    // is named without a scale still emits from a single point.
    if (data.has("shape")) {
        definition._shape = data["shape"].as_one_of<EmitterShape>(
            {{"disc", EmitterShape::disc}, {"ring", EmitterShape::ring}, {"box", EmitterShape::box}});
    }
    read_field(data, "shape_scale", definition._shape_scale);
    read_field(data, "shape_position", definition._shape_position);
    read_field(data, "direction", definition._direction);
    read_field(data, "spread", definition._spread);
}

void read_life(const Data& data, ParticleDefinition& definition) {
    read_field(data, "lifetime", definition._lifetime);
    read_field(data, "speed", definition._speed);
    read_field(data, "size", definition._size);
    read_field(data, "aspect", definition._aspect);
    read_field(data, "rotation", definition._rotation);
    read_field(data, "spin", definition._spin);
    read_field(data, "tumble", definition._tumble);
    read_field(data, "stretch", definition._stretch);
    read_field(data, "colors", definition._colors);
    read_field(data, "mixes_colors", definition._mixes_colors);
    read_field(data, "gravity", definition._gravity);
    read_field(data, "drag", definition._drag);
    read_field(data, "sway", definition._sway);
    read_field(data, "sway_frequency", definition._sway_frequency);
    // The values are spread evenly over the lifetime: [1, 1, 0] stays at 1 for the first half and
    // then falls to 0, passing 0.5 at three quarters.
    read_field(data, "size_over_life", definition._size_over_life);
    read_field(data, "alpha_over_life", definition._alpha_over_life);
}

} // namespace

ParticleDefinition ParticleDefinition::read(const Data& data, Assets& assets) {
    ParticleDefinition definition;
    read_look(data, assets, definition);
    read_emission(data, definition);
    read_life(data, definition);
    return definition;
}

} // namespace tw
