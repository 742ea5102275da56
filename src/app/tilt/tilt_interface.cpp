/*
 * Builds the results popup and the tutorial of the cube game. In the popup, the buttons call the
 * LevelResultManager that was created with it. For the tutorial, add_lesson() turns each row of
 * the table into a card and an animator state, and HelpControl then gets the animator and the
 * cards in step order.
 */
#include "app/scene_context.h"
#include "app/tilt/tilt_parts.h"
#include "app/windows/kit.h"
#include "engine/text/text.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "flavours/tilt_cube/help_control.h"
#include "flavours/tilt_cube/level_result_manager.h"
#include "ui/game/ui_level_result_control.h"
#include "ui/popups/ui_popup_window_control.h"

namespace tw {

namespace {

constexpr float result_star_size = 140.0F;

constexpr Vec2 lesson_size{820.0F, 250.0F};
constexpr float lesson_picture_size = 210.0F;
constexpr Shape lesson_shape{._radius = 44.0F, ._shadow_color = colors::black.with_alpha(0.2F)};

struct Lesson {
    std::string_view _name;
    std::string_view _title;
    std::string_view _text;
    /// How far the moving part of its picture travels.
    Vec2 _travel;
};

// A row's position is its step, so the order has to match HelpControl::_animations, which is read
// with the same index. The name also picks the pictures: "swipe" loads swipe.svg and
// swipe_moving.svg. A row left out would still compile, as an empty lesson at the end.
constexpr std::array<Lesson, HelpControl::step_count> lessons{{
    {"swipe", "Swipe", "Slide a finger diagonally to move the cube.", {84.0F, -52.0F}},
    {"tap", "Tap", "Tap anywhere to repeat the last move.", {-10.0F, 16.0F}},
    {"fall", "Drop", "Step off the edge onto a lower platform.", {0.0F, -66.0F}},
    {"star", "Collect", "Gather the three stars on your way.", {0.0F, 16.0F}},
    {"target", "Finish", "Reach the flag to win the level.", {52.0F, -30.0F}},
}};

/// A card that lets touches through, with a picture in two layers of which the upper one moves.
Node& add_lesson(const Kit& kit, Node& tutorial, const Lesson& lesson, Animator& animator, std::string_view state) {
    const std::string name{lesson._name};
    Node& card = create_image(tutorial, name, Placement::at(anchors::bottom_left, Vec2{space::large}, lesson_size),
                              lesson_shape, kit.palette()._paper)
                     .node();
    card.set_active(false);
    const Placement frame = Placement::at(anchors::left, {space::medium, 0.0F}, Vec2{lesson_picture_size});
    Node& picture = kit.picture(card, "art/tutorial/" + name + ".svg", frame).node();
    Node& moving = kit.picture(picture, "art/tutorial/" + name + "_moving.svg", Placement::fill()).node();

    // The words get what the picture leaves of the card: 820 - 210 = 610, less two large spaces.
    Node& words = kit.column(card, space::tiny, lesson_size.x - lesson_picture_size - 2.0F * space::large);
    // Counted from the card's centre. Half the picture's width, 105, and a tiny space move the
    // column into the area to the right of the picture.
    rect_of(words).set_anchored_position({lesson_picture_size / 2.0F + space::tiny, 0.0F});
    kit.heading(words, std::string{lesson._title}, font_size::button);
    kit.paragraph(words, std::string{lesson._text}, font_size::caption);

    const auto motion = [&moving, travel = Vec3{lesson._travel, 0.0F}]() -> Tween {
        // A motion stopped halfway leaves the part displaced, so each start first puts it back;
        // otherwise the next run would begin from there.
        moving.set_local_position(Vec3{0.0F});
        // One round takes 0.3 + 0.6 + 0.4 = 1.3 seconds. The pauses let the player see both ends
        // of the move.
        return tween::sequence(moving)
            .append_interval(0.3s)
            .append(tween::move_local(moving, travel, 0.6s))
            .append_interval(0.4s)
            .loops(forever);
    };
    animator.add_state(std::string{state}, {&card, motion});
    return card;
}

} // namespace

LevelResultManager& build_tilt_results(SceneContext& context) {
    const Kit kit{context};
    UIPopupWindowControl& popup = kit.popup(kit.slot(Slot::game_popups), "results");
    PopupWindowContent content = kit.popup_content(LevelResultManager::_pop_up_window_results_id, "flag",
                                                   "Level complete", "Here is what you gathered.");
    content._extra = &kit.popup_extra(popup);
    // Created before the buttons, whose actions hold a reference to it, and with the row of stars
    // that lies in the popup's extra part.
    auto& results = context.add_controller<LevelResultManager>("level_result", popup,
                                                               kit.result(*content._extra, result_star_size, 1));

    PopupButtonContent replay =
        kit.popup_close("Play again", [&results] { results.ui_user_acknowledged_game_result_replay_same(); });
    // popup_close() takes no name, so the button gets its own here, before it is copied into the
    // list.
    replay._name = "replay";
    content._button_content_list = {
        Kit::popup_button("next", "Next level", [&results] { results.ui_user_acknowledged_game_result_play_next(); }),
        replay};
    popup.add_content(std::move(content));
    return results;
}

Node& build_tilt_tutorial(SceneContext& context, GameplayTiltwise& gameplay) {
    const Kit kit{context};
    Node& tutorial = create_rect(kit.slot(Slot::game_panels), "tutorial", Placement::fill(), false).node();
    auto& animator = tutorial.add<Animator>();
    // The idle state has neither card nor motion, which gives the animator a state in which no
    // lesson runs.
    animator.add_state(std::string{HelpControl::_animation_idle}, {});
    std::array<Node*, HelpControl::step_count> holders{};
    for (std::size_t step = 0; step < holders.size(); ++step) {
        // The same index picks the lesson, its animation and its place among the holders, so the
        // three cannot drift apart.
        holders[step] = &add_lesson(kit, tutorial, lessons[step], animator, HelpControl::_animations[step]);
    }
    // Added after the loop, because before it the holders are still null pointers.
    tutorial.add<HelpControl>(gameplay, animator, holders);
    return tutorial;
}

} // namespace tw
