/*
 * Keeps a material's settings and named properties in one `Settings` value, so that cloning and
 * comparing cover all of them at once. The setters raise `_revision`, which lies outside that
 * value, so two materials can be alike at different revisions. Properties sit in a plain list that
 * is searched by name: `find` only reads, while `change` adds what is missing.
 */
#include "engine/render/material.h"

#include "engine/scene/scene.h"

#include <algorithm>

namespace tw {

float shader_time(const Scene& scene) {
    return Seconds{scene.time()}.count();
}

Material::Material(std::shared_ptr<const Shader> shader, Blend blend)
    : _settings{._shader = std::move(shader), ._blend = blend} {}

// The copy starts at revision 0 and shares the shader and the textures, since the settings hold
// pointers to them.
std::shared_ptr<Material> Material::clone() const {
    auto copy = std::make_shared<Material>();
    copy->_settings = _settings;
    return copy;
}

void Material::set_blend(Blend blend) {
    _settings._blend = blend;
    ++_revision;
}

void Material::set_two_sided(bool is_two_sided) {
    _settings._is_two_sided = is_two_sided;
    ++_revision;
}

void Material::set_depth_tested(bool is_depth_tested) {
    _settings._is_depth_tested = is_depth_tested;
    ++_revision;
}

void Material::set_as_opaque_as_picture(bool is_as_opaque_as_picture) {
    _settings._is_as_opaque_as_picture = is_as_opaque_as_picture;
    ++_revision;
}

void Material::set_glow(float glow) {
    _settings._glow = glow;
    ++_revision;
}

// Stays true for a texture that was set to null, because its entry is kept.
bool Material::has(std::string_view name) const {
    return find(name) != nullptr;
}

Vec4 Material::get_vector(std::string_view name) const {
    const Property* property = find(name);
    return property != nullptr ? property->_value : Vec4{0.0F};
}

Color Material::get_color(std::string_view name) const {
    const Vec4 value = get_vector(name);
    return {value.r, value.g, value.b, value.a};
}

std::shared_ptr<Texture> Material::get_texture(std::string_view name) const {
    const Property* property = find(name);
    return property != nullptr ? property->_texture : nullptr;
}

void Material::set_vector(std::string_view name, Vec4 value) {
    change(name)._value = value;
}

void Material::set_texture(std::string_view name, std::shared_ptr<Texture> texture) {
    // The flag is an ordinary property: a texture under "Mask" sets "Mask_IsSet" to 1, and null
    // sets it to 0. One call therefore raises the revision by two.
    set_float(std::string{name} + "_IsSet", texture ? 1.0F : 0.0F);
    change(name)._texture = std::move(texture);
}

void Material::set_animated(PictureChange rate, float until) {
    _settings._animation = rate;
    _settings._animated_until = until;
    ++_revision;
}

PictureChange Material::animation_at(float time) const {
    // One frame more, so that the look in which it ends gets drawn.
    return time <= _settings._animated_until + frame_seconds.count() ? _settings._animation : PictureChange::none;
}

const Material::Property* Material::find(std::string_view name) const {
    const auto found = std::ranges::find(_settings._properties, name, &Property::_name);
    return found != _settings._properties.end() ? &*found : nullptr;
}

// The reference points into the vector, so it is good only until another property is added.
Material::Property& Material::change(std::string_view name) {
    ++_revision;
    const auto found = std::ranges::find(_settings._properties, name, &Property::_name);
    return found != _settings._properties.end() ? *found
                                                : _settings._properties.emplace_back(Property{std::string{name}});
}

} // namespace tw
