#pragma once

#include "engine/color.h"
#include "engine/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace tw {

class Material;
class SpriteRenderer;
struct Components;
struct Sprite;

enum class LayerType { sky_background, sky_gradient_top, sky_stars, sky_sun, sky_moon, landscape };

struct SimpleAnimatedLayer {
    LayerType _layer_type = LayerType::landscape;
    Node* _layer_game_object = nullptr;
    /// May be null.
    SpriteRenderer* _layer_sprite_renderer = nullptr;
    /// Both the height on the screen and the depth, from 0 (low and near) to 1: what is far hardly moves.
    float _normalized_distance = 0.0F;
    /// The layer's scale for each unit of the screen's height.
    float _scale_factor = 1.0F;
    /// Takes one of the background's landscapes at each start, in place of a picture of its own.
    bool _visual_is_start_random = false;

    float _visual_offset = 0.0F;
    float _visual_adjustment_factor_for_distance = 1.0F;
    /// For one picture's width at speed 1.
    Seconds _visual_duration_in_seconds{1.0F};

    [[nodiscard]] bool is_scrolling() const {
        return _layer_type == LayerType::sky_stars || _layer_type == LayerType::landscape;
    }
};

struct BackgroundDefinition {
    std::vector<SimpleAnimatedLayer> _simple_animated_layers;
    /// Copied for each scrolling layer.
    std::shared_ptr<const Material> _material_moving;
    std::vector<std::shared_ptr<const Sprite>> _landscape_list;
};

/// One layered landscape below a ViewAnchor, with new colours each time it starts. The shader does the scrolling
/// from its own clock, so no code runs for it from frame to frame.
class GameBackgroundAnimation final : public Component {
public:
    /// The width of a scrolling picture, in the units of the shader's offset and speed.
    static constexpr float image_width = 20.48F;

    GameBackgroundAnimation(Components& components, BackgroundDefinition definition);

    /// `is_game_background` tones the colours down, so that a board stands out.
    void animation_start(float speed_normalized_last, Seconds duration_base_min, Seconds duration_base_max,
                         bool is_game_background);
    void animation_stop();

    /// Applies a drag, measured from the speed that was last saved, and answers the speed. A drag too small to count
    /// changes nothing.
    Vec2 animation_speed_update(Vec2 normalized_speed_change);
    Vec2 animation_speed_update_exact(Vec2 normalized_speed_exact, bool protect_from_jumps);
    void animation_speed_save_current() { _speed_normalized_last = _speed_normalized_momentary; }
    [[nodiscard]] Vec2 normalized_speed_change_to_speed(Vec2 normalized_speed_change) const;

    /// Draws the hue that the layers share. Toning down leaves all hues open.
    [[nodiscard]] float get_base_color_h(bool is_tone_down) const;
    /// One colour for each layer.
    [[nodiscard]] std::vector<Color> generate_colors_for_layers(bool is_tone_down,
                                                                const std::vector<SimpleAnimatedLayer>& layers) const;
    void update_size_and_position_adjustment() const;
    [[nodiscard]] const std::vector<SimpleAnimatedLayer>& layers() const { return _definition._simple_animated_layers; }

private:
    void start_scrolling(SimpleAnimatedLayer& layer, Seconds duration, std::size_t& landscapes_used);

    Components& _components;
    BackgroundDefinition _definition;
    float _speed_normalized_last = 1.0F;
    float _speed_normalized_momentary = 1.0F;
};

} // namespace tw
