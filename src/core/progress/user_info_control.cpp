/*
 * Keeps two copies of the player's avatar and nickname: the applied pair, read from the save when
 * enabled, and a pending pair that the pop-up edits. Opening the pop-up resets the pending pair to
 * the applied one, the avatar and nickname handlers change only the pending one, and applying
 * copies it back and records it in the player data. Closing without applying therefore needs no
 * undo.
 */
#include "core/progress/user_info_control.h"

#include "core/components.h"
#include "core/events/audio_event.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/hub.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text_field.h"
#include "ui/popups/ui_popup_window_control.h"

#include <algorithm>

namespace tw {

void UserInfoControl::on_enable() {
    const std::shared_ptr<const PlayerData> player = _components._persistent_data_controller->get_player_data();
    const AvatarData& avatar = find_avatar(player->_avatar.value_or(""));
    // Takes the name of the avatar that was found, not the saved one, so a name that the
    // collection lacks becomes the default here while the player data stays as it was.
    _avatar_internal_name = avatar._internal_name;
    _user_nickname = player->_nick_name;
    _definition._user_icon->set_sprite(avatar._image);
}

// The result refers into the collection, which must hold the default: the second search is
// dereferenced without a test.
const AvatarData& UserInfoControl::find_avatar(const std::string& internal_name) const {
    const std::vector<AvatarData>& avatars = _definition._avatars_collection;
    const auto found = std::ranges::find(avatars, internal_name, &AvatarData::_internal_name);
    return found != avatars.end()
               ? *found
               : *std::ranges::find(avatars, _definition._avatars_default_internal_name, &AvatarData::_internal_name);
}

void UserInfoControl::pressed_user_info() {
    // The buttons are built at the first opening and kept for later ones; a second build would add
    // every avatar again.
    if (_definition._avatars_holder->child_count() == 0) {
        build_avatar_buttons();
    }
    UIPopupWindowControl& popup = *_definition._popup_window_control_user_info;
    popup.get_window_content(_definition._window_name_user_info)._logo = _definition._user_icon->sprite();
    _next_avatar_internal_name = _avatar_internal_name;
    _next_user_nickname = _user_nickname;
    // Also without a nickname: what an earlier visit typed and did not apply would show, but not be stored.
    _definition._input_field->set_text_without_notify(_user_nickname.value_or(""));
    // Needs both the buttons and the reset pending name from the steps above.
    mark_chosen_avatar();
    popup.show(true, _definition._window_name_user_info);
}

void UserInfoControl::build_avatar_buttons() {
    for (const AvatarData& avatar : _definition._avatars_collection) {
        const Node& entry = _definition._avatar_template(*_definition._avatars_holder);
        entry.find("Icon")->get<Image>()->set_sprite(avatar._image);
        Button& button = *entry.get<Button>();
        button.set_id("popup/avatar_" + avatar._internal_name);
        // The name is captured by value, so the handler does not depend on the loop's variable.
        button._on_click.connect(*this, [this, name = avatar._internal_name] {
            hub().publish(AudioEvent{SoundEffectName::UIButtonClick});
            pressed_user_info_avatar(name);
        });
    }
}

void UserInfoControl::mark_chosen_avatar() const {
    // Pairs buttons and avatars by index alone. The holder must therefore contain nothing but the
    // buttons, in the collection's order, or the wrong one is marked.
    for (std::size_t index = 0; index < _definition._avatars_holder->child_count(); ++index) {
        const bool is_chosen = _definition._avatars_collection[index]._internal_name == _next_avatar_internal_name;
        _definition._avatars_holder->child(index).find("Chosen")->set_active(is_chosen);
    }
}

// A preview: the pop-up's logo and the mark change, while the icon on the bar waits for
// pressed_user_info_apply().
void UserInfoControl::pressed_user_info_avatar(const std::string& internal_name) {
    _definition._popup_window_control_user_info->frame()._ui_logo->set_sprite(find_avatar(internal_name)._image);
    _next_avatar_internal_name = internal_name;
    mark_chosen_avatar();
}

void UserInfoControl::pressed_user_info_nickname(const std::string& nickname) {
    _next_user_nickname = nickname;
}

void UserInfoControl::pressed_user_info_apply() {
    // With nothing changed, the player data is neither touched nor recorded.
    if (_next_avatar_internal_name == _avatar_internal_name && _next_user_nickname == _user_nickname) {
        return;
    }
    _avatar_internal_name = _next_avatar_internal_name;
    _user_nickname = _next_user_nickname;
    _definition._user_icon->set_sprite(find_avatar(_avatar_internal_name)._image);

    const std::shared_ptr<PlayerData> player = _components._persistent_data_controller->get_player_data();
    player->_avatar = _avatar_internal_name;
    player->_nick_name = _user_nickname;
    _components._persistent_data_controller->record_player_data();
}

} // namespace tw
