#pragma once

#include "engine/color.h"
#include "engine/scene/node.h"
#include "presentation/appearance/merge_indication_type.h"

#include <array>
#include <optional>

namespace tw {

class BoardObjectsControl;
class IndicationFrames;
class Material;
class MeshRenderer;
class SpriteRenderer;
struct Components;

/// The parts of one background cell.
class TileBackgroundControl final : public Component {
public:
    SpriteRenderer* _inside_sprite_renderer = nullptr;
    /// The cell's outline.
    SpriteRenderer* _frame_sprite_renderer = nullptr;
    IndicationFrames* _indication_frames = nullptr;
};

struct BoardBackgroundDefinition {
    /// Its root carries a TileBackgroundControl.
    ObjectTemplate _cell_template;
    /// The backdrop of the whole board. Every shape on it or below it is given the board's size.
    Node* _background_whole = nullptr;
    /// Carries the frame on over the holes at the board's rim. Its node is scaled as a flat tile is.
    MeshRenderer* _frame_filling = nullptr;
    std::shared_ptr<Material> _sprite_default;
    std::shared_ptr<Material> _sprite_indication_material;
    /// For a crossword cell that two words cross.
    std::shared_ptr<Material> _sprite_two_colors_material;
    Color _tiles_chess_pattern_first_color;
    Color _tiles_chess_pattern_second_color;
    /// For a hole that the playing area encloses.
    Color _tiles_caution_color;
    /// Indexed by MergeIndicationType.
    std::array<Color, 3> _tiles_indication_colors;
};

/// What lies under the tiles: a backdrop, and a cell under every place of the playing area, in a chessboard's colours
/// or in those of a crossword's words. While a die is dragged the cells warn of merges, by their inside or their frame.
class BoardBackgroundControl final : public Component {
public:
    BoardBackgroundControl(Components& components, BoardBackgroundDefinition definition);

    void init(BoardObjectsControl& board_objects_control);
    /// Lays the cells of the board that was just built.
    void fill();
    void clear();

    /// Null where no cell was made, also off the grid.
    [[nodiscard]] TileBackgroundControl* tile_background_control_get(IVec2 position) const;
    [[nodiscard]] const std::shared_ptr<Material>& get_chess_material(IVec2 position) const;

    void position_indication_internal_add(IVec2 position, MergeIndicationType indication_type);
    void position_indication_internal_add(const std::vector<IVec2>& positions, MergeIndicationType indication_type);
    [[nodiscard]] bool position_indication_internal_is_exist(IVec2 position) const;
    /// Changes nothing when the cell already shows that warning.
    void position_indication_internal_replace(IVec2 position, MergeIndicationType indication_type);
    void position_indication_internal_replace(const std::vector<IVec2>& positions, MergeIndicationType indication_type);
    void position_indication_internal_clear_all();

    void position_indication_external_add(IVec2 position, MergeIndicationType indication_type);
    void position_indication_external_add(const std::vector<IVec2>& positions, MergeIndicationType indication_type);
    void position_indication_external_replace(const std::vector<IVec2>& positions, MergeIndicationType indication_type);
    void position_indication_external_clear_all();

    static constexpr Color frame_not_indicating{0.0F, 0.0F, 0.0F, 0.3F};

private:
    /// A cell and its warnings, which thus end with the board.
    struct Cell {
        Handle<TileBackgroundControl> _control;
        /// What the inside wears while it shows no warning.
        std::shared_ptr<Material> _material_at_rest;
        std::optional<MergeIndicationType> _internal_indication;
        bool _has_external_indication = false;
    };

    [[nodiscard]] bool is_crossword() const;
    /// Nothing where no cell was made.
    [[nodiscard]] std::optional<std::size_t> index_of(IVec2 position) const;
    [[nodiscard]] std::optional<MergeIndicationType> internal_indication_at(IVec2 position) const;
    [[nodiscard]] const std::shared_ptr<Material>& indication_material(MergeIndicationType indication_type) const;
    [[nodiscard]] Cell make_cell(IVec2 position, bool is_caution);
    void color_crossword_cell(SpriteRenderer& inside, IVec2 position) const;
    void place_backdrop();
    void update_frame_filling() const;

    Components& _components;
    BoardBackgroundDefinition _definition;
    BoardObjectsControl* _board_objects_control = nullptr;
    std::shared_ptr<Material> _tiles_chess_pattern_first_material;
    std::shared_ptr<Material> _tiles_chess_pattern_second_material;
    std::shared_ptr<Material> _tiles_coution_material;
    std::array<std::shared_ptr<Material>, 3> _indication_materials;
    /// Columns and rows, the frame included.
    IVec2 _size{0};
    /// Row by row.
    std::vector<Cell> _cells;
};

} // namespace tw
