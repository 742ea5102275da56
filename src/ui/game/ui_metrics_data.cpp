/*
 * Writes the level number behind the stored prefix; the label must be set.
 */
#include "ui/game/ui_metrics_data.h"

#include "engine/text/text.h"

namespace tw {

void UIMetricsData::set_game_label_level_number_text(int level_number) const {
    _game_label_level_number_text->set_text(_game_label_level_prefix + std::to_string(level_number));
}

} // namespace tw
