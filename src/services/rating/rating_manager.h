#pragma once

#include "engine/scene/component.h"
#include "engine/signal.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tw {

class Image;
class UIPopupWindowControl;
struct Components;
struct Sprite;

/// Asks the player for stars between two levels: never on the very first occasion, at most once in a run, and no
/// more after a high rating, which leads on to the store.
class RatingManager final : public Component {
public:
    static constexpr std::string_view popup_id = "rating_question";

    RatingManager(Components& components, UIPopupWindowControl& popup_ask_review);

    /// Runs `complete_function` once: at once, or when the prompt has been answered.
    void level_done(Callback complete_function);
    [[nodiscard]] bool is_showing() const;

    void _ui_pressed_star(int star_index_selected);
    void _ui_pressed_later();
    /// No stars at all count as a high rating.
    void _ui_pressed_rate();
    void _ui_pressed_report();
    void cancel();
    /// Runs what waited for the answer, once.
    void rating_done();

    std::shared_ptr<const Sprite> _star_full;
    std::shared_ptr<const Sprite> _star_half;
    std::shared_ptr<const Sprite> _star_empty;
    /// From left to right.
    std::vector<Image*> _stars_images_list;
    bool _is_already_asked_this_run = false;

private:
    void rating_by_user_start();
    void show_stars(int full_stars) const;
    void postpone(std::string_view event_name) const;

    Components& _components;
    UIPopupWindowControl& _popup_ask_review;
    int _rating_pressed_by_user = 0;
    Callback _complete_function;
};

} // namespace tw
