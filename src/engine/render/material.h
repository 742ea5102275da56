#pragma once

#include "engine/color.h"
#include "engine/handle.h"
#include "engine/math.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Scene;
class Shader;
class Texture;
enum class PictureChange;

/// How a material's colour meets what is already drawn. Only `opaque` hides what lies behind it from later drawing.
enum class Blend { opaque, alpha, additive };

/// The shader clock in seconds: what shaders read as `_Time.y`.
[[nodiscard]] float shader_time(const Scene& scene);

/// A shader with values for its named properties. Shared by identity as `std::shared_ptr<Material>`: a change
/// shows on everything that wears it. Things whose materials are alike are drawn together.
class Material final : public Object {
public:
    /// Without a shader it draws sprites, glyphs and shapes as they are, and meshes unlit in their vertex colours.
    explicit Material(std::shared_ptr<const Shader> shader = nullptr, Blend blend = Blend::opaque);

    [[nodiscard]] std::shared_ptr<Material> clone() const;

    /// Whether the two have the same settings and values.
    [[nodiscard]] bool is_like(const Material& other) const { return _settings == other._settings; }

    [[nodiscard]] const std::shared_ptr<const Shader>& shader() const { return _settings._shader; }
    [[nodiscard]] Blend blend() const { return _settings._blend; }
    void set_blend(Blend blend);
    /// Whether a mesh's back faces show. Flat things always show both sides.
    [[nodiscard]] bool is_two_sided() const { return _settings._is_two_sided; }
    void set_two_sided(bool is_two_sided);
    /// Switched off, it is drawn over opaque things even where it lies behind them.
    [[nodiscard]] bool is_depth_tested() const { return _settings._is_depth_tested; }
    void set_depth_tested(bool is_depth_tested);
    /// Whether a flat thing that wears it covers what lies behind wherever its picture is opaque, as it does when
    /// the shader keeps the picture's alpha. Such parts can spare what is drawn before them.
    [[nodiscard]] bool is_as_opaque_as_picture() const { return _settings._is_as_opaque_as_picture; }
    void set_as_opaque_as_picture(bool is_as_opaque_as_picture);
    /// How much of its colour blooms, from 0 to 1.
    [[nodiscard]] float glow() const { return _settings._glow; }
    void set_glow(float glow);

    [[nodiscard]] bool has(std::string_view name) const;
    /// A property that was never set reads as zeros.
    [[nodiscard]] float get_float(std::string_view name) const { return get_vector(name).x; }
    [[nodiscard]] Vec4 get_vector(std::string_view name) const;
    [[nodiscard]] Color get_color(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<Texture> get_texture(std::string_view name) const;
    void set_float(std::string_view name, float value) { set_vector(name, Vec4{value, 0.0F, 0.0F, 0.0F}); }
    void set_vector(std::string_view name, Vec2 value) { set_vector(name, Vec4{value, 0.0F, 0.0F}); }
    void set_vector(std::string_view name, Vec4 value);
    void set_color(std::string_view name, Color color) { set_vector(name, Vec4{color.r, color.g, color.b, color.a}); }
    /// Null is allowed. A material's textures repeat. A shader that declares `uniform float <name>_IsSet` reads 1
    /// there while the property holds a texture.
    void set_texture(std::string_view name, std::shared_ptr<Texture> texture);

    /// Declares that its look moves with the shader clock up to that shader time, so that the picture keeps being
    /// drawn at that rate for as long as something visible wears it. PictureChange::none ends this.
    void set_animated(PictureChange rate, float until = std::numeric_limits<float>::infinity());
    [[nodiscard]] PictureChange animation_at(float time) const;
    /// Grows with every change.
    [[nodiscard]] std::uint64_t revision() const { return _revision; }

private:
    struct Property {
        std::string _name;
        Vec4 _value{0.0F};
        std::shared_ptr<Texture> _texture;

        bool operator==(const Property&) const = default;
    };

    /// All that a clone takes over.
    struct Settings {
        std::shared_ptr<const Shader> _shader;
        Blend _blend = Blend::opaque;
        bool _is_two_sided = false;
        bool _is_depth_tested = true;
        bool _is_as_opaque_as_picture = false;
        float _glow = 0.0F;
        PictureChange _animation{};
        float _animated_until = 0.0F;
        std::vector<Property> _properties;

        bool operator==(const Settings&) const = default;
    };

    [[nodiscard]] const Property* find(std::string_view name) const;
    Property& change(std::string_view name);

    Settings _settings;
    std::uint64_t _revision = 0;
};

} // namespace tw
