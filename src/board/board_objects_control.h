#pragma once

#include "board/board_data.h"
#include "board/building/tile_template.h"
#include "board/model/tile_state_ptr.h"
#include "core/features/game_mode.h"
#include "engine/color.h"
#include "engine/scene/component.h"
#include "engine/signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tw {

class BoardArrangement;
class BoardBackgroundControl;
class BoardDataForLevel;
class BoardFeedback;
class BoardGestures;
class BoardLocker;
class BoardText;
class Features;
class LookIdentifiers;
class MutationSystem;
class TileFactory;
struct Components;
struct TileLookIdentifier;

/// What the scene builder gives the board.
struct BoardDefinition {
    /// The parent of every tile object; a child of the board's own node.
    Node* _board_transform = nullptr;
    BoardBackgroundControl* _board_background_control = nullptr;
    MutationSystem* _mutation_system = nullptr;
    /// Null in a game that tells no story.
    BoardText* _board_text = nullptr;
    TileTemplate _tile_template;
    /// Where spare height goes: 0 hangs the board under the top bar, 1 stands it on the bottom one.
    float _board_align_vertical_from_top_default = 0.5F;
};

/// Where the built board lies.
struct BoardInfo {
    bool _is_valid = false;
    /// A little below the middle of the bottom edge, under the board holder. The drawer hangs from it.
    Vec3 _under_board_center_position_in_local{0.0F};
};

/// The front door of the board. It owns the current board, builds and removes it for the level flow, and leads
/// everybody else to the part that does the work: the gestures, the mutations and the feedback.
class BoardObjectsControl final : public Component {
public:
    /// Throws ContentError when the game's switches select no way to win.
    BoardObjectsControl(Components& components, BoardDefinition definition);
    ~BoardObjectsControl() override;

    BoardData _board_data;
    /// The tiles that stand outside the grid, the drawer's among them.
    std::vector<TileData> _outside_tiles_list;
    /// Every live tile object, border pieces too. Tiles enter and leave it by themselves.
    std::vector<TileControl*> _tiles_list;
    BoardInfo _board_info;
    /// Made anew for every board. Whoever unlocks in a later frame keeps the table in which it locked.
    std::shared_ptr<BoardLocker> _locker;

    /// The layout for the next board_create(). It must outlive the board.
    void board_change(const BoardDataForLevel& board_data_for_level) { _board_data_initial = &board_data_for_level; }
    void board_create(GameMode game_mode, int level_id, bool is_preview_mode);
    void board_create(const BoardDataForLevel& board_data_for_level, GameMode game_mode, int level_id,
                      bool is_preview_mode);
    /// Harmless when there is no board, and in the middle of any move.
    void board_clean();
    /// Hides the board behind the camera, where it goes on working.
    void board_show(bool is_show);

    void difficulty_change(float difficulty_normalized) { _difficulty_normalized = difficulty_normalized; }
    [[nodiscard]] float difficulty_get() const { return _difficulty_normalized; }
    void unique_seed_for_level_change(std::int32_t seed) { _unique_seed_for_level = seed; }
    void unique_seed_for_flavor_change(std::int32_t seed) { _unique_seed_for_flavor = seed; }
    [[nodiscard]] std::int32_t create_unique_seed_based_on_flavor_and_level() const;

    [[nodiscard]] bool has_board() const { return _board_data._board_logical_state != nullptr; }
    /// Throws between levels.
    [[nodiscard]] BoardLogicalState& board() const;
    /// Whether the latest verification found the board solved.
    [[nodiscard]] bool is_valid_solution() const;
    [[nodiscard]] TileControl* board_data_tile_control_get(IVec2 position) const {
        return _board_data.tile_control_get(position);
    }

    /// Makes the object of a state, at a point under the board holder. It is put into neither the grid nor the
    /// outside list.
    TileControl& create_game_object_for_tile(const std::shared_ptr<TileState>& tile_state, Vec3 local_position);
    [[nodiscard]] TileLookIdentifier tile_state_to_original_look_identifier(const TileState& tile_state) const;
    /// The colour of the crossword's word that runs through the cell in that direction, when there is one.
    [[nodiscard]] std::optional<Color> crossword_get_color_for_tile(IVec2 position_in_solution,
                                                                    bool is_horizontal) const;

    [[nodiscard]] Vec3 max_tile_size() const;
    [[nodiscard]] Vec3 offset_in_board_to_world_position(Vec3 offset_in_board) const;
    [[nodiscard]] Vec3 world_position_to_board_local(Vec3 world_position) const;
    /// The middle of a cell, in the world and in screen pixels.
    [[nodiscard]] Vec3 position_in_board_to_world_position(IVec2 position) const;
    [[nodiscard]] Vec2 from_tile_position_in_board_to_screen(IVec2 position) const;

    void tile_on_mouse_down(TileControl& tile_control);
    void tile_on_mouse_up(const TileControl& tile_control);
    /// Counts one touch of the level.
    void slides_counter_increase() const;

    /// The tile leaves its cell and joins the end of the outside list, at the size that the list's tiles have.
    void tile_logical_update_from_inside_to_outside(TileControl& tile_control);
    /// On the board the tile has its full size again.
    void tile_logical_update_from_outside_to_inside(TileControl& tile_control, IVec2 position);
    /// Takes the tile out of the outside list and out of the drawer, where it is in them.
    void outside_list_remove(TileControl& tile_control);

    /// The booster: glides one misplaced letter to its cell, and calls back whether or not there was one. False when
    /// nothing moved.
    bool put_one_in_right_place(const Callback& callback);
    /// The closing move of a won level, for show only.
    void move_all_from_outside_into_empty_spaces_in_the_board();
    /// The toss button.
    void toss_new_tile_selective() const;

    [[nodiscard]] Components& components() const { return _components; }
    [[nodiscard]] const Features& features() const;
    [[nodiscard]] Node& board_transform() const { return *_definition._board_transform; }
    [[nodiscard]] BoardBackgroundControl& background() const { return *_definition._board_background_control; }
    [[nodiscard]] MutationSystem& mutation_system() const { return *_definition._mutation_system; }
    [[nodiscard]] BoardText* board_text() const { return _definition._board_text; }
    [[nodiscard]] BoardFeedback& feedback() const { return *_feedback; }
    [[nodiscard]] BoardGestures& gestures() const { return *_gestures; }
    [[nodiscard]] BoardArrangement& arrangement() const { return *_arrangement; }
    [[nodiscard]] const LookIdentifiers& look_identifiers() const { return *_look_identifiers; }

private:
    /// Not on_start: the game flow may create the first level from its own.
    void on_awake() override;

    void create_grid_tiles();
    void create_outside_tiles(TileStates states);
    void show_chapter(const BoardDataForLevel& board_data_for_level) const;

    Components& _components;
    BoardDefinition _definition;
    std::unique_ptr<LookIdentifiers> _look_identifiers;
    std::unique_ptr<TileFactory> _tile_factory;
    std::unique_ptr<BoardArrangement> _arrangement;
    std::unique_ptr<BoardFeedback> _feedback;
    std::unique_ptr<BoardGestures> _gestures;

    const BoardDataForLevel* _board_data_initial = nullptr;
    float _difficulty_normalized = 0.0F;
    std::int32_t _unique_seed_for_level = 0;
    std::int32_t _unique_seed_for_flavor = 0;
};

} // namespace tw
