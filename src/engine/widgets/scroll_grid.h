#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/layout.h"

#include <functional>
#include <vector>

namespace tw {

class ScrollView;

/// A scrolling grid of any number of items that keeps only as many cells as are in view, and refills them as they
/// come round. It adds a ScrollView to its node when there is none.
class ScrollGrid final : public Layout {
public:
    /// Makes a cell show the item of that index.
    using Filler = std::function<void(Node& cell, int index)>;

    ScrollGrid(const GridDefinition& definition, ObjectTemplate cell_template);

    /// Replaces the items, refills the cells in view and scrolls to the top.
    void set_items(int count, Filler fill);
    [[nodiscard]] int item_count() const { return _item_count; }
    /// Fills the cells in view again, for when the items have changed.
    void refresh();
    void center_on(int index);
    [[nodiscard]] ScrollView& view() const { return _view; }

    void arrange() override;

private:
    struct Cell {
        RectTransform* _rect = nullptr;
        /// The item it shows; below 0 while it is spare.
        int _index = -1;
    };

    void fit_content();
    Cell& cell_for(int index);

    GridDefinition _definition;
    ObjectTemplate _cell_template;
    ScrollView& _view;
    Filler _fill;
    int _item_count = 0;
    std::vector<Cell> _cells;
};

} // namespace tw
