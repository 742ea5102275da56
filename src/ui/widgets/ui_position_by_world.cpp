/*
 * Places a menu beside a world target, above it if there is room under the reserved top strip and
 * below it if not, and keeps it within the screen's width.
 */
#include "ui/widgets/ui_position_by_world.h"

#include "core/components.h"
#include "core/input/screen_info.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout.h"
#include "ui/windows/ui_controller.h"

#include <algorithm>

namespace tw {

UIPositionByWorld::UIPositionByWorld(Components& components)
    : _components(components), _rect_transform(rect_of(node())) {}

void UIPositionByWorld::update_position(bool is_in_game_window) {
    // The size read below must already reflect the menu's current content.
    rebuild_layout(node());
    const ScreenInfo& screen_info = *_components._screen_info;
    const auto to_pixels = [&screen_info](Vec2 size) {
        return screen_info.rect_size_on_screen_convert_from_default_size_to_current_in_pixels_preserve_ratio(size);
    };
    const Vec2 screen = screen_info.get_screen_size_in_pixels();
    const Vec2 menu = to_pixels(_rect_transform.size());
    const float reserved = _components._ui_controller->get_ui_top_preserved_in_default_pixels_y(is_in_game_window);
    const Vec3 above = screen_info.from_world_position_to_screen_bottom_left_to(_place_top);

    // With a screen 1000 high, 100 reserved, a menu of 300 and the point at 650, 900 < 950 sends
    // the menu below.
    const bool is_below = screen.y - to_pixels(Vec2{reserved}).y < menu.y + above.y;
    const Vec3 point = is_below ? screen_info.from_world_position_to_screen_bottom_left_to(_place_bottom) : above;
    _rect_transform.set_pivot(is_below ? anchors::top : anchors::bottom);
    const float half_width = menu.x * 0.5F;
    // A menu 300 wide on a screen of 1000 keeps its centre between 150 and 850.
    node().set_position({std::min(std::max(point.x, half_width), screen.x - half_width), point.y, 0.0F});
}

} // namespace tw
