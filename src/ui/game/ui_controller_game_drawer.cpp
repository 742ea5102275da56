/*
 * Runs the game window's drawer buttons: tossing a new tile, asking for a removal, and adding
 * boosters from stock or in return for an ad. A stocked booster goes straight to the toss drawer,
 * while an empty stock can open an offer, whose acceptance ends in callback_from_ads. Either way
 * the toss drawer is asked first, and its answer decides how the stock changes.
 */
#include "board/board_objects_control.h"
#include "board/drawer/boosters.h"
#include "board/drawer/toss_drawer.h"
#include "core/components.h"
#include "core/features/features.h"
#include "core/levels/levels_manager.h"
#include "core/progress/user_prizes.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "services/ads/advertisements_logic.h"
#include "services/analytics/analytics_manager.h"
#include "ui/game/game_popup_ids.h"
#include "ui/game/ui_controller_game.h"
#include "ui/popups/ui_popup_window_control.h"

#include <algorithm>

namespace tw {

namespace {

constexpr Shake remove_button_shake{._strength = Vec3{20.0F}, ._vibrato = 20};
constexpr Seconds remove_button_shake_duration = 1.5s;

} // namespace

void UIControllerGame::button_game_drawer_add() {
    play_click();
    _components._board_objects_control->toss_new_tile_selective();
}

void UIControllerGame::button_game_drawer_remove() {
    play_click();
    report_drawer("remove");
    if (_game_drawer_remove != nullptr) {
        // A shake left over from an earlier press is completed first, so the new one starts from
        // the resting rotation and quick presses leave no tilt behind.
        tween::complete(_game_drawer_remove->node());
        tween::shake_rotation(_game_drawer_remove->node(), remove_button_shake, remove_button_shake_duration);
    }
    _ui_popup_remove_window->show(true, game_popups::remove_die);
}

void UIControllerGame::button_game_drawer_add_booster(BoosterType type) {
    play_click();
    report_drawer("add_booster");
    if (_components._booster->find_booster_data(type)->_amount != 0) {
        // One is taken from stock only after the drawer accepts the booster, so a refused request
        // costs the player nothing.
        if (_components._toss_drawer->request_add_booster(type)) {
            _components._booster->update(type, -1, 0s);
        }
    } else if (!_components._features->is_support(Feature::feature_no_ads)) {
        _ui_popup_remove_window->show(true, game_popups::booster_offer(type));
    }
}

void UIControllerGame::button_game_drawer_booster_for_ad_yes(BoosterType type) {
    log::info("button_game_drawer_booster_for_ad_yes, booster_int_type: {}", static_cast<int>(type));
    report_drawer(fmt::format("booster_{}_yes", to_string(type)));
    if (_components._features->is_support(Feature::feature_no_ads)) {
        // With no ad to wait for, the reward callback runs at once, with the status marked "after"
        // because the callback ignores every other moment.
        callback_from_ads(type, {._temporal_relation_to_event = TemporalRelationToEvent::after,
                                 ._reward_type = RewardTypeAfterADS::reward_continue});
        return;
    }
    _components._advertisements_logic->advertisements_for_level_show_ad(
        [this, type](const AdsLoadingStatus& status) { callback_from_ads(type, status); },
        RewardTypeAfterADS::reward_new);
}

void UIControllerGame::button_game_booster_for_ad_no(BoosterType type) {
    log::info("button_game_booster_for_ad_no, booster_int_type: {}", static_cast<int>(type));
    report_drawer(fmt::format("booster_{}_no", static_cast<int>(type)));
}

void UIControllerGame::callback_from_ads(BoosterType type, const AdsLoadingStatus& status) {
    if (status._temporal_relation_to_event != TemporalRelationToEvent::after) {
        return;
    }
    if (status._show_event_able == ShowEventAble::failed) {
        show_notice(game_popups::ads_error, true);
        log::info("callback_from_ads_action FAILED, booster_type: {}", to_string(type));
        report_drawer(fmt::format("booster_{}_yes_ads_failed", to_string(type)));
        return;
    }
    log::info("callback_from_ads_action SUCCESS, booster_type: {}", to_string(type));
    report_drawer(fmt::format("booster_{}_yes_ads_success", to_string(type)));
    // One of the reward is used at once, and the rest goes to the stock; all of it, when the one could change nothing.
    int to_stock = 1;
    if (const UserPrizes* prizes = _components._user_prizes) {
        const PrizeTemplate* prize = prizes->find_prize_template(type);
        // A reward of 3 gives 2 to the stock and 1 to the drawer, or all 3 to the stock if the
        // drawer refuses. A type without a prize entry yields 1 in total; without any prize table
        // the initial 1 stays, for a total of 2.
        to_stock = prize == nullptr ? 0 : std::max(prize->_amount_rewarded - 1, 0);
    }
    if (!_components._toss_drawer->request_add_booster(type)) {
        ++to_stock;
    }
    if (to_stock > 0) {
        _components._booster->update(type, to_stock, 0s);
    }
}

void UIControllerGame::report_drawer(std::string_view event) const {
    _components._analytics_manager->event_drawer(event, _components._levels_manager->get_current_level_data());
}

} // namespace tw
