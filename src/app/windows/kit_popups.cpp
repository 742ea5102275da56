/*
 * Builds the frame of a pop-up and, apart from it, the content to show in one. The frame is a
 * scrim, a panel of three bands and a few empty button slots; pointers to these are gathered in a
 * PopupFrame, which then moves into the UIPopupWindowControl. Texts stay empty while building, and
 * the content brings its own texts and the palette's colours.
 */
#include "app/windows/kit.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/image.h"
#include "presentation/decoration/animation_squash_when_enabled.h"
#include "ui/popups/ui_popup_window_control.h"
#include "ui/widgets/ui_button_control.h"
#include "ui/windows/entrance.h"

namespace tw {

namespace {

constexpr int button_slots = 3;
constexpr float panel_width = 860.0F;
constexpr float logo_size = 168.0F;
constexpr float entrance_scale = 0.88F;
constexpr Shape panel_shape{._radius = 56.0F,
                            ._shadow_color = colors::black.with_alpha(0.28F),
                            ._shadow_offset = {0.0F, -16.0F},
                            ._shadow_softness = 36.0F};

// Makes a button from an empty spec and collects its parts in a control on the same node, so that
// text, colours and action can come later.
UIButtonControl& add_button_slot(const Kit& kit, Node& parent) {
    Button& button = kit.button(parent, {});
    auto& slot = button.node().add<UIButtonControl>();
    slot._button = &button;
    slot._text = &Kit::label_of(button);
    slot._customized_element = button.node().get<UICustomizedElement>();
    slot._animation_squash_when_enabled = &button.node().add<AnimationSquashWhenEnabled>();
    // Starts switched off, so a slot does not animate until it is told to.
    slot._animation_squash_when_enabled->set_enabled(false);
    return slot;
}

// The order of the calls is the order down the panel: top, divider, middle, gap, bottom.
void add_bands(const Kit& kit, Node& panel, PopupFrame& frame) {
    frame._top = &kit.column(panel, space::small);
    frame._ui_logo = &create_image(*frame._top, "logo", Placement::centered(Vec2{logo_size}));
    frame._ui_icon = &kit.icon(*frame._top, {}, logo_size * 0.85F);
    frame._ui_title = &kit.heading(*frame._top, {});
    frame._separate_top_middle = &kit.divider(panel);

    frame._middle = &kit.column(panel);
    frame._ui_body = &kit.paragraph(*frame._middle, {});
    // Has no size, yet as a child of the column it brings one more spacing between the middle and
    // the bottom.
    frame._separate_middle_bottom = &create_rect(panel, "gap", Placement::centered(Vec2{0.0F})).node();

    frame._bottom = &kit.column(panel);
    for (int slot = 0; slot < button_slots; ++slot) {
        frame._ui_buttons_list.push_back(&add_button_slot(kit, *frame._bottom));
    }
}

} // namespace

// Fills the frame step by step and moves it into the control, so the local frame must not be read
// after that. Later access goes through the control's frame().
UIPopupWindowControl& Kit::popup(Node& parent, std::string name) const {
    Node& root = create_rect(parent, std::move(name)).node();
    PopupFrame frame;
    frame._ui_raycast_blocker = &scrim(root);
    frame._ui_raycast_blocker->node().add<Entrance>();

    Node& panel = column(root, space::medium, panel_width);
    panel.get<LayoutGroup>()->_definition._padding = Padding::all(space::huge);
    frame._ui_window_base = &panel.add<Image>(panel_shape);
    panel.add<HitArea>();
    panel.add<Entrance>(entrance_scale);
    add_bands(*this, panel, frame);
    auto& popup = root.add<UIPopupWindowControl>(std::move(frame));

    // Which slot dismisses the pop-up depends on its content, so the back key has an unseen button of its own.
    auto& back_key = create_rect(root, "back key", Placement::centered(Vec2{0.0F})).node().add<Button>();
    // The button and the control both live under the root, so the captured reference lasts as long
    // as the button.
    back_key._on_click.connect([&popup] { popup.dismiss(); });
    answer_back_key(panel, back_key);
    return popup;
}

PopupWindowContent Kit::popup_content(std::string_view id, std::string icon_name, std::string title,
                                      std::string body) const {
    // Must be worked out before the icon's name is moved into the content. White leaves a logo
    // picture in its own colours, whereas an icon gets the accent.
    const Color logo = icon_name.empty() ? colors::white : _palette._accent;
    return {._id_string = std::string{id},
            ._icon = std::move(icon_name),
            ._title = std::move(title),
            ._body = std::move(body),
            ._color_base = _palette._accent,
            ._color_background = _palette._paper,
            ._color_text = _palette._ink,
            ._color_buttons_text = colors::white,
            ._color_logo = logo,
            ._color_raycast = _palette._scrim};
}

// Adds a new column below the body on every call, so keep the returned node to put several things
// into one.
Node& Kit::popup_extra(const UIPopupWindowControl& popup) const {
    return column(*popup.frame()._middle);
}

// Leaves the colours at the defaults of PopupButtonContent.
PopupButtonContent Kit::popup_button(std::string name, std::string text, Callback action) {
    return {._text = std::move(text), ._name = std::move(name), ._action = std::move(action)};
}

// A popup_button with a fixed name and both colours replaced, which sets it apart from the accent.
PopupButtonContent Kit::popup_close(std::string text, Callback action) const {
    PopupButtonContent button = popup_button("close", std::move(text), std::move(action));
    button._color_background = _palette._tint;
    button._color_text = _palette._ink;
    return button;
}

} // namespace tw
