#pragma once

#include "engine/scene/node.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

class Image;
class TextField;
class UIPopupWindowControl;
struct Components;
struct Sprite;

struct AvatarData {
    /// What the save knows it by.
    std::string _internal_name;
    std::shared_ptr<const Sprite> _image;
};

struct UserInfoDefinition {
    Image* _user_icon = nullptr;
    UIPopupWindowControl* _popup_window_control_user_info = nullptr;
    /// The id of the pop-up's content.
    std::string _window_name_user_info;
    /// In the order of their buttons. It holds the default avatar.
    std::vector<AvatarData> _avatars_collection;
    std::string _avatars_default_internal_name;
    Node* _avatars_holder = nullptr;
    /// Makes a node with a Button and two children: the image "Icon", and "Chosen", which marks the choice.
    ObjectTemplate _avatar_template;
    TextField* _input_field = nullptr;
};

/// The player's avatar on the progress bar, and the pop-up in which the player picks another and types a nickname.
/// Nothing is stored until the choice is applied.
class UserInfoControl final : public Component {
public:
    UserInfoControl(Components& components, UserInfoDefinition definition)
        : _components(components), _definition(std::move(definition)) {}

    /// Opens the pop-up.
    void pressed_user_info();
    void pressed_user_info_avatar(const std::string& internal_name);
    void pressed_user_info_nickname(const std::string& nickname);
    void pressed_user_info_apply();

private:
    void on_enable() override;

    void build_avatar_buttons();
    void mark_chosen_avatar() const;
    /// The default avatar stands in for a name that the collection lacks.
    [[nodiscard]] const AvatarData& find_avatar(const std::string& internal_name) const;

    Components& _components;
    UserInfoDefinition _definition;
    std::string _avatar_internal_name;
    std::optional<std::string> _user_nickname;
    std::string _next_avatar_internal_name;
    std::optional<std::string> _next_user_nickname;
};

} // namespace tw
