/*
 * Builds the window that lists the achievements, one card for each entry of an optional content
 * file. The window and its way back are built even without that file; only the list is then left
 * out.
 */
#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "app/windows/windows.h"
#include "engine/data.h"
#include "engine/text/text.h"
#include "ui/windows/ui_controller.h"

namespace tw {

namespace {

constexpr std::string_view achievements_file = "achievements.json";
constexpr float badge_size = 148.0F;

void add_achievement(const Kit& kit, Node& page, const Data& achievement) {
    Node& row = kit.row(kit.card(page), badge_size, space::large);
    // Lets the row grow with its content, so that a long text is not held to the badge's height.
    row.get<LayoutGroup>()->_definition._fits_breadth = true;
    kit.badge(row, achievement["icon"].as<std::string>(), badge_size);

    Node& words = kit.column(row, space::tiny);
    Kit::fill_spare(words);
    kit.heading(words, achievement["title"].as<std::string>(), font_size::button).set_alignment(TextAlign::left);
    Text& text = kit.paragraph(words, achievement["text"].as<std::string>(), font_size::caption);
    text.set_alignment(TextAlign::left);
    text.set_color(kit.palette()._muted);
}

} // namespace

// Only looks whether the file is there and does not read it, so a file with an empty list counts
// as well.
bool has_achievements(const SceneContext& context) {
    return context._content.find(achievements_file).has_value();
}

void build_achievements_window(SceneContext& context) {
    const Kit kit{context};
    UIController& windows = *context._components._ui_controller;
    Node& window = kit.window("achievements");
    windows._window_achievements = &window;

    // The action keeps a reference to the controller, which must therefore outlive the window.
    kit.header(window, "REWARDS", "achievements/back", [&windows] { windows.button_achievements_back(); });
    if (has_achievements(context)) {
        Node& page = kit.page(window);
        for (const Data& achievement : Data::load(context._content.require(achievements_file)).items()) {
            add_achievement(kit, page, achievement);
        }
    }
}

} // namespace tw
