#pragma once

#include "board/model/tile_state_ptr.h"
#include "core/save/format/booster_type.h"
#include "engine/math.h"
#include "engine/scene/component.h"

#include <map>
#include <vector>

namespace tw {

class BoardObjectsControl;
class Button;
class MaterialSwitcher;
class RectTransform;
class TileControl;
struct Components;
struct TileRow;

struct BoosterButtonData {
    BoosterType _type = BoosterType::not_defined;
    Button* _button = nullptr;
    /// Greys the button's picture while it cannot be pressed, which its white disc alone would not show.
    MaterialSwitcher* _icon = nullptr;
};

struct TossDrawerDefinition {
    /// The panel under the board, or the one at the right edge. Its size is kept free of tiles.
    RectTransform* _rect_transform = nullptr;
    /// Both null in a game that tosses no dice.
    Button* _toss_button = nullptr;
    MaterialSwitcher* _material_switcher_add = nullptr;
    std::vector<BoosterButtonData> _working_booster_button_data_list;
    float drawer_z_axis_position = 0.0F;
};

/// The row of spare dice and booster tiles under the board, and the panel of buttons that fills it. Each of its
/// tiles is in the board's outside list too, which is how it can be dragged.
class TossDrawer final : public Component {
public:
    TossDrawer(Components& components, TossDrawerDefinition definition);

    /// The board is null in a game that has none.
    void init(BoardObjectsControl* board_objects_control);
    /// When a board has been built.
    void start();
    /// When a board has been cleaned, which has destroyed the tiles. A booster that still waits in the drawer goes
    /// to the player's stock.
    void clear();
    void show(bool is_show) const;
    /// Closing the game ends the level too, so what waits in the drawer goes to the stock before the last save.
    void on_application_quit() override;

    /// The player's toss. Ignored while dice still spin, or while more than one is left.
    void request_toss();
    /// Refills an empty drawer.
    void auto_toss();
    /// Lays the booster in the drawer as a tile, or acts at once. False when it could do neither, so that nothing
    /// is spent on it.
    [[nodiscard]] bool request_add_booster(BoosterType type);
    /// The tile has been placed or used. It has its full size again.
    void remove(TileControl& tile_control);
    /// Takes the first tile out of the drawer and of the outside list. Null when there is none.
    TileControl* pop();
    [[nodiscard]] int drawer_size() const { return static_cast<int>(_tile_from_toss_list.size()); }

    [[nodiscard]] Vec3 get_booster_button_position_on_canvas(BoosterType type) const;
    [[nodiscard]] static Vec2 calculate_drawer_size(int drawer_items_amount);
    [[nodiscard]] Vec2 get_size_in_world_units_with_buttons() const { return calculate_drawer_size(drawer_size()); }
    [[nodiscard]] Vec2 get_max_size_in_world_units_without_buttons() const;
    [[nodiscard]] Vec2 get_size_reserved_for_ui_in_default_pixels() const;

private:
    [[nodiscard]] bool tosses_dice() const;
    void toss_all(std::string_view analytics_event);
    void add_booster_tile(BoosterType type);
    void give_back_waiting_boosters();
    [[nodiscard]] bool put_one_in_right_place();
    /// The tile has left the drawer, or has become an ordinary die: it no longer waits to be used.
    void forget_booster(const TileControl& tile_control);
    TileControl& add_tile(const TileStatePtr& state);
    TileControl& reface(TileControl& die, const TileStatePtr& state);
    /// The tiles keep to the width that the window shows, which a crowded drawer may exceed at their usual gaps.
    [[nodiscard]] TileRow row_in_window(int drawer_items_amount) const;
    [[nodiscard]] Vec3 row_middle() const;
    [[nodiscard]] Vec3 index_in_drawer_to_local_position(const TileRow& row, int index_in_drawer,
                                                         int drawer_items_amount) const;
    [[nodiscard]] Vec3 index_in_drawer_to_local_position(int index_in_drawer, int drawer_items_amount) const;
    void arrange_drawer(bool is_announced) const;
    void on_screen_changed() const;
    void update_buttons_interactivity() const;
    void shake_toss_button() const;

    Components& _components;
    TossDrawerDefinition _definition;
    BoardObjectsControl* _board_objects_control = nullptr;
    std::map<BoosterType, Button*> _map_booster_type_to_button_data;
    std::vector<Handle<TileControl>> _tile_from_toss_list;
    /// The drawer's tiles that are boosters the player has paid for, from the stock or with a video, and their types:
    /// removal tools and lucky dice alike.
    using BoosterWaiting = std::pair<Handle<TileControl>, BoosterType>;
    std::vector<BoosterWaiting> _boosters_waiting;
    int _count_boosters_in_outside_list = 0;
    bool _is_toss_active = false;
};

} // namespace tw
