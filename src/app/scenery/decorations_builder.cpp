/*
 * Reads the decorative pictures of the scene from decorations.json into a Shuffler, which hangs on
 * a node under the camera. Each named slot holds its options, optional sounds and optional seed
 * memories, which tie a range of levels and a seed to a range of options. Two slots also get a
 * renderer of their own here, and two bands are prepared for the lower part of the screen. The
 * data of a slot has to be assigned before its renderer, since the assignment replaces the whole
 * slot.
 */
#include "app/scene_context.h"
#include "app/scenery/scenery_builder.h"
#include "engine/data.h"
#include "engine/render/assets.h"
#include "engine/render/camera.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/scenery/shuffler.h"
#include "presentation/scenery/view_anchor.h"

namespace tw {
namespace {

// Two bands stacked from the bottom edge therefore cover the lower 0.6 of the view's height.
constexpr float band_height = 0.3F * ViewAnchor::height;

// Serves both a slot and a single option, as either may carry sounds. Without a "sounds" entry the
// collection is empty.
SoundEffectsCollection read_sounds(const Data& owner) {
    SoundEffectsCollection sounds;
    for (const Data& name : owner.has("sounds") ? owner["sounds"].items() : std::vector<Data>{}) {
        sounds._sound_effects.push_back(read_sound_effect_name(name));
    }
    return sounds;
}

// An axis scrolls if the file names it. An axis left out is switched off and gets the range 0 to
// 0.
ScrollableCoordinate read_scroll(const Data& scroll, std::string_view axis) {
    const Vec2 range = scroll.get(axis, Vec2{0.0F});
    return {scroll.has(axis), range.x, range.y};
}

// The picture has no default here, while position, angle and scale fall back to 0, 0 and 1. The
// file gives a flat position, so z is 0, and its one scale applies to all three axes.
SpriteAndTransform read_option(const Data& data, Assets& assets) {
    SpriteAndTransform option{._sprite = assets.sprite(data["picture"].as<std::string>()),
                              ._position = {data.get("position", Vec2{0.0F}), 0.0F},
                              ._angle = data.get("angle", 0.0F),
                              ._scale = Vec3{data.get("scale", 1.0F)},
                              ._effects_collection = read_sounds(data)};
    if (data.has("scroll")) {
        const Data scroll = data["scroll"];
        option._scrollable = {true, read_scroll(scroll, "x"), read_scroll(scroll, "y"), read_scroll(scroll, "z")};
    }
    // Without the entry the option keeps the colour that SpriteAndTransform starts with.
    if (data.has("extension_color")) {
        option._extension_color = data["extension_color"].as<Color>();
    }
    return option;
}

SeedMemory read_seed_memory(const Data& data, std::size_t option_count) {
    const auto indexes = data["levels"].as<IVec2>();
    const auto options = data["options"].as<IVec2>();
    // Both ends are inclusive indexes into the slot's options. With 5 options, 0 to 4 passes,
    // while 2 to 5 fails because 5 is not below the count. The cast is reached only after x >= 0
    // and x <= y have held, so y cannot be negative there.
    if (options.x < 0 || options.x > options.y || static_cast<std::size_t>(options.y) >= option_count) {
        data["options"].fail("the first and the last of some of the options");
    }
    return {indexes.x, indexes.y, data["seed"].as<int>(), options.x, options.y};
}

GraphicToOptions read_slot(const Data& slots, std::string_view name, Assets& assets) {
    // A slot that the file leaves out is no error: it comes back without options, sounds or seeds.
    if (!slots.has(name)) {
        return {};
    }
    const Data data = slots[name];
    GraphicToOptions slot{._effects_collection = read_sounds(data)};
    for (const Data& option : data["options"].items()) {
        slot._options.push_back(read_option(option, assets));
    }
    // The seeds are a list of blocks, each a list of memories. They are read after the options
    // because each memory is checked against the final number of options.
    for (const Data& block : data.has("seeds") ? data["seeds"].items() : std::vector<Data>{}) {
        SeedMemoryBlock& memories = slot._master_seeds.emplace_back();
        for (const Data& memory : block.items()) {
            memories.push_back(read_seed_memory(memory, slot._options.size()));
        }
    }
    return slot;
}

SpriteRenderer* add_scene_picture(Node& view, std::string name) {
    return &view.create_child(std::move(name), false).add<SpriteRenderer>(nullptr, sort_orders::decorative_picture);
}

/// The bands are counted from the bottom of the screen.
ShapeRenderer* add_band(Node& view, float index, Color top) {
    // Height is measured from the middle of the view, whose bottom is at -0.5 of its height. Band
    // 0 spans -0.5 to -0.2 and band 1 spans -0.2 to 0.1. The width is twice the view's height,
    // centred, which leaves room for wide screens.
    const Vec2 corner{-ViewAnchor::height, index * band_height - 0.5F * ViewAnchor::height};
    const RoundedRect shape{
        ._rect = {corner, {2.0F * ViewAnchor::height, band_height}}, ._color = top, ._bottom_color = colors::white};
    auto& band = view.create_child("extension").add<ShapeRenderer>(shape, sort_orders::decorative_picture);
    // The band starts switched off; the shuffler gets the pointer through which it can be shown.
    band.set_enabled(false);
    return &band;
}

} // namespace

void build_decorations(SceneContext& context) {
    const Data data = Data::load(context._content.require("decorations.json"));
    const auto slot = [&](std::string_view name) { return read_slot(data, name, context._assets); };
    const Camera& camera = *context._components._main_camera;
    // As a child of the camera's node, the pictures and bands move along with the camera.
    Node& view = camera.node().create_child("decorations");
    view.add<ViewAnchor>(camera);

    auto& shuffler = view.add<Shuffler>(context._components);
    context._components._shuffler = &shuffler;
    shuffler._graphic_to_options_help_background = slot("help_background");
    shuffler._graphic_to_options_help_character = slot("help_character");
    shuffler._graphic_to_options_help_text_bubble = slot("help_text_bubble");
    shuffler._graphic_to_options_win_character = slot("win_character");
    shuffler._graphic_to_options_commercial_background = slot("commercial_background");
    shuffler._graphic_to_options_commercial_character = slot("commercial_character");
    shuffler._graphic_to_options_fail_character = slot("fail_character");
    shuffler._graphic_to_options_fail_background = slot("fail_background");
    shuffler._graphic_to_options_game_background = slot("game_background");

    // These must follow the slot assignments above, which would otherwise overwrite the renderers.
    // Both renderers start without a sprite.
    shuffler._graphic_to_options_fail_background._graphic_sprite_renderer = add_scene_picture(view, "failure");
    shuffler._graphic_to_options_game_background._graphic_sprite_renderer = add_scene_picture(view, "game");
    // The lower band is white throughout. The upper one goes from white at its bottom to clear at
    // its top, so the two join without a seam.
    shuffler._extension_down_background = add_band(view, 0.0F, colors::white);
    shuffler._extension_down_transition = add_band(view, 1.0F, colors::white.with_alpha(0.0F));
}

} // namespace tw
