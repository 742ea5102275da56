/*
 * Draws an option for a slot and places it on the slot's canvas image or scene renderer. The
 * shuffle methods first take the size adjustment from the camera, since scene pictures are scaled
 * by it, and then choose for their slots in turn. A choice seeds the generator, draws the option
 * and then draws the position offsets from the same sequence, so a fixed seed repeats the offsets
 * too. The two band shapes are shared by the scene pictures.
 */
#include "presentation/scenery/shuffler.h"

#include "core/components.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"

namespace tw {
namespace {

constexpr float size_per_camera_size = 0.0857339F;
constexpr float size_at_no_camera_size = 0.313F;

// Ranges are searched in order, so the first of two that overlap wins. A negative key becomes huge
// in the cast and finds nothing.
const SeedMemory* find_seed_memory(const GraphicToOptions& slot, int block_key, int unique_index) {
    if (static_cast<std::size_t>(block_key) >= slot._master_seeds.size()) {
        return nullptr;
    }
    for (const SeedMemory& memory : slot._master_seeds[static_cast<std::size_t>(block_key)]) {
        if (memory._index_min <= unique_index && unique_index <= memory._index_max) {
            return &memory;
        }
    }
    return nullptr;
}

} // namespace

void Shuffler::shuffle_win_animation() {
    adjust_size_according_to_camera_size();
    graphic_to_options_choose(_graphic_to_options_win_character);
}

void Shuffler::shuffle_before_ads() {
    adjust_size_according_to_camera_size();
    graphic_to_options_choose(_graphic_to_options_commercial_background);
    graphic_to_options_choose(_graphic_to_options_commercial_character);
}

void Shuffler::shuffle_fail() {
    adjust_size_according_to_camera_size();
    graphic_to_options_fail_background_show(true);
    graphic_to_options_choose(_graphic_to_options_fail_background);
    graphic_to_options_choose(_graphic_to_options_fail_character);
}

void Shuffler::shuffle_help() {
    adjust_size_according_to_camera_size();
    graphic_to_options_choose(_graphic_to_options_help_background);
    graphic_to_options_choose(_graphic_to_options_help_character);
    graphic_to_options_choose(_graphic_to_options_help_text_bubble);
}

void Shuffler::shuffle_game_background_change(GameMode mode, int level) {
    adjust_size_according_to_camera_size();
    // Choosing a picture leaves the node's active state alone, so it has to be switched on here.
    graphic_to_options_game_background_show(true);
    // The mode selects the seed block and the level the range within it, so each mode can fix its
    // own pictures.
    graphic_to_options_choose(_graphic_to_options_game_background, static_cast<int>(mode), level);
}

void Shuffler::graphic_to_options_fail_background_show(bool is_show) const {
    show_scene_picture(_graphic_to_options_fail_background, is_show);
}

void Shuffler::graphic_to_options_game_background_show(bool is_show) const {
    show_scene_picture(_graphic_to_options_game_background, is_show);
}

void Shuffler::adjust_size_according_to_camera_size() {
    // An orthographic size of 8 gives 8 * 0.0857339 + 0.313, about 0.999.
    _size_adjustment = _components._main_camera->orthographic_size() * size_per_camera_size + size_at_no_camera_size;
}

void Shuffler::graphic_to_options_choose(GraphicToOptions& slot, int block_key, int unique_index) {
    if (slot._options.empty()) {
        return;
    }
    slot._last_chosen_option = draw_option(slot, block_key, unique_index);
    // Seed memories must name options that exist, as at() throws for an index beyond the list.
    const SpriteAndTransform& option = slot._options.at(static_cast<std::size_t>(slot._last_chosen_option));
    if (slot._graphic_image != nullptr) {
        show_on_canvas(*slot._graphic_image, option);
    } else if (slot._graphic_sprite_renderer != nullptr) {
        show_in_scene(*slot._graphic_sprite_renderer, option);
    }
}

int Shuffler::draw_option(const GraphicToOptions& slot, int block_key, int unique_index) const {
    if (const SeedMemory* memory = find_seed_memory(slot, block_key, unique_index)) {
        // Added in 64 bits and then narrowed, so a large index and seed wrap round instead of
        // overflowing.
        random().reseed(static_cast<std::int32_t>(std::int64_t{unique_index} + memory->_seed));
        // The upper end of an integer range is excluded, hence the + 1: options 2 to 4 are drawn
        // by range(2, 5).
        return random().range(memory->_options_min, memory->_options_max + 1);
    }
    // The seed is the millisecond within the current second, 0 to 999.
    random().reseed(static_cast<std::int32_t>(Duration{clock().now()._ticks} % 1s / 1ms));
    return random().range(0, static_cast<int>(slot._options.size()));
}

void Shuffler::show_on_canvas(Image& image, const SpriteAndTransform& option) const {
    image.set_sprite(option._sprite);
    image.node().set_local_scale(option._scale);
    image.node().set_local_euler({0.0F, 0.0F, option._angle});
    image.rect().set_anchored_position(Vec2{generate_scrollable_position(option._position, option._scrollable, false)});
}

void Shuffler::show_in_scene(SpriteRenderer& renderer, const SpriteAndTransform& option) const {
    renderer.set_sprite(option._sprite);
    renderer.node().set_local_scale(option._scale * _size_adjustment);
    renderer.node().set_local_euler({0.0F, 0.0F, option._angle});
    renderer.node().set_local_position(generate_scrollable_position(option._position, option._scrollable, true));
    show_extension(option._extension_color);
}

void Shuffler::show_scene_picture(const GraphicToOptions& slot, bool is_show) const {
    if (slot._graphic_sprite_renderer == nullptr) {
        return;
    }
    // The band belongs to whichever picture is showing, and must not outstay it.
    if (!is_show && slot._graphic_sprite_renderer->node().is_active()) {
        show_extension(std::nullopt);
    }
    // Switched only after the check above, which needs the earlier state: hiding a picture that is
    // already hidden must leave another's band alone.
    slot._graphic_sprite_renderer->node().set_active(is_show);
}

void Shuffler::show_extension(const std::optional<Color>& color) const {
    for (ShapeRenderer* part : {_extension_down_transition, _extension_down_background}) {
        if (part != nullptr) {
            // Without a colour the part keeps the one it has and is just switched off.
            part->set_color(color.value_or(part->color()));
            part->set_enabled(color.has_value());
        }
    }
}

Vec3 Shuffler::generate_scrollable_position(Vec3 basic_position, const ScrollableVector3& scrollable_position,
                                            bool is_adjust_for_size) const {
    if (!scrollable_position._is_scrollable) {
        return basic_position;
    }
    const float x = generate_scrollable_coordinate(scrollable_position._x);
    const float y = generate_scrollable_coordinate(scrollable_position._y);
    const float z = generate_scrollable_coordinate(scrollable_position._z);
    // A fixed position returns unscaled above. A scrollable one is scaled by the square of the
    // adjustment: at 2, a sum of (1, 0, 0) becomes (4, 0, 0).
    return (basic_position + Vec3{x, y, z}) * (is_adjust_for_size ? _size_adjustment * _size_adjustment : 1.0F);
}

float Shuffler::generate_scrollable_coordinate(const ScrollableCoordinate& coordinate) const {
    // A fixed axis draws nothing, so changing its flag shifts the numbers that later axes get from
    // the same seed.
    return coordinate._is_scrollable ? random().range(coordinate._min, coordinate._max) : 0.0F;
}

} // namespace tw
