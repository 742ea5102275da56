#pragma once

#include "ui/popups/popup_button_content.h"

#include <memory>
#include <string>
#include <vector>

namespace tw {

class Node;
struct Sprite;

/// What one pop-up shows. A colour without alpha counts as not set, and is then derived from `_color_base`.
struct PopupWindowContent {
    std::string _id_string;
    /// May be absent.
    std::shared_ptr<const Sprite> _logo;
    /// The name of an icon that stands in for a logo.
    std::string _icon;
    std::string _title;
    std::string _body;
    /// Controls of this pop-up's own, such as stars or a text field, shown under the body. May be null.
    Node* _extra = nullptr;
    std::vector<PopupButtonContent> _button_content_list;

    Color _color_base = colors::clear;
    Color _color_background = colors::clear;
    Color _color_text = colors::clear;
    Color _color_buttons_text = colors::clear;
    Color _color_logo = colors::clear;
    Color _color_raycast = colors::clear;
    bool _is_use_raycast_blocker = true;
    /// Shakes when it appears.
    bool _is_use_animation_for_appearance = false;
};

} // namespace tw
