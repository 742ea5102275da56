/*
 * Fills the row of spare tiles under the board and keeps its buttons in step with it. A toss or a
 * booster request creates tiles through the board, enters them both here and in the board's
 * outside list, lays out the whole row and then refreshes the buttons. Boosters that wait unused
 * are remembered by tile, and return to the stock when the level is cleared, the game quits or
 * their die is tossed again. The board pointer given to init must be in place before start, which
 * may toss at once.
 */
#include "board/drawer/toss_drawer.h"

#include "board/board_objects_control.h"
#include "board/building/board_geometry.h"
#include "board/building/room_outside.h"
#include "board/building/tile_row.h"
#include "board/drawer/boosters.h"
#include "board/gestures/board_gestures.h"
#include "board/model/board_logical_state.h"
#include "board/model/die_int_value.h"
#include "board/rules/dice_layout.h"
#include "board/tiles/tile_control.h"
#include "core/components.h"
#include "core/events/vfx_events.h"
#include "core/features/features.h"
#include "core/flow/gameplay_control_interface.h"
#include "core/levels/levels_manager.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "presentation/decoration/material_switcher.h"
#include "services/analytics/analytics_manager.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace tw {

namespace {

// A toss brings the drawer up to this number. A booster is appended without looking at it, so
// three dice and a booster make a row of four.
constexpr int drawer_max_size = 3;
// An upper limit: with one die left the player's toss rolls it again and adds two, with two left
// it is ignored.
constexpr int drawer_min_size_to_allow_toss = 1;
/// The gap around and between the tiles, in tile pitches.
constexpr float drawer_tile_margin_normalized = 0.42F;
constexpr Shake toss_button_shake{._strength = Vec3{20.0F}, ._vibrato = 20};
constexpr Seconds toss_button_shake_duration = 1.5s;

// A tile outside the board has no cell, so both of its positions are the invalid one.
TileStatePtr state_outside(TileType type, int value, std::string text) {
    constexpr IVec2 nowhere = BoardLogicalState::_invalid_position_in_board;
    return std::make_shared<TileState>(type, value, std::move(text), false, false, nowhere, nowhere);
}

TileStatePtr die_outside(int value) {
    return state_outside(TileType::tile_number, value, std::to_string(value));
}

} // namespace

TossDrawer::TossDrawer(Components& components, TossDrawerDefinition definition)
    : _components(components), _definition(std::move(definition)) {}

void TossDrawer::init(BoardObjectsControl* board_objects_control) {
    _board_objects_control = board_objects_control;
    // If a type is listed twice, the map keeps the last button, while the loops over the list
    // still reach both.
    for (const BoosterButtonData& entry : _definition._working_booster_button_data_list) {
        _map_booster_type_to_button_data[entry._type] = entry._button;
    }
    // A frame later, so that the camera has followed the new screen.
    scene()._on_screen_changed.connect(*this, [this] { tween::after(*this, 0s, [this] { on_screen_changed(); }); });
}

void TossDrawer::start() {
    if (tosses_dice()) {
        auto_toss();
    }
    // At the right edge the booster buttons are hidden while the board is only a preview.
    if (_components._features->is_support(Feature::feature_game_drawer_right_edge)) {
        for (const BoosterButtonData& entry : _definition._working_booster_button_data_list) {
            entry._button->node().set_active(!_board_objects_control->_board_data._is_preview_mode);
        }
    }
}

void TossDrawer::clear() {
    // Only the types are read here, so it does not matter that the tiles themselves are gone.
    give_back_waiting_boosters();
    _tile_from_toss_list.clear();
    // A spin cut short could otherwise leave this set, and both kinds of toss would be refused
    // from then on.
    _is_toss_active = false;
    _count_boosters_in_outside_list = 0;
    update_buttons_interactivity();
}

void TossDrawer::on_application_quit() {
    give_back_waiting_boosters();
}

// The list is emptied before the first update, so a clear followed by quitting the game returns
// each booster once.
void TossDrawer::give_back_waiting_boosters() {
    // A booster is paid for when it is asked for, so one that the level has not used is still the player's.
    for (const BoosterType type : std::views::values(std::exchange(_boosters_waiting, {}))) {
        _components._booster->update(type, 1, 0s);
    }
}

void TossDrawer::show(bool is_show) const {
    _definition._rect_transform->node().set_active(is_show);
}

void TossDrawer::request_toss() {
    if (!_is_toss_active && drawer_size() <= drawer_min_size_to_allow_toss) {
        toss_all("toss_manual");
    }
}

void TossDrawer::auto_toss() {
    // Stricter than the player's toss: a single tile left, even a waiting booster, holds the
    // refill back.
    if (!_is_toss_active && _tile_from_toss_list.empty()) {
        toss_all("toss_auto");
    }
}

bool TossDrawer::request_add_booster(BoosterType type) {
    // The gameplay control carries this one out, not the drawer, so it is answered before the
    // board is asked for. Without such a control it is refused.
    if (type == BoosterType::show_possible_moves) {
        GameplayControlInterface* flavor = _components._flavor_gameplay_control;
        return flavor != nullptr && flavor->booster_call(static_cast<int>(type));
    }
    if (_board_objects_control == nullptr || !_board_objects_control->has_board()) {
        return false;
    }
    if (type == BoosterType::put_one_in_right_place) {
        return put_one_in_right_place();
    }
    // From here on the request is accepted however full the drawer is; the row is fitted to the
    // window instead.
    add_booster_tile(type);
    return true;
}

// The board's outside list is left as it is here, unlike in pop.
void TossDrawer::remove(TileControl& tile_control) {
    // A tile that is not in the drawer changes nothing, so a second call for the same tile cannot
    // lower the counter again.
    if (std::erase(_tile_from_toss_list, &tile_control) == 0) {
        return;
    }
    tile_control.scale_outside_set(1.0F);
    tile_control.touch_reach_outside_reset();
    forget_booster(tile_control);
    // Lucky dice are not counted when they are added, so only real booster tiles bring the counter
    // down.
    if (tile_control.get_state_for_read_only()->tile_value_is_booster()) {
        --_count_boosters_in_outside_list;
    }
    update_buttons_interactivity();
    arrange_drawer(false);
    // Comes last because it looks at what is left: after the last tile has gone three new dice
    // appear, otherwise nothing happens.
    auto_toss();
}

// The tiles that remain keep their places and no new toss follows, unlike in remove.
TileControl* TossDrawer::pop() {
    TileControl* first = nullptr;
    if (!_tile_from_toss_list.empty()) {
        first = _tile_from_toss_list.front().get();
        _tile_from_toss_list.erase(_tile_from_toss_list.begin());
        forget_booster(*first);
        first->scale_outside_set(1.0F);
        first->touch_reach_outside_reset();
        _board_objects_control->outside_list_remove(*first);
    }
    update_buttons_interactivity();
    return first;
}

Vec3 TossDrawer::get_booster_button_position_on_canvas(BoosterType type) const {
    // The type must have a button in the definition, since at throws for a missing key.
    return _map_booster_type_to_button_data.at(type)->node().position();
}

Vec2 TossDrawer::calculate_drawer_size(int drawer_items_amount) {
    constexpr float margin = drawer_tile_margin_normalized;
    // Each tile brings its own pitch and one margin, and one more margin closes the row. Three
    // tiles take 0.42 + 3 * 1.42 = 4.68 pitches across and 2 * 0.42 + 1 = 1.84 in height.
    return tile_pitch * Vec2{margin + (margin + 1.0F) * static_cast<float>(drawer_items_amount), 2.0F * margin + 1.0F};
}

Vec2 TossDrawer::get_max_size_in_world_units_without_buttons() const {
    return tosses_dice() ? calculate_drawer_size(drawer_max_size) : Vec2{0.0F};
}

Vec2 TossDrawer::get_size_reserved_for_ui_in_default_pixels() const {
    return _definition._rect_transform->size();
}

bool TossDrawer::tosses_dice() const {
    return _components._features->is_support(Feature::feature_game_drawer_toss);
}

void TossDrawer::toss_all(std::string_view analytics_event) {
    // Set before any die starts to spin. All the spins last two seconds, so the first one to
    // finish may clear it for the whole toss.
    _is_toss_active = true;
    _components._analytics_manager->event_drawer(analytics_event,
                                                 _components._levels_manager->get_current_level_data());
    for (int index = 0; index < drawer_max_size; ++index) {
        const TileStatePtr state = die_outside(unfair_toss(_board_objects_control->difficulty_get(), random()));
        // The size is read anew for each index, as add_tile makes it grow. With one die left,
        // index 0 gets a new face, index 1 finds a size of 1 and adds a die, and index 2 finds a
        // size of 2 and adds another.
        TileControl& die = index < drawer_size() ? reface(*_tile_from_toss_list[index], state) : add_tile(state);
        // The row is going to hold three, so each die spins at its place in such a row and not at
        // the zero position where add_tile creates it.
        die.node().set_local_position(index_in_drawer_to_local_position(index, drawer_max_size));
        die.tile_physical_rotate(
            {._turns_min = 3, ._turns_max = 8, ._duration = 2s, ._on_done = [this] { _is_toss_active = false; }});
    }
    shake_toss_button();
    arrange_drawer(true);
    update_buttons_interactivity();
}

void TossDrawer::add_booster_tile(BoosterType type) {
    const auto value = static_cast<int>(type);
    // This booster enters as a number die showing the lucky seven, not as a booster tile. It is
    // therefore left out of the counter, and the buttons stay usable while it lies in the drawer.
    const bool is_die = type == BoosterType::add_one_good;
    // While this is above zero, the booster buttons and the toss button are all switched off.
    _count_boosters_in_outside_list += is_die ? 0 : 1;
    TileControl& tile = add_tile(is_die ? die_outside(die_value_seven)
                                        : state_outside(TileType::tile_booster, value, fmt::format("b{}", value)));
    // Both kinds are recorded, the lucky die too, so that either can be given back if it is never
    // used.
    _boosters_waiting.emplace_back(&tile, type);
    // The size already includes the new tile: added to two dice, it gets index 2 in a row of
    // three.
    tile.node().set_local_position(index_in_drawer_to_local_position(drawer_size() - 1, drawer_size()));
    tile.tile_rotate_to_same({._duration = 1s});
    arrange_drawer(true);
    update_buttons_interactivity();
}

bool TossDrawer::put_one_in_right_place() {
    Button* button = _map_booster_type_to_button_data.at(BoosterType::put_one_in_right_place);
    // Switched off before the call: if the callback ran at once, doing it afterwards would leave
    // the button off.
    button->set_interactable(false);
    return _board_objects_control->put_one_in_right_place([button] { button->set_interactable(true); });
}

void TossDrawer::forget_booster(const TileControl& tile_control) {
    // An ordinary die has no entry here and nothing is erased, so callers need not ask what kind
    // of tile they hold.
    std::erase_if(_boosters_waiting, [&](const auto& entry) { return entry.first == &tile_control; });
}

TileControl& TossDrawer::add_tile(const TileStatePtr& state) {
    TileControl& tile = _board_objects_control->create_game_object_for_tile(state, Vec3{0.0F});
    tile.adjust_for_outside_the_board();
    _tile_from_toss_list.emplace_back(&tile);
    // Both lists share one state object with the tile, and reface has to keep it that way.
    _board_objects_control->_outside_tiles_list.push_back({state, &tile});
    return tile;
}

TileControl& TossDrawer::reface(TileControl& die, const TileStatePtr& state) {
    // A lucky die that is tossed again is an ordinary die from then on, and the seven that was paid for goes back to
    // the stock.
    const auto waiting =
        std::ranges::find_if(_boosters_waiting, [&die](const BoosterWaiting& entry) { return entry.first == &die; });
    if (waiting != _boosters_waiting.end()) {
        // The type is read from the entry, so the stock is changed before the entry is erased.
        _components._booster->update(waiting->second, 1, 0s);
        _boosters_waiting.erase(waiting);
    }
    die.change_tile_state(state);
    // The solution check reads the states from this list, not from the tiles. Without the exchange
    // it would go on judging the number that the die showed before.
    for (TileData& entry : _board_objects_control->_outside_tiles_list) {
        if (entry._tile_control == &die) {
            entry._tile_state = state;
        }
    }
    return die;
}

/// As much on either side of the row's middle, in tile pitches.
TileRow TossDrawer::row_in_window(int drawer_items_amount) const {
    const RoomOutside outside{*_board_objects_control, _tile_from_toss_list};
    const Vec3 middle = row_middle();
    // The window is measured at the row's own depth.
    const Rect window = outside.window_at_faces(middle.z);
    // The row is centred on its middle, so the nearer edge decides. With 2 units free on the left
    // and 3 on the right, the row may be 4 units wide, which is then turned into pitches.
    const float room = 2.0F * std::min(middle.x - window._min.x, window.max().x - middle.x) / tile_pitch;
    return TileRow::fit(drawer_items_amount, room, drawer_tile_margin_normalized, outside.least_gap());
}

Vec3 TossDrawer::row_middle() const {
    const Vec3 center = _board_objects_control->_board_info._under_board_center_position_in_local;
    // A margin and half a tile below the centre under the board, 0.92 pitches in all, so a
    // full-sized tile's upper edge lies 0.42 pitches below it.
    return {center.x, center.y - tile_pitch * (drawer_tile_margin_normalized + 0.5F),
            _definition.drawer_z_axis_position};
}

Vec3 TossDrawer::index_in_drawer_to_local_position(const TileRow& row, int index_in_drawer,
                                                   int drawer_items_amount) const {
    const Vec3 middle = row_middle();
    // The row's width is given in pitches and covers all its tiles; half of it to the left of the
    // middle is where the first margin begins.
    const float left = middle.x - row.width(drawer_items_amount) * tile_pitch * 0.5F;
    return {left + row.middle(index_in_drawer) * tile_pitch, middle.y, middle.z};
}

// Fits the row for this one question. Code that places several tiles fits it once and uses the
// other overload.
Vec3 TossDrawer::index_in_drawer_to_local_position(int index_in_drawer, int drawer_items_amount) const {
    return index_in_drawer_to_local_position(row_in_window(drawer_items_amount), index_in_drawer, drawer_items_amount);
}

void TossDrawer::arrange_drawer(bool is_announced) const {
    // Touch areas, scale and places all come from this one row, so they agree with each other.
    const TileRow row = row_in_window(drawer_size());
    // A single line, with nothing above or below it near enough to be reached.
    part_touch_areas(_tile_from_toss_list, {row._gap, std::numeric_limits<float>::infinity()});
    const BoardGestures& gestures = _board_objects_control->gestures();
    for (int index = 0; index < drawer_size(); ++index) {
        TileControl& tile = *_tile_from_toss_list[index];
        const Vec3 place = index_in_drawer_to_local_position(row, index, drawer_size());
        tile.scale_outside_set(row._scale);
        // Where the finger holds the tile, it stays; its drop takes it to the new place.
        if (gestures.is_dragging(tile)) {
            tile.position_in_outside_list_record(place);
        } else {
            tile.position_in_outside_list_set(place);
        }
        if (is_announced) {
            // The event goes out for each tile in the row, including dice that already lay there
            // when a booster joined them.
            hub().publish(EventAppear{{tile.node().position()}, {tile.default_color_get()}, &tile.node()});
        }
    }
}

void TossDrawer::on_screen_changed() const {
    // This runs a frame after the change, when the drawer may be empty or the board no longer
    // valid, and the layout needs the board's measures.
    if (drawer_size() > 0 && _board_objects_control != nullptr && _board_objects_control->_board_info._is_valid) {
        arrange_drawer(false);
    }
}

void TossDrawer::update_buttons_interactivity() const {
    const bool is_no_booster_outside = _count_boosters_in_outside_list <= 0;
    for (const BoosterButtonData& entry : _definition._working_booster_button_data_list) {
        entry._button->set_interactable(is_no_booster_outside);
        if (entry._icon != nullptr) {
            entry._icon->material_switch(is_no_booster_outside);
        }
    }
    if (Button* toss = _definition._toss_button) {
        // Read before the new state is set, so that the shake marks only the change from off to on
        // and not each refresh.
        const bool could_toss = toss->is_interactable();
        // A waiting booster tile blocks the toss even when it is the only tile, although the size
        // alone would allow it.
        const bool can_toss = is_no_booster_outside && drawer_size() <= drawer_min_size_to_allow_toss;
        toss->set_interactable(can_toss);
        _definition._material_switcher_add->material_switch(can_toss);
        if (can_toss && !could_toss) {
            shake_toss_button();
        }
    }
}

void TossDrawer::shake_toss_button() const {
    // A shake still running is finished first, so that the next one does not start from a tilted
    // button.
    tween::complete(_definition._toss_button->node());
    tween::shake_rotation(_definition._toss_button->node(), toss_button_shake, toss_button_shake_duration);
}

} // namespace tw
