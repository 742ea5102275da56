#include "board/building/board_arrangement.h"

#include "board/board_objects_control.h"
#include "board/building/outside_list_packing.h"
#include "board/building/room_outside.h"
#include "board/drawer/toss_drawer.h"
#include "board/gestures/board_gestures.h"
#include "board/story/board_text.h"
#include "board/tiles/tile_control.h"
#include "core/components.h"
#include "core/features/features.h"
#include "core/input/screen_info.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "presentation/camera/camera_control.h"
#include "presentation/text_effects/text_effects.h"
#include "ui/windows/ui_controller.h"

#include <algorithm>

namespace tw {

BoardArrangement::BoardArrangement(BoardObjectsControl& board, float align_vertical_from_top)
    : _board(board), _align_vertical_from_top(align_vertical_from_top) {
    // A frame later, so that the camera has followed the new screen.
    board.scene()._on_screen_changed.connect(board,
                                             [this] { tween::after(_board, 0s, [this] { on_screen_changed(); }); });
}

void BoardArrangement::board_objects_arrange(const LevelInfo& info, const BoardExtent& extent) {
    if (BoardText* story = _board.board_text(); story != nullptr && story->board_created(info, _board.board())) {
        _board.components()._text_effects->animate_text_start(story->text());
    }
    _extent = extent;
    const float middle_x = extent._top_left.x + extent._size.x * 0.5F;
    _board.board_transform().set_local_position({-middle_x, -extent._top_left.y - board_margin, 0.0F});
    _board._board_info = {
        ._is_valid = true,
        ._under_board_center_position_in_local = {middle_x, extent._top_left.y - extent._size.y - board_margin, 0.0F}};
    _listed_tiles.clear();
    if (has_outside_list()) {
        list_outside_tiles();
    }
    fit_camera();
    position_story();
    if (has_outside_list()) {
        lay_out_outside_list();
    }
}

void BoardArrangement::outside_list_join(TileControl& tile_control, Seconds slide_duration) {
    if (!has_outside_list() || std::ranges::find(_listed_tiles, &tile_control) != _listed_tiles.end()) {
        return;
    }
    std::erase(_listed_tiles, Handle<TileControl>{});
    _listed_tiles.emplace_back(&tile_control);
    lay_out_outside_list(slide_duration);
}

bool BoardArrangement::has_outside_list() const {
    return _board.features().is_support(Feature::outside_list);
}

void BoardArrangement::fit_camera() const {
    const Components& components = _board.components();
    CameraFit fit{._top = _extent._top_left.y + _board.board_transform().position().y + board_margin,
                  ._size = _extent._size + 2.0F * board_margin,
                  ._reserved_top = components._ui_controller->get_ui_top_preserved_in_default_pixels_y(true),
                  ._align_vertical_from_top = _align_vertical_from_top};
    if (has_outside_list()) {
        const int entries = static_cast<int>(_listed_tiles.size());
        fit._size.y += calculate_outside_list_sizes(entries, fit._size.x * (1.0F - drawer_strip_share()))._size.y;
    }
    if (const BoardText* story = _board.board_text()) {
        fit._reserved_top += story->size_in_pixels(true).y;
    }
    if (_board.features().is_support(Feature::feature_game_drawer_toss)) {
        const Vec2 drawer = components._toss_drawer->get_max_size_in_world_units_without_buttons();
        fit._size = {std::max(fit._size.x, drawer.x), fit._size.y + drawer.y};
        fit._reserved_bottom = components._toss_drawer->get_size_reserved_for_ui_in_default_pixels().y;
    }
    components._camera_control->adjust_screen_size_by_world_object_size_and_reserved_for_ui_perspective(fit);
}

void BoardArrangement::position_story() const {
    if (const BoardText* story = _board.board_text()) {
        story->position_text(_board.components()._ui_controller->get_ui_top_preserved_in_default_pixels_y(true));
    }
}

/// The share of the screen's width that the drawer at its right edge takes.
float BoardArrangement::drawer_strip_share() const {
    if (!_board.features().is_support(Feature::feature_game_drawer_right_edge)) {
        return 0.0F;
    }
    return _board.components()._toss_drawer->get_size_reserved_for_ui_in_default_pixels().x /
           ScreenInfo::_screen_default_size_in_pixels.x;
}

void BoardArrangement::list_outside_tiles() {
    for (const TileData& entry : _board._outside_tiles_list) {
        if (std::ranges::find(_listed_tiles, entry._tile_control) == _listed_tiles.end()) {
            _listed_tiles.push_back(entry._tile_control);
        }
    }
}

void BoardArrangement::lay_out_outside_list(Seconds slide_duration) {
    list_outside_tiles();
    const ListLayout layout = outside_list_layout();
    _outside_list_scale = layout._scale;
    part_touch_areas(_listed_tiles, layout._gaps);
    const BoardGestures& gestures = _board.gestures();
    for (std::size_t index = 0; index < layout._places.size(); ++index) {
        TileControl& tile = *_listed_tiles[index];
        // One that stands on the board keeps its size there, and takes the list's when it comes back.
        if (tile.is_outside()) {
            tile.scale_outside_set(layout._scale);
        }
        // Where the finger holds the tile, it stays; its drop takes it to the new place.
        if (gestures.is_dragging(tile)) {
            tile.position_in_outside_list_record(layout._places[index]);
        } else {
            tile.position_in_outside_list_set(layout._places[index], slide_duration);
        }
    }
}

BoardArrangement::ListLayout BoardArrangement::outside_list_layout() const {
    const ScreenInfo& screen = *_board.components()._screen_info;
    const float width =
        screen.get_screen_size_in_world_units(screen.get_default_screen_distance_from_board_in_z_axis()).x;
    const float strip = width * drawer_strip_share();
    const int entries = static_cast<int>(_listed_tiles.size());
    // Under the board's middle, unless that would take the lines under the drawer's panel at the right edge.
    ListLayout layout = outside_list_layout(entries, width, 0.0F);
    if (strip > 0.0F && meets_drawer_panel(layout)) {
        layout = outside_list_layout(entries, width, strip);
    }
    return layout;
}

/// The camera took in the lines that the list had at the build, and stays. Tiles that have left the board since may
/// need more room than the window has below the board.
BoardArrangement::ListLayout BoardArrangement::outside_list_layout(int entries, float width, float strip) const {
    ListLayout usual{._places = outside_list_places(entries, width, strip)};
    if (is_inside_window(usual)) {
        return usual;
    }
    return packed_outside_list(entries, width, strip);
}

std::vector<Vec3> BoardArrangement::outside_list_places(int entries, float width, float strip) const {
    const OutsideListLines lines = calculate_outside_list_sizes(entries, width - strip);
    constexpr float margin = OutsideListLines::margin;
    constexpr float step = margin + tile_pitch;
    const float left = -_board.board_transform().local_position().x - (lines._size.x + strip) * 0.5F;
    const Vec2 first{left + margin + tile_half_pitch, -_extent._size.y - margin - tile_pitch - tile_half_pitch};
    const int room = lines._tiles_in_max_line;
    // The lines share the tiles evenly, so that no tile is left alone under a full line, and each stands in the
    // middle rather than at the left edge. There are as many lines as full ones would need.
    const int line_count = (entries + room - 1) / room;
    std::vector<Vec3> places;
    places.reserve(static_cast<std::size_t>(entries));
    for (int line = 0; line < line_count; ++line) {
        const int in_line = entries / line_count + (line < entries % line_count ? 1 : 0);
        const float spare = static_cast<float>(room - in_line);
        for (int column = 0; column < in_line; ++column) {
            const Vec2 column_and_line{static_cast<float>(column) + spare * 0.5F, -line};
            places.emplace_back(first + step * column_and_line, 0.0F);
        }
    }
    return places;
}

/// From the room kept free under the board down to the window's bottom edge, and across the window but for its strip,
/// as far from the window's edges.
BoardArrangement::ListLayout BoardArrangement::packed_outside_list(int entries, float width, float strip) const {
    const RoomOutside outside{_board, _listed_tiles};
    const Rect window = outside.window_at_faces(0.0F, strip / width);
    const float top = _board._board_info._under_board_center_position_in_local.y;
    const Vec2 room = Vec2{window._size.x - 2.0F * board_margin, top - window._min.y - board_margin} / tile_pitch;
    const OutsideListPacking packing =
        OutsideListPacking::fit(entries, room, OutsideListLines::margin / tile_pitch, outside.least_gap());
    ListLayout layout{._scale = packing.scale(), ._gaps = {packing._across._gap, packing._down._gap}};
    layout._places.reserve(static_cast<std::size_t>(entries));
    for (int line = 0; line < packing._lines; ++line) {
        const int in_line = packing.tiles_in_line(entries, line);
        const float left = window.center().x - packing._across.width(in_line) * tile_pitch * 0.5F;
        const float y = top - packing._down.middle(line) * tile_pitch;
        for (int column = 0; column < in_line; ++column) {
            layout._places.emplace_back(left + packing._across.middle(column) * tile_pitch, y, 0.0F);
        }
    }
    return layout;
}

/// The panel stands in the bottom right corner at the canvas's scale, which is known before the canvas is laid out.
bool BoardArrangement::meets_drawer_panel(const ListLayout& layout) const {
    const Components& components = _board.components();
    const Vec2 screen{_board.scene().screen()._size};
    const Vec2 scales = screen / ScreenInfo::_screen_default_size_in_pixels;
    const Vec2 size =
        components._toss_drawer->get_size_reserved_for_ui_in_default_pixels() * std::min(scales.x, scales.y);
    const Rect panel{{screen.x - size.x, 0.0F}, size};
    return std::ranges::any_of(layout._places, [&](Vec3 place) {
        return !tile_on_screen(place, layout._scale).intersection(panel).is_empty();
    });
}

/// The faces stand nearer the camera than the middles, so they are what must be inside.
bool BoardArrangement::is_inside_window(const ListLayout& layout) const {
    const Vec2 window{_board.scene().screen()._size};
    const Vec3 to_face{0.0F, 0.0F, -_board.max_tile_size().z * 0.5F};
    return std::ranges::all_of(layout._places, [&](Vec3 place) {
        const Rect face = tile_on_screen(place + to_face, layout._scale);
        return glm::all(glm::greaterThanEqual(face._min, Vec2{0.0F})) &&
               glm::all(glm::lessThanEqual(face.max(), window));
    });
}

Rect BoardArrangement::tile_on_screen(Vec3 place, float scale) const {
    const Camera& camera = *_board.components()._main_camera;
    const Vec3 middle = RoomOutside::shown_in_world(_board, place);
    const Vec3 half{Vec2{tile_half_pitch * scale}, 0.0F};
    const Vec2 low{camera.world_to_screen(middle - half)};
    const Vec2 high{camera.world_to_screen(middle + half)};
    return {glm::min(low, high), glm::abs(high - low)};
}

/// The camera makes the fit of the build again for another window. A narrower one would leave tiles beyond its edges,
/// where nobody can pick them up, and one with more room below the board lets a packed list stand looser.
void BoardArrangement::on_screen_changed() {
    if (_board._board_info._is_valid) {
        position_story();
    }
    if (_board._board_info._is_valid && has_outside_list() && !_board.is_valid_solution()) {
        std::erase(_listed_tiles, Handle<TileControl>{});
        lay_out_outside_list();
    }
}

} // namespace tw
