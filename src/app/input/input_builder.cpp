/*
 * Adds the input controllers and a frame rate label to a scene that is being built, and puts
 * pointers into the shared components. The two steps are separate calls, since the first depends
 * on the camera and the second on what is already on the canvas.
 */
#include "app/input/input_builder.h"

#include "app/scene_context.h"
#include "core/input/keys_events.h"
#include "core/input/screen_info.h"
#include "core/input/touch_controller.h"
#include "core/overlay/debug_in_production.h"
#include "core/overlay/mobile_utils_script.h"
#include "engine/text/text.h"
#include "engine/widgets/rect_transform.h"

namespace tw {
namespace {

constexpr Vec2 overlay_size{180.0F, 60.0F};
constexpr float overlay_font_size = 20.0F;

} // namespace

void build_input(SceneContext& context) {
    Components& components = context._components;
    components._touch_controller = &context.add_controller<TouchController>("touch", components);
    components._keys_events = &context.add_controller<KeysEvents>("keys", context._application);
    // Dereferences the camera pointer, so build_looks has to have set it by now.
    components._screen_info = &context.add_controller<ScreenInfo>("screen_info", components, *components._main_camera);
}

void build_frame_rate_overlay(SceneContext& context) {
    const Placement corner = Placement::at(anchors::top_right, Vec2{0.0F}, overlay_size);
    const TextFormat format{._font_size = overlay_font_size,
                            ._align = TextAlign::left,
                            ._vertical_align = TextVerticalAlign::top,
                            ._is_wrapping = false};
    auto& label = create_rect(context._canvas, "frame_rate", corner).node().add<Text>("", format);
    label.set_style(TextStyle::outlined(colors::black, 0.12F));
    auto& overlay = context.add_controller<MobileUtilsScript>("frame_rate", label);
    // Sits on the same node as the overlay script it is given, so the two share that node's
    // lifetime.
    context._components._debug_in_production = &overlay.node().add<DebugInProduction>(overlay);
}

} // namespace tw
