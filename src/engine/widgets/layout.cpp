/*
 * Sizes and places rectangles by walking the node tree in passes. On the way down a rectangle
 * catches up with its parent and its layouts arrange the children; on the way up the layouts
 * measure, so a parent sees the sizes its children have just taken. A size found on the way up is
 * only arranged in the next pass, so passes repeat until one changes no size or the limit is
 * reached.
 */
#include "engine/widgets/layout.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"

#include <algorithm>

namespace tw {
namespace {

/// Widths flow down the tree and heights up, so nested layouts may need a few passes to agree.
constexpr int max_layout_passes = 4;

float flexibility(const RectTransform& rect) {
    const auto* element = rect.node().get<LayoutElement>();
    return element != nullptr ? element->_flexible : 0.0F;
}

void run_layouts(Node& node, void (Layout::*step)()) {
    // Most nodes have no layout, and those that have one seldom have more: no component ahead of the first can be
    // one, which spares their casts.
    const Component* first = node.get<Layout>();
    if (first == nullptr) {
        return;
    }
    const auto& components = node.components();
    const auto place = std::ranges::find(components, first, &std::unique_ptr<Component>::get);
    for (auto index = static_cast<std::size_t>(place - components.begin()); index < components.size(); ++index) {
        auto* layout = dynamic_cast<Layout*>(components[index].get());
        if (layout != nullptr && layout->is_enabled()) {
            (layout->*step)();
        }
    }
}

/// Answers whether measuring changed a size.
bool run_pass(Node& node) {
    auto* rect = node.get<RectTransform>();
    if (rect != nullptr) {
        rect->follow_parent();
        run_layouts(node, &Layout::arrange);
    }
    bool has_changed = false;
    for (std::size_t index = 0; index < node.child_count(); ++index) {
        if (node.child(index).is_active()) {
            // The call stands first so that an earlier change cannot short-circuit it and leave a
            // later child without its pass.
            has_changed = run_pass(node.child(index)) || has_changed;
        }
    }
    if (rect == nullptr) {
        return has_changed;
    }
    const Vec2 size = rect->size();
    run_layouts(node, &Layout::measure);
    return has_changed || rect->size() != size;
}

} // namespace

Layout::Layout() : _rect(rect_of(node())) {}

std::vector<RectTransform*> Layout::members() const {
    std::vector<RectTransform*> members;
    for (const Node* child : node().children()) {
        auto* rect = child->get<RectTransform>();
        const auto* element = child->get<LayoutElement>();
        if (rect != nullptr && child->is_active() && (element == nullptr || !element->_is_ignored)) {
            members.push_back(rect);
        }
    }
    return members;
}

float LayoutGroup::fixed_length(const std::vector<RectTransform*>& children) const {
    // An empty group is told apart because size() - 1 would wrap around. Lengths of 40 and 60
    // beside one flexible child, with a spacing of 10, make 2 * 10 + 100 = 120.
    float length = children.empty() ? 0.0F : _definition._spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        length += flexibility(*child) > 0.0F ? 0.0F : child->size()[axis()];
    }
    return length;
}

void LayoutGroup::measure() {
    const std::vector<RectTransform*> children = members();
    const int along = axis();
    const int across = 1 - along;
    const Vec2 padding = _definition._padding.total();
    Vec2 size = _rect.size();
    if (_definition._fits_length) {
        size[along] = fixed_length(children) + padding[along];
    }
    if (_definition._fits_breadth) {
        size[across] = padding[across];
        for (const RectTransform* child : children) {
            size[across] = std::max(size[across], child->size()[across] + padding[across]);
        }
    }
    _rect.set_size(size);
}

void LayoutGroup::arrange() {
    std::vector<RectTransform*> children = members();
    if (_definition._direction == Direction::column) {
        // Slots are handed out along growing y, which is upwards, so the first child of a column
        // has to come last to end up on top.
        std::ranges::reverse(children);
    }
    const int along = axis();
    const int across = 1 - along;
    const Rect area = _definition._padding.shrink(_rect.rect());
    const float spare = area._size[along] - fixed_length(children);
    float total_weight = 0.0F;
    for (const RectTransform* child : children) {
        total_weight += flexibility(*child);
    }

    // Flexible children use up the spare length, so alignment along the axis only counts without
    // them. A negative spare then shifts the start back, and centred children overflow evenly at
    // both ends.
    float start = area._min[along] + (total_weight > 0.0F ? 0.0F : spare * _definition._alignment[along]);
    for (RectTransform* child : children) {
        Rect slot{._size = child->size()};
        if (const float weight = flexibility(*child); weight > 0.0F) {
            // With 200 to spare, weights of 1 and 3 give 50 and 150; an overfull group gives its
            // flexible children 0.
            slot._size[along] = std::max(spare, 0.0F) * weight / total_weight;
        }
        if (_definition._is_stretching) {
            slot._size[across] = area._size[across];
        }
        slot._min[along] = start;
        slot._min[across] =
            area._min[across] + (area._size[across] - slot._size[across]) * _definition._alignment[across];
        child->occupy(slot);
        start += slot._size[along] + _definition._spacing;
    }
}

int GridDefinition::columns_in(float width) const {
    if (_columns > 0) {
        return _columns;
    }
    // A row of n cells has n - 1 gaps, hence the one added to the width: 320 without padding, for
    // cells of 100 and a spacing of 10, gives 330 / 110 = 3. At least one column remains in a
    // narrow area, since height_of() and slot() divide by the result.
    return std::max(1, static_cast<int>((width - _padding.total().x + _spacing.x) / (_cell_size.x + _spacing.x)));
}

float GridDefinition::height_of(int cell_count, float width) const {
    const int columns = columns_in(width);
    // Rounds up, so 7 cells in 3 columns take (7 + 2) / 3 = 3 rows. No cells make 0 rows, and the
    // clamp below then leaves just the padding.
    const int rows = (cell_count + columns - 1) / columns;
    return _padding.total().y + std::max(static_cast<float>(rows) * (_cell_size.y + _spacing.y) - _spacing.y, 0.0F);
}

Rect GridDefinition::slot(int index, const Rect& area) const {
    const int columns = columns_in(area._size.x);
    const Rect inner = _padding.shrink(area);
    const Vec2 pitch = _cell_size + _spacing;
    const float block_width = static_cast<float>(columns) * pitch.x - _spacing.x;
    const Vec2 first{inner.center().x - block_width * 0.5F, inner.max().y - _cell_size.y};
    // Index 4 in 3 columns is column 1 of row 1, one pitch right of the first cell and one below
    // it; y grows upwards, hence the minus.
    return {first + Vec2{IVec2{index % columns, -(index / columns)}} * pitch, _cell_size};
}

void GridLayoutGroup::measure() {
    if (_fits_height) {
        const float width = _rect.size().x;
        _rect.set_size({width, _definition.height_of(static_cast<int>(members().size()), width)});
    }
}

void GridLayoutGroup::arrange() {
    int index = 0;
    for (RectTransform* child : members()) {
        child->occupy(_definition.slot(index++, _rect.rect()));
    }
}

void TextFitter::measure() {
    const auto* text = node().get<Text>();
    if (text == nullptr) {
        return;
    }
    const Vec2 size = _rect.size();
    if (_fit == Fit::height) {
        // The width is up to date by now, as arranging came earlier in the pass.
        _rect.set_size({size.x, text->preferred_size(size.x).y});
    } else {
        _rect.set_size({text->preferred_size().x, size.y});
    }
}

void rebuild_layout(Node& node) {
    for (int pass = 0; pass < max_layout_passes; ++pass) {
        if (!run_pass(node)) {
            return;
        }
    }
}

} // namespace tw
