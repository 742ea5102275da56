/*
 * Adds a share button to the main window and the two popups behind it. A press opens the choice
 * popup, whose buttons call the Share controller; when that reports through _on_done,
 * show_outcome() rewrites the second popup and shows it. The callbacks hold references to the
 * popups, the windows and the controller, so these must stay alive while the buttons and the
 * signal can fire.
 */
#include "app/scene_context.h"
#include "app/services/services_builder.h"
#include "app/windows/kit.h"
#include "engine/text/text.h"
#include "platform/application.h"
#include "services/share/share.h"
#include "ui/popups/ui_popup_window_control.h"
#include "ui/windows/ui_controller.h"

namespace tw {
namespace {

constexpr std::string_view choice_id = "share";
constexpr std::string_view outcome_id = "share_outcome";

void show_outcome(UIPopupWindowControl& popup, const ShareOutcome& outcome) {
    const std::string folder = "your " + outcome._target + " folder";
    if (outcome._is_shared && outcome._has_picture) {
        popup.update(outcome_id, "Picture saved",
                     "Saved to " + folder + " as “" + outcome._copy.filename().string() + "”.");
    } else if (outcome._is_shared) {
        popup.update(outcome_id, "Copied", "The greeting is on your clipboard, ready to paste.");
    } else if (outcome._has_picture && !outcome._target.empty()) {
        // The folder is named just when the outcome has a target; a failed picture without one
        // falls through to the general message.
        popup.update(outcome_id, "Not saved", "The picture could not be saved to " + folder + ".");
    } else {
        popup.update(outcome_id, "Not shared", "Sorry, that did not work this time.");
    }
    // The same content serves success and failure, so the icon is set each time; otherwise it
    // would keep the one from the previous outcome.
    popup.get_window_content(outcome_id)._icon = outcome._is_shared ? "check_circle" : "error_outline";
    popup.show(true, outcome_id);
}

} // namespace

void build_sharing(SceneContext& context) {
    const Kit kit{context};
    auto& share = context.add_controller<Share>("share", context._platform, context._application.info()._cache_folder);

    // Two frames, since the first closes after its button's action, by when the outcome may show already.
    UIPopupWindowControl& choice = kit.popup(kit.slot(Slot::popups), "share");
    PopupWindowContent ways = kit.popup_content(choice_id, "share", "Share", "Tell a friend what you are playing.");
    ways._button_content_list = {
        Kit::popup_button("share_picture", "Save a picture", std::bind_front(&Share::share_picture, &share)),
        Kit::popup_button("share_text", "Copy a greeting", std::bind_front(&Share::share_text, &share)),
        kit.popup_close("Not now")};
    choice.add_content(std::move(ways));

    UIPopupWindowControl& outcome = kit.popup(kit.slot(Slot::popups), "share outcome");
    // The text will hold file and folder names. With markup off, a character such as "<" in them
    // is shown as it is.
    outcome.frame()._ui_body->set_markup(false);
    // Title and text can start empty because show_outcome() fills them in before it shows this
    // content.
    PopupWindowContent told = kit.popup_content(outcome_id, "check_circle", {}, {});
    told._button_content_list = {Kit::popup_button("close", "OK")};
    outcome.add_content(std::move(told));
    share._on_done.connect([&outcome](const ShareOutcome& what) { show_outcome(outcome, what); });

    UIController& windows = *context._components._ui_controller;
    const auto offer = [&windows, &choice] {
        windows.buttons_common_start();
        choice.show(true, choice_id);
    };
    // Negative offsets lead left and down from the top right corner. The way down is the edge
    // space, the height of one icon button and a medium gap, which puts this button second in its
    // column.
    const Vec2 under_settings{-space::large, -space::large - extent::icon_button - space::medium};
    kit.icon_button(*windows._window_main, "main/share", "share", offer,
                    Placement::at(anchors::top_right, under_settings, Vec2{extent::icon_button}));
}

} // namespace tw
