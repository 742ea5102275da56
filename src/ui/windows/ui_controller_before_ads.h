#pragma once

#include "engine/signal.h"
#include "ui/windows/ui_window.h"

namespace tw {

class Text;

/// The curtain between two windows while a video ad runs. When no ad can be shown it counts down instead.
class UIControllerBeforeAds final : public UIWindow {
public:
    static constexpr Duration _before_ads_count_down_length_in_seconds = 5s;
    static constexpr Seconds _before_ads_update_interval_in_seconds = 0.3s;

    using UIWindow::UIWindow;

    /// Ignored, callback and all, while a countdown runs.
    void before_ads_count_down_to_exit_start_now(Callback callback_when_count_is_done);
    [[nodiscard]] Seconds before_ads_count_down_remaining_seconds_to_over() const;
    void before_ads_count_down_update();

    Text* _before_ads_count_down_text = nullptr;
    Node* _before_ads_count_down_gameobject = nullptr;

private:
    void on_enable() override;
    void start_ticking();
    Routine before_ads_handle_count_down();

    /// On the monotonic clock, so that setting the date neither freezes nor skips the wait.
    Duration _before_ads_count_down_over{};
    bool _before_ads_count_down_is_active = false;
    Callback _callback_when_count_is_done;
    RoutineHandle _ticks;
};

} // namespace tw
