/*
 * Creates the theme manager and the window manager, then the layers of the canvas and the standard
 * windows. Both managers are stored in the components first, since later steps reach them there.
 * The order of the calls is also the order in which layers join the canvas: backdrop, windows,
 * pop-ups, then the blocker for ads.
 */
#include "app/windows/windows.h"

#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "app/windows/ui_themes.h"
#include "engine/data.h"
#include "engine/render/sprite.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/image.h"
#include "ui/theming/ui_customization_manager.h"
#include "ui/windows/ui_controller.h"

namespace tw {

namespace {

/// A sky with a picture along its foot, for the game that brings one.
void build_menu_backdrop(SceneContext& context, const Kit& kit) {
    constexpr std::string_view file = "art/menu_backdrop.svg";
    // Without the picture there is no sky either, and the window manager is given no backdrop.
    if (!context._content.find(file)) {
        return;
    }
    const Shape sky{._top = mix(kit.palette()._accent, colors::white, 0.66F), ._bottom = kit.palette()._paper};
    Node& backdrop = create_image(context._canvas, "menu backdrop", Placement::fill(), sky).node();
    backdrop.add<HitArea>();
    // Starts hidden; the window manager receives the node below.
    backdrop.set_active(false);
    Image& picture = kit.picture(backdrop, file, {});
    // The picture has to be loaded before it is placed, because its own size sets the size of its
    // rectangle.
    picture.rect().set_placement(Placement::at(anchors::bottom, {}, picture.sprite()->size()));
    context._components._ui_controller->_window_main_background = &backdrop;
}

} // namespace

void build_windows(SceneContext& context) {
    const Kit kit{context};
    Components& components = context._components;
    components._ui_customization_manager = &context.add_controller<UICustomizationManager>(
        "interface themes", components,
        read_ui_themes(Data::load(context._content.require("ui/themes.json")), kit.palette()));
    components._ui_controller = &context.add_controller<UIController>("window manager", components);

    build_menu_backdrop(context, kit);
    kit.make_slot(context._canvas, Slot::windows);
    build_help_page(context);
    kit.make_slot(context._canvas, Slot::popups);
    Node& blocker = create_rect(context._canvas, "blocker for ads", Placement::fill(), false).node();
    blocker.add<HitArea>();
    components._ui_controller->_raycast_blocker_for_ads = &blocker;

    // Built last, when the slots and both managers are in place.
    build_main_window(context);
    build_levels_window(context);
    build_game_window(context);
    build_settings_window(context);
    build_achievements_window(context);
    build_failure_window(context);
    build_before_ads_window(context);
}

} // namespace tw
