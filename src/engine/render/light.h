#pragma once

#include "engine/color.h"
#include "engine/scene/component.h"

namespace tw {

/// Lights the meshes whose shaders ask for it. The first directional light and the first four point lights in the
/// tree count, and ambient lights add up. A scene without a directional or an ambient light gets a soft white one.
class Light final : public Component {
public:
    /// A directional light shines along its node's +z.
    enum class Kind { directional, point, ambient };

    explicit Light(Kind kind = Kind::directional, Color color = colors::white, float intensity = 1.0F);

    [[nodiscard]] Kind kind() const { return _kind; }
    [[nodiscard]] Color color() const { return _color; }
    void set_color(Color color);
    [[nodiscard]] float intensity() const { return _intensity; }
    void set_intensity(float intensity);
    /// Where a point light has faded to nothing.
    [[nodiscard]] float range() const { return _range; }
    void set_range(float range);

private:
    Kind _kind;
    Color _color;
    float _intensity;
    float _range = 5.0F;
};

} // namespace tw
