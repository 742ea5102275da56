/*
 * Holds the picture slots for the win, advertisement, failure, help and game screens, and the
 * calls that fill them. The shuffle methods go through graphic_to_options_choose slot by slot and
 * share _size_adjustment, while the two show methods switch a scene node without choosing. The
 * slots are public and keep their last choice, which AudioEffects reads to find a fitting sound.
 */
#pragma once

#include "core/features/game_mode.h"
#include "engine/scene/component.h"
#include "presentation/scenery/graphic_to_options.h"

namespace tw {

class ShapeRenderer;
struct Components;

/// Dresses a few screens with a picture chosen from their options. Every choice reseeds the scene's generator.
class Shuffler final : public Component {
public:
    explicit Shuffler(Components& components) : _components(components) {}

    void shuffle_win_animation();
    void shuffle_before_ads();
    void shuffle_fail();
    void shuffle_help();
    void shuffle_game_background_change(GameMode mode, int level);
    // Hiding also switches off the shared band if this slot's node was active, so hide the old
    // scene picture before choosing the next one.
    void graphic_to_options_fail_background_show(bool is_show) const;
    void graphic_to_options_game_background_show(bool is_show) const;

    // Must run again before a scene picture is chosen if the camera's size has changed; the value
    // stays until the next call.
    void adjust_size_according_to_camera_size();
    // With the default arguments, a range in block 0 that includes index 0 still fixes the choice.
    // A slot without options is left as it is.
    void graphic_to_options_choose(GraphicToOptions& slot, int block_key = 0, int unique_index = 0);
    [[nodiscard]] Vec3 generate_scrollable_position(Vec3 basic_position, const ScrollableVector3& scrollable_position,
                                                    bool is_adjust_for_size) const;
    [[nodiscard]] float generate_scrollable_coordinate(const ScrollableCoordinate& coordinate) const;

    GraphicToOptions _graphic_to_options_help_background;
    GraphicToOptions _graphic_to_options_win_character;
    GraphicToOptions _graphic_to_options_help_character;
    GraphicToOptions _graphic_to_options_help_text_bubble;
    GraphicToOptions _graphic_to_options_fail_character;
    GraphicToOptions _graphic_to_options_commercial_background;
    GraphicToOptions _graphic_to_options_commercial_character;
    GraphicToOptions _graphic_to_options_game_background;
    GraphicToOptions _graphic_to_options_fail_background;
    /// The band below a scene picture, and the blend into it. Either may be null.
    ShapeRenderer* _extension_down_transition = nullptr;
    ShapeRenderer* _extension_down_background = nullptr;

private:
    [[nodiscard]] int draw_option(const GraphicToOptions& slot, int block_key, int unique_index) const;
    void show_on_canvas(Image& image, const SpriteAndTransform& option) const;
    void show_in_scene(SpriteRenderer& renderer, const SpriteAndTransform& option) const;
    void show_scene_picture(const GraphicToOptions& slot, bool is_show) const;
    void show_extension(const std::optional<Color>& color) const;

    Components& _components;
    float _size_adjustment = 1.0F;
};

} // namespace tw
