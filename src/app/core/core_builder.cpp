/*
 * Creates the controllers behind the game's flow: analytics, levels, the gameplay manager and
 * saving. Each is entered in Components, through which the controllers reach one another. The save
 * controller instead receives its defaults and a callback for level counts. The features and the
 * UI customization manager must already be in Components, because the default theme is worked out
 * from them.
 */
#include "app/core/core_builder.h"

#include "app/scene_context.h"
#include "core/catalogue/game_definition.h"
#include "core/flow/gameplay_manager.h"
#include "core/levels/levels_manager.h"
#include "core/save/controller/persistent_data_controller.h"
#include "platform/application.h"
#include "presentation/appearance/theme_defaults.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/local_sinks.h"
#include "ui/theming/ui_customization_manager.h"

namespace tw {

namespace {

// This is 262144 bytes, handed to the file sink as its limit.
constexpr std::uintmax_t analytics_size_cap = std::uintmax_t{256} * 1024;

// Both sinks are moved into the manager, which then owns them. The file lies in the application's
// data folder, the same folder that build_core() gives to the gameplay manager.
void build_analytics(SceneContext& context) {
    auto& analytics = context.add_controller<AnalyticsManager>("analytics");
    const std::filesystem::path file = context._application.info()._data_folder / "analytics.jsonl";
    analytics.add_sink(std::make_unique<AnalyticsFileSink>(file, analytics_size_cap));
    analytics.add_sink(std::make_unique<AnalyticsLogSink>());
    context._components._analytics_manager = &analytics;
}

// Levels get a node of their own below the world as their parent, apart from what the other
// builders create there.
void build_levels_manager(SceneContext& context) {
    const LevelsManagerDefinition definition{
        ._all_levels = context._game._all_levels,
        ._chapter_infos_for_game_modes = context._game._chapter_infos_for_game_modes,
        ._level_parent_transform = context._world.create_child("level"),
        ._unique_seed_for_flavor = context._game._unique_seed_for_flavor,
    };
    context._components._levels_manager =
        &context.add_controller<LevelsManager>("levels_manager", context._components, definition);
}

ThemeData get_default_theme_data(const Components& components) {
    // The crossword feature changes just one default, the texture of immovable tiles; the other
    // values are the same for every game.
    const bool is_crossword = components._features->is_support(Feature::feature_pellamy);
    return {
        ._tiles_shape = theme_defaults::tile_shape,
        ._tiles_color = theme_defaults::tile_color,
        ._dice_shape = theme_defaults::dice_shape,
        ._dice_dots_color = theme_defaults::dice_dots_color,
        ._text_color = theme_defaults::text_color,
        ._font = theme_defaults::font,
        ._group_style = theme_defaults::group_style,
        ._surface = theme_defaults::surface,
        ._ui = components._ui_customization_manager->theme_ui_default_index_in_list(),
        ._immovable_texture = theme_defaults::immovable_texture(is_crossword),
    };
}

// The callback looks up the levels manager each time it is called, so it follows whatever
// Components holds then. It captures Components by reference, which must therefore outlive the
// save controller.
void build_save_controller(SceneContext& context) {
    Components& components = context._components;
    SaveDefaults defaults{
        ._default_difficulty = context._game._default_difficulty,
        ._default_theme = get_default_theme_data(components),
        ._level_get_amount =
            [&components](GameMode mode) { return components._levels_manager->level_get_amount(mode); },
    };
    components._persistent_data_controller =
        &context.add_controller<PersistentDataController>("save_controller", std::move(defaults));
}

} // namespace

// The save controller comes after the levels manager and the gameplay manager, so both are in
// Components by the time it is created.
void build_core(SceneContext& context) {
    build_analytics(context);
    build_levels_manager(context);
    context._components._gameplay_manager = &context.add_controller<GameplayManager>(
        "gameplay_manager", context._components, context._application.info()._data_folder);
    build_save_controller(context);
}

} // namespace tw
