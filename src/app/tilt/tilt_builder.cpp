/*
 * Assembles the cube game out of tilt.json. build_tilt() checks the levels first, then creates the
 * styles, trails, sounds and results, and hands them to GameplayTiltwise in one definition.
 * Levels, the cube and the input plane are given as functions that take a parent node, so they can
 * be built when the gameplay asks for them. Those functions may run long after build_tilt() has
 * returned: the looks are kept alive by a shared pointer, while the context and the styles are
 * held by reference and must outlive the gameplay.
 */
#include "app/tilt/tilt_builder.h"

#include "app/scene_context.h"
#include "app/tilt/tilt_looks.h"
#include "app/tilt/tilt_parts.h"
#include "core/catalogue/game_definition.h"
#include "core/features/features.h"
#include "engine/audio/audio_clip.h"
#include "engine/content.h"
#include "engine/physics/box_collider.h"
#include "engine/render/assets.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/ribbon.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "flavours/tilt_cube/gameplay_tiltwise.h"
#include "flavours/tilt_cube/level_layout.h"
#include "flavours/tilt_cube/path_control.h"
#include "flavours/tilt_cube/paths_controller.h"
#include "flavours/tilt_cube/player_input_catcher.h"
#include "flavours/tilt_cube/sounds_effects.h"

#include <algorithm>

namespace tw {

namespace {

SoundsEffects& build_sounds(SceneContext& context, const Data& list) {
    using Name = SoundsEffects::SoundEffectName;
    std::vector<SoundsEffects::SoundEffectDescription> sounds;
    for (const Data& sound : list.items()) {
        // The name in the file has to be one of these five, so a new sound needs a row here as
        // well as an enumerator.
        sounds.push_back({sound["name"].as_one_of<Name>({{"loot_star", Name::loot_star},
                                                         {"fall_ground", Name::fall_ground},
                                                         {"fall_death", Name::fall_death},
                                                         {"at_target", Name::at_target},
                                                         {"move", Name::move}}),
                          AudioClip::load(context._content.require("sounds/" + sound["file"].as<std::string>())),
                          sound["volume"].as<float>()});
    }
    return context.add_controller<SoundsEffects>("cube_sounds", std::move(sounds));
}

PathsController& build_paths(SceneContext& context, const Data& trail) {
    // Makes a new material at each call. The active and the inactive trail share a shader but not
    // a material, so each keeps its own colour.
    const auto paint = [&](std::string_view key) {
        auto material = std::make_shared<Material>(context._assets.shader("trail"), Blend::alpha);
        material->set_color("ColorBase", trail[key].as<Color>());
        return material;
    };
    // The widths are read now and kept by value, because segments may be made after the data of
    // tilt.json is gone.
    const auto segment = [width = trail["width"].as<float>(),
                          corner_width = trail["corner_width"].as<float>()](Node& parent) -> Node& {
        Node& node = parent.create_child("segment");
        auto& ribbon = node.add<Ribbon>();
        ribbon.set_smooth(false);
        ribbon.set_sort_order(1);
        node.add<PathControl>(ribbon, width, corner_width);
        return node;
    };
    return context._world.create_child("trails").add<PathsController>(PathsDefinition{
        paint("active"), paint("inactive"), segment, trail["offset"].as<Vec3>(), trail["offset_inactive"].as<Vec3>()});
}

/// The plane is always as large as the view, so it carries the sky's haze and clouds too, far behind the level.
Node& build_input_plane(SceneContext& context, Node& camera) {
    constexpr float plane_depth = 1.5F;
    constexpr float sky_depth = 130.0F;
    constexpr int sky_sort_order = -1000;
    Node& plane = camera.create_child("input plane");
    plane.set_local_position({0.0F, 0.0F, plane_depth});
    plane.add<BoxCollider>(Vec3{1.0F, 1.0F, 0.0F}).set_trigger(true);
    plane.add<PlayerInputCatcher>();

    Node& sky = plane.create_child("sky");
    sky.set_local_position({0.0F, 0.0F, sky_depth});
    auto& picture = sky.add<SpriteRenderer>(context._assets.sprite("art/sky.svg"), sky_sort_order);
    // The picture's own size is captured once, before set_size() changes it. Reading it again at
    // each screen change would scale a size that was already scaled.
    const auto cover_view = [&picture, own_size = picture.size()] {
        constexpr float overlap = 1.01F;
        // The sky must cover a plane of one by one that is stretched to the view, without losing
        // its proportions. A picture of 200 by 100 on a screen of 1000 by 1000 gives shares of 0.2
        // and 0.1; divided by the smaller and enlarged by the overlap, the size is 2.02 by 1.01.
        // The lower limit of 1 prevents a division by zero while the screen has no size.
        const Vec2 share = own_size / glm::max(Vec2{picture.scene().screen()._size}, 1.0F);
        picture.set_size(overlap * share / std::min(share.x, share.y));
    };
    // The signal reports later changes, so the first fit is made by hand.
    cover_view();
    context._scene._on_screen_changed.connect(picture, cover_view);
    return plane;
}

// The values are given by position, so their order here has to follow the fields of RenderPreset.
RenderPreset read_preset(const Data& data) {
    return {data["directional"].as<float>(), data["ambient"].as<float>(), data["bloom"].as<float>()};
}

/// A level is built only when it is played, but a mistake in any of them has to stop the start.
void require_readable_levels(const AllLevels& all_levels, const Data& styles) {
    for (const LevelsSequence& sequence : all_levels._levels_sequences) {
        for (const LevelData& level : sequence._levels_data) {
            // Levels without a template are passed over. For the others the layout is read just
            // for this check and then dropped; build_level reads it again when the level is
            // played.
            if (level._level_template && !styles.has(LevelLayout::read(*level._level_template)._style)) {
                throw ContentError(level._source + ": expected a style that tilt.json has");
            }
        }
    }
}

} // namespace

void build_tilt(SceneContext& context) {
    if (!context._components._features->is_support(Feature::build_flavor_tiltwise)) {
        return;
    }
    const Data data = Data::load(context._content.require("tilt.json"));
    // Comes before anything is added to the scene, so a wrong style leaves no half-built game
    // behind.
    require_readable_levels(context._game._all_levels, data["styles"]);
    const auto looks = std::make_shared<const TiltLooks>(data, context._assets);
    auto& styles = context.add_controller<StyleControl>("styles", looks->styles());
    const auto build_level = [looks, &styles](const LevelTemplate& level, Node& parent) -> LevelControl& {
        const LevelLayout layout = LevelLayout::read(level);
        // The index fits because `styles` was made from the list of these same looks. Another
        // list, or another order, would select the wrong group.
        styles.update_group(looks->style_index(layout._style));
        return build_tilt_level(*looks, layout, parent);
    };

    // The initialisers run in the order they are written. The lights are those that are in the
    // world at that moment; one added later would not be in the list.
    TiltwiseDefinition definition{
        ._tilt = {._paths_controller = &build_paths(context, data["trail"]),
                  ._sound_effects = &build_sounds(context, data["sounds"]),
                  ._style_control = &styles},
        ._level_builder = build_level,
        ._cube_template = [&context, looks](Node& parent) -> Node& { return build_cube(context, *looks, parent); },
        ._player_input_catcher_template = [&context](Node& camera) -> Node& {
            return build_input_plane(context, camera);
        },
        ._level_alignment_from_top = data["alignment_from_top"].as<float>(),
        ._lights = context._world.get_all_in_children<Light>(),
        ._render_pipeline_easy = read_preset(data["presets"]["easy"]),
        ._render_pipeline_hard = read_preset(data["presets"]["hard"]),
        ._level_result_manager = &build_tilt_results(context)};
    auto& gameplay = context.add_controller<GameplayTiltwise>("tilt", std::move(definition));
    // The tutorial needs the finished gameplay, so it is attached afterwards and cannot be part of
    // the definition.
    gameplay._scenarios = {{"tutorial", &build_tilt_tutorial(context, gameplay)}};
    context._components._flavor_gameplay_control = &gameplay;
}

} // namespace tw
