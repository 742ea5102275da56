/*
 * Assembles buttons and sliders from bare images and text, and gives the parts to a
 * UICustomizedElement together with the kind of control. That element is also the way back to the
 * parts: repainting a button or finding its label goes through it, so both work on buttons that
 * were made here.
 */
#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "ui/widgets/button_with_children.h"

namespace tw {

namespace {

using Kind = UICustomizationElementType;

constexpr float dimmed_alpha = 0.35F;
/// Lifts a face to the middle of what the lip along the bottom leaves.
constexpr float face_lift = 6.0F;
constexpr float gloss_inset = 7.0F;
constexpr float track_height = 26.0F;
constexpr float knob_size = 68.0F;

// Decides the first colour of a label: white on these kinds, the palette's ink on the others.
bool is_filled(Kind kind) {
    return kind == Kind::button_long || kind == Kind::button_short || kind == Kind::button_levels ||
           kind == Kind::drawer_add;
}

/// The icon is a character of the label, so that the two are centred, themed and dimmed as one.
std::string face_of(const ButtonSpec& spec) {
    // An empty spec ends here too and gives an empty label, as for the slots of a pop-up.
    if (spec._icon.empty()) {
        return spec._text;
    }
    if (spec._text.empty()) {
        return icon(spec._icon);
    }
    const bool is_stacked = spec._kind == Kind::button_tall || spec._kind == Kind::button_levels;
    return icon(spec._icon) + (is_stacked ? "\n" : " ") + spec._text;
}

} // namespace

// Takes the spec by value so that its id and action can be moved out. The id names the node first
// and is moved afterwards. The background's node carries the button, with the gloss and then the
// label as children, so the label is drawn over the gloss.
Button& Kit::button(Node& parent, ButtonSpec spec) const {
    Image& background = create_image(parent, spec._id, spec._placement);
    Node& node = background.node();
    auto& button = node.add<ButtonWithChildren>();
    // Spans the upper half of the button, from its middle to its top, inset by 7 at the sides and
    // the top.
    Image& gloss = create_image(
        node, "gloss",
        Placement::between(anchors::left, anchors::top_right, {gloss_inset, 0.0F, gloss_inset, gloss_inset}));
    Text& text =
        label(node, face_of(spec), spec._font_size, Placement::fill({space::small, face_lift, space::small, 0.0F}));
    text.set_color(is_filled(spec._kind) ? colors::white : _palette._ink);

    button.set_id(std::move(spec._id));
    button.add_child_text(text, dimmed_alpha);
    if (spec._action) {
        button._on_click.connect(std::move(spec._action));
    }
    // Comes after the parts, as it is given pointers to them.
    node.add<UICustomizedElement>(_context._components, spec._kind,
                                  UICustomizedParts{._image_background = &background,
                                                    ._image_foreground = &gloss,
                                                    ._button = &button,
                                                    ._text_component = &text});
    return button;
}

Button& Kit::icon_button(Node& parent, std::string id, std::string_view icon_name, Callback action,
                         const Placement& placement) const {
    // The icon's size follows the placement's own height: 100 gives 56. A placement that merely
    // stretches with its parent has no such height to offer.
    Button& made = button(parent, {._id = std::move(id),
                                   ._icon = std::string{icon_name},
                                   ._action = std::move(action),
                                   ._kind = Kind::button_round,
                                   ._placement = placement,
                                   ._font_size = placement._size_delta.y * 0.56F});
    // Has to follow button(), which has just coloured the label with ink for this kind.
    label_of(made).set_color(_palette._accent);
    return made;
}

// Needs a button that has a UICustomizedElement, as those from button() do. The colour is stored
// before the refresh, which is to apply it.
void Kit::paint(Button& button, Color color) {
    UICustomizedElement& element = *button.node().get<UICustomizedElement>();
    element._use_custom_color = true;
    element._custom_color = color;
    element.refresh(true);
}

Text& Kit::label_of(const Button& button) {
    return *button.node().get<UICustomizedElement>()->parts()._text_component;
}

Slider& Kit::slider(Node& parent, std::string id, float width) const {
    Node& node = create_rect(parent, id, Placement::centered({width, extent::touch})).node();
    // Insets the track by half a knob, 34, at each end, so that a knob centred on either end stays
    // within the node. A width of 500 leaves a track of 432.
    const Padding slim = Padding::symmetric(knob_size / 2.0F, (extent::touch - track_height) / 2.0F);
    Node& track = create_rect(node, "track", Placement::fill(slim)).node();
    // Reaches 26 / 2 = 13 past both ends of the track, which leaves room for round caps outside
    // the range of the knob's centre.
    const Placement rounded_ends = Placement::fill(Padding::symmetric(-track_height / 2.0F, 0.0F));

    UICustomizedSlider parts;
    parts._slider_back = &create_image(track, "rim", rounded_ends);
    parts._slider_front = &create_image(track, "groove", rounded_ends);
    parts._slider_middle = &create_image(track, "fill", rounded_ends);
    parts._knob_back = &create_image(track, "knob", Placement::centered(Vec2{knob_size}));
    // As a child of the knob, the cap moves along with it.
    parts._knob_front = &create_image(parts._knob_back->node(), "cap", Placement::fill(Padding::all(knob_size * 0.3F)));

    auto& slider = node.add<Slider>(
        SliderDefinition{._fill = &parts._slider_middle->rect(), ._handle = &parts._knob_back->rect()});
    slider.set_id(std::move(id));
    node.add<UICustomizedElement>(_context._components, Kind::slider, UICustomizedParts{._customized_slider = parts});
    return slider;
}

} // namespace tw
