/*
 * Builds the winning word in a routine: the message is set first, and only after the frame ends is
 * the text node switched on, coloured, placed before the camera and given to one randomly picked
 * character animation. The resulting sequence is kept in a member, and the caller's callback hangs
 * on its completion, behind a random pause. The win event published alongside carries the
 * confetti's place and the length of movement and pause together. Nothing here switches the node
 * off by itself, so the caller ends the show with hide().
 */
#include "presentation/animation/text_effect_win.h"

#include "core/components.h"
#include "core/events/vfx_events.h"
#include "core/input/screen_info.h"
#include "core/utilities/tools_colors.h"
#include "engine/render/camera.h"
#include "presentation/text_effects/animations.h"

#include <array>

namespace tw {
namespace {

constexpr std::array win_messages{"Level Completed",
                                  "Very Nice",
                                  "Amazing",
                                  "Good Work",
                                  "Success",
                                  "Boom",
                                  "Win",
                                  "Fame",
                                  "Victory",
                                  "Triumph",
                                  "Home Run",
                                  "Excellent",
                                  "Omega",
                                  "Very Good",
                                  "Phenomenal",
                                  "Extraordinary",
                                  "Exceptional",
                                  "Special",
                                  "Unprecedented",
                                  "Unique",
                                  "Fantastic",
                                  "Incredible",
                                  "Extravagant",
                                  "Fancy",
                                  "Elegant",
                                  "Special",
                                  "Deluxe",
                                  "Great",
                                  "Awesome",
                                  "Wonderful",
                                  "Magnificent",
                                  "Outstanding",
                                  "Cool",
                                  "Astonishing",
                                  "Brilliant",
                                  "Remarkable",
                                  "Sensational",
                                  "Superb",
                                  "Divine",
                                  "Super",
                                  "Stunning",
                                  "Surprising",
                                  "Unbelievable",
                                  "Gold"};
constexpr int most_exclamation_marks = 3;

/// The word's box and its largest font size, in widths of the screen.
constexpr Vec2 box_size{0.8F, 0.25F};
constexpr float largest_font_size = 0.14F;
// The height is a share of the default screen height, so the word keeps its relative place on
// screens of other sizes.
constexpr Vec2 viewport_position{0.5F, 145.0F / ScreenInfo::_screen_default_size_in_pixels.y};
constexpr Vec3 confetti_position{0.0F, 0.0F, -3.0F};

// Drawn twice for each word, once for its starting colour and once for the colour handed to the
// animation.
Color bright_color(Random& random) {
    return ToolsColors::generate(random, 0.0F, 1.0F, 0.7F, 1.0F, 1.0F, 1.0F);
}

} // namespace

TextEffectWin::TextEffectWin(Components& components, Text& big_message_text)
    : _components(components), _big_message_text(big_message_text) {}

// The callback is moved into the routine, which holds it across the wait until the sequence takes
// it over.
void TextEffectWin::animate_win_text(Callback complete_function_switch) {
    start_routine(show_win_text(std::move(complete_function_switch)));
}

// Only the node is switched off; the sequence and its callback are not touched.
void TextEffectWin::hide() {
    _big_message_text.node().set_active(false);
}

std::string TextEffectWin::get_random_win_message(Random& random) {
    std::string message = win_messages.at(static_cast<std::size_t>(random.range(0, int{win_messages.size()})));
    // The upper bound is left out of the draw, hence the added one: a range of 1 to 4 gives one,
    // two or three marks, as in "Win!!".
    return message.append(static_cast<std::size_t>(random.range(1, most_exclamation_marks + 1)), '!');
}

Routine TextEffectWin::show_win_text(Callback complete_function_switch) {
    _big_message_text.set_text(get_random_win_message(random()));
    // All that follows runs later than the call to animate_win_text, so the word is not yet laid
    // out when that call returns.
    co_await end_of_frame();

    _big_message_text.node().set_active(true);
    _big_message_text.set_color(bright_color(random()));
    // The same text object serves every win, so character poses left by the last animation have to
    // go before the next one starts.
    _big_message_text.clear_poses();
    place_text();

    const Color second_color = bright_color(random());
    const auto animations = AnimationDataList::of<AnimationJumpWin, AnimationShakeWin, AnimationRotateWin>();
    AnimationData& animation = animations.pick(random());
    animation.prepare_before(CharTweener{_big_message_text}, 0s, 0s, Vec3{0.0F}, second_color);
    _effects_sequence = animation.animate_all();
    const Seconds hold{random().range(1.0F, 2.5F)};
    _effects_sequence.append_interval(hold).on_complete(std::move(complete_function_switch));
    // The duration covers movement and pause: an animation of 1.5 s with a hold of 2 s gives 3.5
    // s.
    hub().publish(EventWin{{confetti_position}, {colors::black}, hold + animation.duration()});
}

void TextEffectWin::place_text() {
    const ScreenInfo& screen = *_components._screen_info;
    const float distance = screen.get_default_screen_distance_from_board_in_z_axis();
    const float screen_width = screen.get_screen_size_in_world_units(distance).x;
    // Where the screen is 10 units wide at this distance, the box becomes 8 by 2.5 and the font
    // size at most 1.4.
    _big_message_text.set_box_size(box_size * screen_width);
    _big_message_text.set_font_size(largest_font_size * screen_width);

    Node& word = _big_message_text.node();
    // Only the camera's turn about the vertical axis is copied, so the word faces the same way but
    // stays upright when the camera tilts.
    word.set_euler({0.0F, screen._camera.node().euler().y, 0.0F});
    // This must be the distance at which the width was measured, or the word would no longer fill
    // its intended share of the screen.
    word.set_position(screen.get_screen_view_in_world({viewport_position, distance}));
}

} // namespace tw
