#pragma once

#include "engine/text/text_style.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/rect_transform.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// Distances from a parent's sides, made for a parent of `_size_parent` and scaled to the real one. -1 keeps a side.
struct UICustomPadding {
    static constexpr float keep = -1.0F;

    float _left = keep;
    float _right = keep;
    float _top = keep;
    float _bottom = keep;
    Vec2 _size_parent{1.0F};

    [[nodiscard]] Padding convert_to_raycast_padding(float width, float height) const;
};

struct UICustomText {
    /// One of `fonts`; empty keeps the font.
    std::string _font;
    /// Not above 0 keeps the size.
    float _size = -1.0F;
    bool _is_auto_size = false;
    /// An alpha of 0 leaves it unset.
    Color _color = colors::clear;
    bool _use_dark_accent_color = false;
    std::optional<TextStyle> _material;
    UICustomPadding _position;
};

struct UICustomLayerImage {
    Picture _sprite;
    Color _color = colors::white;
    UICustomPadding _position;
};

struct UICustomButton {
    Picture _background;
    Picture _foreground;
    Color _foreground_color = colors::white;
    bool _use_mapped_color_by_text = false;
    Color _button_color = colors::cyan;
    /// Of the touch area.
    UICustomPadding _padding;
};

struct UICustomButtonIcon {
    bool _icon_use_dark_accent_color = false;
    UICustomPadding _icon_position;
};

struct UICustomizationThemeButtonLong {
    UICustomButton _button;
    UICustomText _text;
};

struct UICustomizationThemeButtonShort {
    UICustomButton _button;
    UICustomButtonIcon _button_icon;
    UICustomText _text;
};

struct UICustomizationThemeButtonRound {
    UICustomButton _button;
    UICustomButtonIcon _button_icon;
};

using UICustomizationThemeButtonLevels = UICustomizationThemeButtonLong;
using UICustomizationThemeButtonSmall = UICustomizationThemeButtonShort;
using UICustomizationThemeButtonTall = UICustomizationThemeButtonShort;

struct UICustomizationThemeButtonsBar {
    Picture _background;
    Color _color_background = colors::clear;
    Color _color_foreground = colors::white;
    Color _color_transition = colors::clear;
    Color _color_transition_below = colors::clear;
    UICustomText _text;
    Color _color_under_bar = colors::clear;
    UICustomText _text_under_bar;
    float _icons_spacing = 0.0F;
};

struct UICustomizationThemeSlider {
    UICustomLayerImage _slider_background;
    UICustomLayerImage _slider_front;
    UICustomLayerImage _slider_middle;
    UICustomLayerImage _knob_background;
    UICustomLayerImage _knob_front;
};

struct UICustomizationThemeDrawer {
    UICustomButton _button_add;
    UICustomButton _button_remove;
};

struct UICustomizationThemeCard {
    UICustomLayerImage _card;
};

struct UICustomizationTextToColor {
    std::string _text;
    Color _color;
};

/// One skin of the interface: the looks of each kind of control, and colours that go by name.
struct UICustomizationTheme {
    /// As the settings list it.
    std::string _name;
    UICustomizationThemeButtonShort _button_short;
    UICustomizationThemeButtonLong _button_long;
    UICustomizationThemeButtonSmall _button_small;
    UICustomizationThemeButtonRound _button_round;
    UICustomizationThemeButtonLevels _button_levels;
    UICustomizationThemeButtonsBar _buttons_bar;
    UICustomizationThemeSlider _slider;
    UICustomizationThemeDrawer _drawer;
    UICustomizationThemeButtonTall _button_tall;
    UICustomizationThemeCard _card;
    std::vector<UICustomizationTextToColor> _text_to_color_list;

    /// Of two entries with one text, the later counts.
    [[nodiscard]] std::optional<Color> get_color_by_name(std::string_view name) const;
};

} // namespace tw
