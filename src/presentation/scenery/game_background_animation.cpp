/*
 * Gives each layer of a background its colour, size and place, and sets the scrolling ones moving
 * through values in their materials. A start lays the layers out, shuffles the landscapes, draws
 * one duration and one set of colours, clones a material for each scrolling layer that has a
 * renderer, and then applies the speed. Later speed changes only rewrite those materials. Two
 * speeds are kept: the momentary one now applied, and the last saved one, from which drags are
 * measured.
 */
#include "presentation/scenery/game_background_animation.h"

#include "core/components.h"
#include "core/features/features.h"
#include "core/utilities/tools_colors.h"
#include "core/utilities/tools_order.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "presentation/scenery/view_anchor.h"

#include <cmath>

namespace tw {
namespace {

constexpr float sky_color_h_min = 0.48F;
constexpr float sky_color_h_max = 0.62F;
constexpr float sky_color_s_min = 0.33F;
constexpr float sky_color_s_max = 0.55F;
constexpr float base_color_s_min = 0.1F;
constexpr float base_color_s_max = 0.2F;
constexpr float base_color_v_min = 0.9F;
constexpr float base_color_v_max = 1.0F;
constexpr float layers_difference = 0.1F;
constexpr float sky_background_sub_min = 0.02F;
constexpr float sky_background_sub_max = 0.07F;
constexpr float speed_normalized_momentary_minimum = 0.005F;

Color gradient_color(Random& random, bool is_tone_down) {
    return is_tone_down ? ToolsColors::generate(random, sky_color_h_min, sky_color_h_max, sky_color_s_min,
                                                sky_color_s_max, 1.0F, 1.0F)
                        : ToolsColors::generate(random, 0.45F, 1.0F, 0.55F, 0.65F, 1.0F, 1.0F);
}

// When toned down, the sky is the base colour with less saturation. The base has at least 0.1 and
// at most 0.07 is taken off, so the result stays at 0.03 or more. Otherwise the base is ignored
// and any hue can come.
Color sky_color(Random& random, bool is_tone_down, const ToolsColors::Hsv& base) {
    if (!is_tone_down) {
        return ToolsColors::generate(random, 0.0F, 1.0F, 0.17F, 0.2F, 1.0F, 1.0F);
    }
    const float paler = random.range(sky_background_sub_min, sky_background_sub_max);
    return ToolsColors::from_hsv(base._h, base._s - paler, base._v);
}

// Near layers come out darker than far ones. Toned down, a distance of 0.25 gives a nearness of
// 0.75 and takes 0.075 off the value. Otherwise distance 0 gives saturation 0.25 and value 0.7,
// and distance 1 gives pure white.
Color silhouette_color(bool is_tone_down, const ToolsColors::Hsv& base, float distance) {
    const float nearness = 1.0F - distance;
    return is_tone_down ? ToolsColors::from_hsv(base._h, base._s, base._v - nearness * layers_difference)
                        : ToolsColors::from_hsv(base._h, nearness * 0.25F, distance * 0.3F + 0.7F);
}

// The layer keeps a copy of what the material holds, because a later speed change works out the
// next offset from it.
void set_offset(SimpleAnimatedLayer& layer, float offset) {
    layer._visual_offset = offset;
    layer._layer_sprite_renderer->material()->set_float("_Offset", offset);
}

} // namespace

GameBackgroundAnimation::GameBackgroundAnimation(Components& components, BackgroundDefinition definition)
    : _components(components), _definition(std::move(definition)) {}

void GameBackgroundAnimation::animation_start(float speed_normalized_last, Seconds duration_base_min,
                                              Seconds duration_base_max, bool is_game_background) {
    update_size_and_position_adjustment();
    const bool is_tone_down =
        is_game_background && !_components._features->is_support(Feature::feature_do_not_tone_down_game_background);
    // The shuffle reorders the stored list itself. The node's id goes into the seed so that
    // backgrounds started at the same tick need not share an order.
    if (!_definition._landscape_list.empty()) {
        const auto seed = static_cast<std::int32_t>(node().id() + clock().now()._ticks);
        ToolsOrder::shuffle(random(), _definition._landscape_list, seed);
    }
    // One duration serves all layers, so their speeds differ only by the factor that comes from
    // their distance.
    const Seconds duration{random().range(duration_base_min.count(), duration_base_max.count())};
    const std::vector<Color> colors = generate_colors_for_layers(is_tone_down, layers());

    // Counts across the layers, so that each one that takes a landscape gets the next in the
    // shuffled list.
    std::size_t landscapes_used = 0;
    for (std::size_t index = 0; index < colors.size(); ++index) {
        SimpleAnimatedLayer& layer = _definition._simple_animated_layers[index];
        const bool keeps_its_look = layer._layer_type == LayerType::sky_sun || layer._layer_type == LayerType::sky_moon;
        if (layer._layer_sprite_renderer == nullptr || keeps_its_look) {
            continue;
        }
        layer._layer_sprite_renderer->set_color(colors[index]);
        if (layer.is_scrolling()) {
            start_scrolling(layer, duration, landscapes_used);
        }
    }
    _speed_normalized_last = speed_normalized_last;
    // This has to follow the loop, which sets the durations, factors and materials it uses. The
    // offsets are freshly drawn, so there is no position to preserve.
    animation_speed_update_exact({speed_normalized_last, 0.0F}, false);
    node().set_active(true);
}

void GameBackgroundAnimation::start_scrolling(SimpleAnimatedLayer& layer, Seconds duration,
                                              std::size_t& landscapes_used) {
    // Falls slowly near the viewer and fast far away: distance 0.5 still moves at 0.75 of the full
    // speed, distance 1 stands still.
    layer._visual_adjustment_factor_for_distance = 1.0F - layer._normalized_distance * layer._normalized_distance;
    layer._visual_duration_in_seconds = duration;
    // Offset and speed differ from layer to layer, so each needs a material of its own, and it
    // must be in place before set_offset() writes to it.
    layer._layer_sprite_renderer->set_material(_definition._material_moving->clone());
    set_offset(layer, image_width * random().value());
    if (const auto& landscapes = _definition._landscape_list; layer._visual_is_start_random && !landscapes.empty()) {
        // With three landscapes the fourth layer to ask gets the first one again.
        layer._layer_sprite_renderer->set_sprite(landscapes[landscapes_used++ % landscapes.size()]);
    }
}

void GameBackgroundAnimation::animation_stop() {
    node().set_active(false);
}

Vec2 GameBackgroundAnimation::animation_speed_update(Vec2 normalized_speed_change) {
    if (std::abs(normalized_speed_change.x) <= speed_normalized_momentary_minimum) {
        return {_speed_normalized_momentary, 0.0F};
    }
    return animation_speed_update_exact(normalized_speed_change_to_speed(normalized_speed_change), false);
}

// Only x counts. A layer with factor 0.75 and a duration of 10 seconds gets 0.75 * 20.48 / 10 =
// 1.536 units a second at speed 1.
Vec2 GameBackgroundAnimation::animation_speed_update_exact(Vec2 normalized_speed_exact, bool protect_from_jumps) {
    _speed_normalized_momentary = normalized_speed_exact.x;
    for (SimpleAnimatedLayer& layer : _definition._simple_animated_layers) {
        if (!layer.is_scrolling() || layer._layer_sprite_renderer == nullptr) {
            continue;
        }
        Material& material = *layer._layer_sprite_renderer->material();
        const float speed = layer._visual_adjustment_factor_for_distance * image_width * _speed_normalized_momentary /
                            layer._visual_duration_in_seconds.count();
        if (protect_from_jumps) {
            // The shader multiplies its whole running time by the speed, so a new speed alone
            // would shift the picture at once. The offset takes up the difference: at time 10,
            // going from 2 to 1.5 adds 5. The old speed must be read before it is overwritten
            // below, and fmod keeps the offset within one picture's width.
            const float jump = shader_time(scene()) * (material.get_float("Speed") - speed);
            set_offset(layer, std::fmod(layer._visual_offset + jump, image_width));
        }
        material.set_float("Speed", speed);
        material.set_animated(speed != 0.0F ? PictureChange::ambient : PictureChange::none);
    }
    return {_speed_normalized_momentary, 0.0F};
}

Vec2 GameBackgroundAnimation::normalized_speed_change_to_speed(Vec2 normalized_speed_change) const {
    const float change = normalized_speed_change.x;
    // Slow scenery answers a small drag gently, so that it can be set finely.
    const bool is_fast = std::abs(_speed_normalized_last) > 1.0F;
    // Multiplying by the absolute value squares the drag but keeps its sign. From a saved speed of
    // 0.5 a drag of 0.4 gives 0.54, from 2 it gives 2.2. A saved speed of exactly 1 counts as
    // slow.
    return {_speed_normalized_last + (is_fast ? 0.5F * change : 0.25F * change * std::abs(change)), 0.0F};
}

float GameBackgroundAnimation::get_base_color_h(bool /*is_tone_down*/) const {
    return random().value();
}

std::vector<Color>
GameBackgroundAnimation::generate_colors_for_layers(bool is_tone_down,
                                                    const std::vector<SimpleAnimatedLayer>& layers) const {
    // The same hue is passed as both bounds, so only saturation and value vary in the base colour.
    const float hue = get_base_color_h(is_tone_down);
    const ToolsColors::Hsv base = ToolsColors::to_hsv(ToolsColors::generate(
        random(), hue, hue, base_color_s_min, base_color_s_max, base_color_v_min, base_color_v_max));

    std::vector<Color> layer_colors;
    for (const SimpleAnimatedLayer& layer : layers) {
        const bool is_gradient = layer._layer_type == LayerType::sky_gradient_top;
        layer_colors.push_back(is_gradient ? gradient_color(random(), is_tone_down) : colors::white);
    }
    // This second pass replaces the white of the sky background and the scrolling layers;
    // gradients keep the colour drawn above.
    for (std::size_t index = 0; index < layers.size(); ++index) {
        if (layers[index]._layer_type == LayerType::sky_background) {
            layer_colors[index] = sky_color(random(), is_tone_down, base);
        } else if (layers[index].is_scrolling()) {
            layer_colors[index] = silhouette_color(is_tone_down, base, layers[index]._normalized_distance);
        }
    }
    return layer_colors;
}

void GameBackgroundAnimation::update_size_and_position_adjustment() const {
    constexpr float height = ViewAnchor::height;
    for (const SimpleAnimatedLayer& layer : layers()) {
        layer._layer_game_object->set_local_scale(Vec3{height * layer._scale_factor});
        // The parent's origin is the middle of the view: distance 0 puts a layer at the bottom
        // edge, 0.5 in the middle and 1 at the top. Every layer needs a node here, even one
        // without a renderer.
        layer._layer_game_object->set_local_position({0.0F, height * (layer._normalized_distance - 0.5F), 0.0F});
    }
}

} // namespace tw
