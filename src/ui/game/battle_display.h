#pragma once

#include "engine/color.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string_view>

namespace tw {

class Image;
class StrengthSliderControl;
class UIPopupWindowControl;
struct Components;
struct Sprite;

/// How a battle for a location stands.
struct BattleStrength {
    float _strength_normalized = 0.0F;
    bool _is_player_conquered = false;
    std::shared_ptr<const Sprite> _action_to_show;
    Color _color_strength_min = colors::clear;
    Color _color_strength_max = colors::clear;
};

/// The map's answer to a battle's latest score.
using UpdateStrength = std::function<BattleStrength(int latest_battle_score)>;

/// Shows the contested location and its strength during a battle, and cheers when it is taken or at full strength.
class BattleDisplay final : public Component {
public:
    BattleDisplay(Components& components, UIPopupWindowControl& popup_message_to_user)
        : _components(components), _ui_popup_message_to_user(popup_message_to_user) {}

    void init(std::shared_ptr<const Sprite> location_sprite, UpdateStrength calculate_strength);
    void show(bool is_show);
    /// Nothing happens before init(). A score of 0 marks the start, which is never cheered as a conquest.
    void update_score(int score);

    Image* _metrics_battle_action = nullptr;
    Image* _metrics_battle_location = nullptr;
    Image* _metrics_battle_location_background = nullptr;
    StrengthSliderControl* _metrics_battle_slider_control = nullptr;

private:
    void cheer(std::string_view popup_id);

    Components& _components;
    UIPopupWindowControl& _ui_popup_message_to_user;
    UpdateStrength _calculate_ui_slider_strength_and_action_for_current_battle;
    bool _is_player_conquered_last = false;
    bool _is_player_max_strength_shown = false;
};

} // namespace tw
