/*
 * Runs a choice whose list is built anew at each opening and destroyed on closing. The list hangs
 * under the canvas node rather than the dropdown, so it lies over the rest, but the dropdown must
 * then close it and claim its presses itself. Back to front it holds two closers beside the panel
 * and then the panel with its scrolling items. Every change of value passes through
 * set_value_without_notify, which clamps it and refreshes the caption.
 */
#include "engine/widgets/dropdown.h"

#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/hit_area.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"

#include <algorithm>

namespace tw {
namespace {

constexpr float list_gap = 10.0F;
constexpr float screen_margin = 24.0F;
constexpr Seconds fade_in_duration{0.12F};
constexpr Color scroll_bar_color{0.5F, 0.5F, 0.55F, 0.5F};

void fade_in(Node& node) {
    auto& group = node.add<CanvasGroup>();
    // Raycasts ignore alpha, so the panel already takes the pointer while it fades in.
    group.set_alpha(0.0F);
    tween::progress(group, fade_in_duration, [&group](float progress) { group.set_alpha(progress); });
}

} // namespace

void DropdownOption::show_in(Text* text, Image* image) const {
    if (text != nullptr) {
        text->set_text(_text);
    }
    if (image != nullptr) {
        image->set_enabled(_image.has_value());
        image->set_picture(_image.value_or(Picture{}));
        image->set_color(_image_color);
    }
}

Dropdown::Dropdown(DropdownDefinition definition) : _definition(std::move(definition)) {}

void Dropdown::set_options(std::vector<DropdownOption> options) {
    close();
    _options = std::move(options);
    set_value_without_notify(_value);
}

DropdownOption Dropdown::chosen_option() const {
    return _options.empty() ? DropdownOption{} : _options[static_cast<std::size_t>(_value)];
}

void Dropdown::set_value(int value) {
    const int previous = _value;
    set_value_without_notify(value);
    // Compares after clamping: with three options and value 2, asking for 9 gives 2 again and
    // emits nothing.
    if (_value != previous) {
        _on_value_changed.emit(_value);
    }
}

void Dropdown::set_value_without_notify(int value) {
    // The outer max must come last: with no options the upper limit is -1, and the value still
    // ends at 0.
    _value = std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
    chosen_option().show_in(_definition._caption_text, _definition._caption_image);
    _on_caption_changed.emit();
}

void Dropdown::open() {
    const auto* canvas = node().get_in_parents<Canvas>();
    if (is_open() || canvas == nullptr || _options.empty() || !_definition._dress_item) {
        return;
    }
    Node& list = create_rect(canvas->node(), "dropdown_list").node();
    _list = &list;

    const auto add_closer = [&](const Placement& place) -> Button& {
        auto& closer = create_rect(list, "beside", place).node().add<Button>();
        closer._on_click.connect(*this, [this] { close(); });
        return closer;
    };
    // Added before the panel, so the panel lies in front and only taps beside it land here.
    add_closer(Placement::fill());
    // The list may lie over the middle of the screen but never over its margin, so that is the part to be listed.
    add_closer(Placement::top_band(screen_margin)).set_id("popup/close");

    RectTransform& panel = create_rect(list, "panel", {});
    panel.occupy(list_area(canvas->rect()));
    // Catches taps on the padding around the items, which would otherwise fall through to the
    // closer behind and close the list.
    panel.node().add<HitArea>();
    if (_definition._dress_list) {
        _definition._dress_list(panel.node());
    }
    add_items(panel.node());
    fade_in(panel.node());
    // Keys go to the selected control alone, so on_key needs this to see escape or back.
    select();
}

void Dropdown::close() {
    // The handle is cleared first, so is_open() is already false for anything that hiding the list
    // sets off. Destruction waits for the frame's end, hence the hiding, which takes effect at
    // once.
    if (const Handle<Node> list = std::exchange(_list, nullptr)) {
        list->set_active(false);
        list->destroy();
    }
    if (is_selected()) {
        scene().system<EventSystem>().set_selected(nullptr);
    }
}

Rect Dropdown::list_area(const RectTransform& canvas) const {
    // World positions are screen pixels; the list is placed in the canvas's own units, so the
    // corners are converted back.
    const Rect on_screen = rect().world_rect();
    const Vec2 min{canvas.node().inverse_transform_point({on_screen._min, 0.0F})};
    const Vec2 max{canvas.node().inverse_transform_point({on_screen.max(), 0.0F})};
    const Rect bounds = Padding::all(screen_margin).shrink(canvas.rect());
    // With the default sizes, five options want 5 × 104 + 28 = 548; eight want 860, are held to
    // 760 and scroll.
    const float wanted_height =
        static_cast<float>(_options.size()) * _definition._item_height + 2.0F * _definition._list_padding;
    const Vec2 size{std::max(max.x - min.x, _definition._min_list_width),
                    std::min(wanted_height, _definition._max_list_height)};

    // The list goes below if it fits above the bottom margin, otherwise over the dropdown. Right
    // edges line up, so extra width grows to the left.
    const float below = min.y - list_gap - size.y;
    const Vec2 corner{max.x - size.x, below >= bounds._min.y ? below : max.y + list_gap};
    // The lower bound is applied last, so a list too large for the bounds keeps its bottom left
    // corner inside them.
    return {glm::max(bounds._min, glm::min(corner, bounds.max() - size)), size};
}

void Dropdown::add_items(Node& panel) {
    const float height = _definition._item_height;
    const Padding padding = Padding::symmetric(0.0F, _definition._list_padding);
    auto& view = create_rect(panel, "items", Placement::fill(padding)).node().add<ScrollView>();
    view.content().set_size_delta({0.0F, static_cast<float>(_options.size()) * height});
    int index = 0;
    for (const DropdownOption& option : _options) {
        const Placement place =
            Placement::top_band(height, static_cast<float>(index) * height, _definition._list_padding);
        Button& item =
            _definition._dress_item(create_rect(view.content().node(), "item", place).node(), option, index == _value);
        // Items of a dropdown without an id stay unnamed, and list_controls then leaves them out.
        if (!id().empty()) {
            item.set_id(fmt::format("{}/{}", id(), index));
        }
        item._on_click.connect(*this, [this, index] {
            // Closes first, so listeners to the new value find the list gone and may open another.
            close();
            set_value(index);
        });
        ++index;
    }
    // The middle of the chosen row: for index 3 and height 104, 3.5 × 104 = 364.
    view.center_on((static_cast<float>(_value) + 0.5F) * height);
    view.show_scroll_bar(scroll_bar_color);
}

std::string Dropdown::caption() const {
    return chosen_option()._text;
}

void Dropdown::on_pointer_click(const PointerEvent& /*event*/) {
    if (is_usable()) {
        open();
    }
}

bool Dropdown::on_key(Key key) {
    if (!is_open() || (key != Key::escape && key != Key::back)) {
        return false;
    }
    close();
    return true;
}

bool Dropdown::keeps_focus_for(const Node& pressed) const {
    // The list is not under the dropdown's node, so without this a press on an item would deselect
    // the dropdown and cut it off from the keys.
    return _list && pressed.is_within(*_list);
}

void Dropdown::on_disable() {
    // Hiding the dropdown does not hide a list that hangs under the canvas.
    close();
    Selectable::on_disable();
}

} // namespace tw
