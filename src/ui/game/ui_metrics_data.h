#pragma once

#include <string>

namespace tw {

class Node;
class Text;
class UILevelResultControl;

/// The labels that measure the running level. All exist in every game; those that a game has no use for are hidden.
struct UIMetricsData {
    void set_game_label_level_number_text(int level_number) const;

    Text* _game_label_level_number_text = nullptr;
    std::string _game_label_level_prefix;
    Text* _game_label_level_touches_text = nullptr;
    Text* _game_label_level_time_text = nullptr;
    std::string _game_label_level_time_prefix;
    std::string _game_label_level_time_suffix;
    Text* _game_label_level_points_text = nullptr;
    /// The time display, which the settings show or hide.
    Node* _metrics_time_preview = nullptr;
    UILevelResultControl* _ui_level_result_control = nullptr;
    /// The height that the metrics take under the top bar, in reference pixels.
    float _top_reserved_in_default_pixels = 0.0F;
};

} // namespace tw
