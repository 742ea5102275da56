#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/selectable.h"

#include <optional>
#include <vector>

namespace tw {

class Button;
class Text;

struct DropdownOption {
    std::string _text;
    std::optional<Picture> _image;
    Color _image_color = colors::white;

    /// Puts the option into a text and an image, either of which may be null. An image with nothing to show is
    /// disabled.
    void show_in(Text* text, Image* image) const;
};

struct DropdownDefinition {
    /// These show the chosen option; each may be absent.
    Text* _caption_text = nullptr;
    Image* _caption_image = nullptr;
    /// Dresses the panel of the open list, behind the items.
    std::function<void(Node& panel)> _dress_list;
    /// Dresses the node of one item, which has its rectangle, and answers the button that it has added there.
    std::function<Button&(Node& item, const DropdownOption& option, bool is_chosen)> _dress_item;
    float _item_height = 104.0F;
    float _max_list_height = 760.0F;
    float _list_padding = 14.0F;
    /// The list is never narrower than the dropdown.
    float _min_list_width = 0.0F;
};

/// A choice among options, which opens as a list above everything else on its canvas. A tap beside the list or the
/// back key closes it. While it is open its items have the ids "<id>/<index>", and what lies beside it "popup/close".
class Dropdown final : public Selectable {
public:
    explicit Dropdown(DropdownDefinition definition = {});

    [[nodiscard]] const std::vector<DropdownOption>& options() const { return _options; }
    /// Keeps the value as far as the new options allow, and notifies nobody.
    void set_options(std::vector<DropdownOption> options);

    [[nodiscard]] int value() const { return _value; }
    /// A blank one while there are no options.
    [[nodiscard]] DropdownOption chosen_option() const;
    /// Clamps to the options.
    void set_value(int value);
    void set_value_without_notify(int value);

    [[nodiscard]] bool is_open() const { return static_cast<bool>(_list); }
    void open();
    void close();

    [[nodiscard]] std::string caption() const override;
    void on_pointer_click(const PointerEvent& event) override;
    bool on_key(Key key) override;
    [[nodiscard]] bool keeps_focus_for(const Node& pressed) const override;

    Signal<int> _on_value_changed;
    /// Whenever what it shows has changed, also silently or through new options. For looks only.
    Signal<> _on_caption_changed;

private:
    void on_disable() override;
    [[nodiscard]] Rect list_area(const RectTransform& canvas) const;
    void add_items(Node& panel);

    DropdownDefinition _definition;
    std::vector<DropdownOption> _options;
    int _value = 0;
    Handle<Node> _list;
};

} // namespace tw
