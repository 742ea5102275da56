#pragma once

#include "core/features/game_mode.h"
#include "engine/signal.h"
#include "services/ads/ads_loading_status.h"
#include "ui/windows/ui_window.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Button;
class ScrollGrid;
class Text;
struct ChapterInfosForGameMode;

/// The level lists: one game mode's levels, a chapter at a time where it has chapters, and the grid of its chapters.
/// Every level is open.
class UIControlLevels final : public UIWindow {
public:
    static constexpr std::string_view _title_levels = "LEVELS";
    static constexpr std::string_view _title_chapters = "CHAPTERS";

    using UIWindow::UIWindow;

    /// Shows the mode at the chapter of its next level. Unless forced, the mode that shows already stays as it is.
    void init_levels_content(bool is_force_update, GameMode game_mode);
    void chapters_select(int chapter_selected);
    void chapters_show_all();

    void button_levels_game_mode_change(int game_mode);
    void button_levels_back();
    void button_level_change(GameMode game_mode, int level_id);
    void pressed_button_chapter_back();
    void pressed_button_chapter_next();
    /// Goes to and fro between the chapters and the levels.
    void pressed_button_chapter_change();
    void callback_from_init_levels_content(const AdsLoadingStatus& status);

    /// One tab for each mode, whose themed element carries the mode's colour.
    std::vector<Button*> _buttons_for_game_modes;
    /// Its cells carry an ItemElementInPool, or an ItemElementInPoolWithStars in a game with stars.
    ScrollGrid* _ui_levels_pooled_grid_controller = nullptr;
    /// Its cells carry an ItemElementPoolChapter.
    ScrollGrid* _ui_chapters_pooled_grid_controller = nullptr;
    Button* _ui_button_chapter_back = nullptr;
    Button* _ui_button_chapter_next = nullptr;
    Text* _ui_text_chapter = nullptr;
    Node* _ui_chapters_navigation_panel = nullptr;
    Text* _ui_window_top_title = nullptr;
    /// Names that the main menu also gives the first mode's levels, such as board sizes; empty for plain numbers.
    std::vector<std::string> _first_mode_level_labels;
    /// Tells the tabs which of them is in front.
    Signal<GameMode> _on_game_mode_shown;

private:
    struct LevelRange {
        int _first = 0;
        int _count = 0;
    };

    void show_grid(bool is_chapters);
    void levels_content_populate_pooled(int chapter_offset, bool is_chapter_changed);
    [[nodiscard]] LevelRange turn_to_chapter(int chapter_offset, bool is_chapter_changed);
    void fill_level_cell(Node& cell, int level_id);
    void chapters_content_populate_pooled();
    [[nodiscard]] const ChapterInfosForGameMode& chapters() const;
    [[nodiscard]] int next_level_to_play() const;

    int _last_chapter_index = 0;
    GameMode _current_game_mode = GameMode::GAME_MODE_FIRST;
    bool _is_showing_chapters = false;
};

} // namespace tw
