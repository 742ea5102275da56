#include "app/windows/windows.h"

#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "app/windows/ui_themes.h"
#include "engine/data.h"
#include "engine/widgets/hit_area.h"
#include "ui/theming/ui_customization_manager.h"
#include "ui/windows/ui_controller.h"

namespace tw {

void build_windows(SceneContext& context) {
    const Kit kit{context};
    Components& components = context._components;
    components._ui_customization_manager = &context.add_controller<UICustomizationManager>(
        "interface themes", components,
        read_ui_themes(Data::load(context._content.require("ui/themes.json")), kit.palette()));
    components._ui_controller = &context.add_controller<UIController>("window manager", components);

    kit.make_slot(context._canvas, Slot::windows);
    build_help_page(context);
    kit.make_slot(context._canvas, Slot::popups);
    Node& blocker = create_rect(context._canvas, "blocker for ads", Placement::fill(), false).node();
    blocker.add<HitArea>();
    components._ui_controller->_raycast_blocker_for_ads = &blocker;

    build_main_window(context);
    build_levels_window(context);
    build_game_window(context);
    build_settings_window(context);
    build_achievements_window(context);
    build_failure_window(context);
    build_before_ads_window(context);
}

} // namespace tw
