/*
 * Shows a list by filling cells only for the rows in view. Arranging sizes the content for all
 * items, works out which indices are visible, frees the cells outside that range and hands them to
 * indices that have come into it. A cell is filled when it takes on an index, and refresh() forces
 * this by freeing every cell first.
 */
#include "engine/widgets/scroll_grid.h"

#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr int spare = -1;

ScrollView& scroll_view_of(Node& node) {
    auto* view = node.get<ScrollView>();
    return view != nullptr ? *view : node.add<ScrollView>();
}

} // namespace

ScrollGrid::ScrollGrid(const GridDefinition& definition, ObjectTemplate cell_template)
    : _definition(definition), _cell_template(std::move(cell_template)), _view(scroll_view_of(node())) {}

void ScrollGrid::set_items(int count, Filler fill) {
    _item_count = count;
    _fill = std::move(fill);
    _view.set_offset(0.0F);
    refresh();
}

void ScrollGrid::refresh() {
    for (Cell& cell : _cells) {
        cell._index = spare;
    }
    arrange();
}

void ScrollGrid::center_on(int index) {
    fit_content();
    _view.center_on(-_definition.slot(index, _view.content().rect()).center().y);
    arrange();
}

void ScrollGrid::arrange() {
    fit_content();
    const int columns = _definition.columns_in(_rect.size().x);
    const auto row_at = [this](float depth) {
        const float pitch = _definition._cell_size.y + _definition._spacing.y;
        return static_cast<int>(std::floor((depth - _definition._padding._top) / pitch));
    };
    // A pitch of 110 without top padding, an offset of 250 and a height of 200 reach from row 2 to
    // row 4: with 3 columns, indices 6 up to but not including 15.
    const int first = std::max(row_at(_view.offset()), 0) * columns;
    const int end = std::min((row_at(_view.offset() + _rect.size().y) + 1) * columns, _item_count);

    for (Cell& cell : _cells) {
        if (cell._index < first || cell._index >= end) {
            cell._index = spare;
        }
    }
    for (int index = first; index < end; ++index) {
        cell_for(index)._rect->occupy(_definition.slot(index, _view.content().rect()));
    }
    // Hiding waits until reuse is over, so a cell that merely changes its index stays active
    // throughout.
    for (const Cell& cell : _cells) {
        if (cell._index == spare && cell._rect->node().is_active()) {
            cell._rect->node().set_active(false);
        }
    }
}

void ScrollGrid::fit_content() {
    const float width = _rect.size().x;
    _view.content().set_size({width, _definition.height_of(_item_count, width)});
}

ScrollGrid::Cell& ScrollGrid::cell_for(int index) {
    if (const auto showing = std::ranges::find(_cells, index, &Cell::_index); showing != _cells.end()) {
        return *showing;
    }
    const auto unused = std::ranges::find(_cells, spare, &Cell::_index);
    Cell& cell =
        unused != _cells.end() ? *unused : _cells.emplace_back(&rect_of(_cell_template(_view.content().node())));
    cell._index = index;
    cell._rect->set_size(_definition._cell_size);
    // Filling comes before activation, so a hidden cell does not reappear with its former item.
    _fill(cell._rect->node(), index);
    cell._rect->node().set_active(true);
    return cell;
}

} // namespace tw
