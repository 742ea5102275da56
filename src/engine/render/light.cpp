/*
 * Stores a light's colour, intensity and range, and marks its node as changed on every write, even
 * one that repeats the old value.
 */
#include "engine/render/light.h"

#include "engine/scene/node.h"

namespace tw {

Light::Light(Kind kind, Color color, float intensity) : _kind(kind), _color(color), _intensity(intensity) {}

void Light::set_color(Color color) {
    _color = color;
    node().mark_changed();
}

void Light::set_intensity(float intensity) {
    _intensity = intensity;
    node().mark_changed();
}

void Light::set_range(float range) {
    _range = range;
    node().mark_changed();
}

} // namespace tw
