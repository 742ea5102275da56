/*
 * Draws the state of UserLevelsProgress and keeps no score of its own. While enabled it listens
 * there: an initialization or a new level lays out texts and markers afresh, and other gains only
 * hide the markers that were reached. The fill is set after either. The markers form a pool that
 * grows on demand and is reused, so a hidden one may still carry the prize of an earlier level.
 */
#include "core/progress/levels_progress_bar.h"

#include "core/components.h"
#include "core/progress/prize_visual.h"
#include "core/progress/user_levels_progress.h"
#include "engine/text/text.h"
#include "engine/widgets/rect_transform.h"

namespace tw {

void LevelsProgressBar::on_enable() {
    _is_currently_registered = true;
    // Calls back at once when the progress is initialised, so a bar that was disabled catches up
    // with what it missed.
    _components._user_levels_progress->register_listener(
        *this, [this](bool is_initialization, bool is_level_changed, const PrizesForLevel& prizes_for_level) {
            update(is_initialization, is_level_changed, prizes_for_level);
        });
}

void LevelsProgressBar::on_disable() {
    _is_currently_registered = false;
    _components._user_levels_progress->unregister_listener(*this);
}

void LevelsProgressBar::update(bool is_initialization, bool is_level_changed, const PrizesForLevel& prizes_for_level) {
    const UserLevelsProgress& progress = *_components._user_levels_progress;
    if (is_initialization || is_level_changed) {
        show_level(prizes_for_level);
    } else {
        for (PrizeVisual* marker : _prizes_visual_list) {
            marker->hide_if_below_score(progress.level_progress_to_next_points_current());
        }
    }
    // The clamp keeps the fill inside its parent even if the stored points exceed the need. 90
    // points of 120 put the right anchor at 0.75.
    _definition._fill->set_anchors(anchors::bottom_left, {clamp01(progress.level_progress_to_next_ratio()), 1.0F});
}

void LevelsProgressBar::show_level(const PrizesForLevel& prizes_for_level) {
    const UserLevelsProgress& progress = *_components._user_levels_progress;
    _definition._level_current_text->set_text(std::to_string(progress.level_current_get()));
    _definition._level_next_text->set_text(std::to_string(progress.level_current_get() + 1));

    // All are hidden first, since this level may have fewer prizes ahead than the last one, and
    // the surplus markers must not stay.
    for (PrizeVisual* marker : _prizes_visual_list) {
        marker->hide();
    }
    const auto need = static_cast<float>(progress.level_progress_to_next_total_needed());
    std::size_t shown = 0;
    for (const PrizeInfo& prize : prizes_for_level._prizes_info_list) {
        // Strictly above, to match hide_if_below_score(): a threshold equal to the points counts
        // as reached.
        if (prize._score_in_level_to_achieve > progress.level_progress_to_next_points_current()) {
            const float share = static_cast<float>(prize._score_in_level_to_achieve) / need;
            // The counter moves only for prizes that get a marker, so the index is at most one
            // past the pool, as marker_at() needs. A threshold of 610 with a need of 1223 lands at
            // about 0.499.
            marker_at(shown++).init(share, prize);
        }
    }
}

// The index may be at most the pool's size, which adds one marker; a greater one makes at() throw
// std::out_of_range.
PrizeVisual& LevelsProgressBar::marker_at(std::size_t index) {
    if (index == _prizes_visual_list.size()) {
        const Node& marker = _definition._prize_visual_template(*_definition._prizes_holder_transform);
        _prizes_visual_list.push_back(marker.get<PrizeVisual>());
    }
    return *_prizes_visual_list.at(index);
}

Vec3 LevelsProgressBar::get_prize_position_on_screen_by_score(std::uint32_t score_in_level_to_achieve) const {
    if (!_is_currently_registered) {
        return {rect_of(*_definition._prizes_holder_transform).world_rect().center(), 0.0F};
    }
    Vec2 position{0.0F};
    for (const PrizeVisual* marker : _prizes_visual_list) {
        // A hidden marker keeps its old threshold, so the threshold alone could match a prize that
        // is gone. With no match the position stays at zero.
        if (marker->is_showing() && marker->threshold() == score_in_level_to_achieve) {
            position = Vec2{marker->node().position()};
        }
    }
    return {position, 0.0F};
}

} // namespace tw
