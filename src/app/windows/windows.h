#pragma once

#include <string>

namespace tw {

struct LevelData;
struct SceneContext;

/// Builds the interface themes, the window manager and the windows that every game has. Builders that add windows,
/// panels or pop-ups of their own come after it: see Kit and Slot.
void build_windows(SceneContext& context);

// Its steps. Each tells the window manager and the registry of what it has built.
void build_main_window(SceneContext& context);
void build_levels_window(SceneContext& context);
void build_game_window(SceneContext& context);
void build_settings_window(SceneContext& context);
void build_achievements_window(SceneContext& context);
void build_failure_window(SceneContext& context);
void build_before_ads_window(SceneContext& context);
void build_help_page(SceneContext& context);

/// What the main menu calls a level of a game that offers a button for each board size: its columns by its rows.
[[nodiscard]] std::string board_size_label(const LevelData& level);

/// Whether the game has something to earn.
[[nodiscard]] bool has_achievements(const SceneContext& context);

} // namespace tw
