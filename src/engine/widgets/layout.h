#pragma once

#include "engine/widgets/rect_transform.h"

#include <vector>

namespace tw {

enum class Direction { row, column };

/// Tells a layout group how to treat this child. A child without one keeps its own size.
class LayoutElement final : public Component {
public:
    explicit LayoutElement(float flexible = 0.0F) : _flexible(flexible) {}

    /// Above 0, the child's length is its share, by this weight, of what the other children leave.
    float _flexible;
    /// The group leaves the child where its anchors put it.
    bool _is_ignored = false;
};

/// Something that sizes its own rectangle or places its children's. A canvas runs these before every drawing of a
/// changed picture.
class Layout : public Component {
public:
    Layout();

    /// Sizes the own rectangle. The children have been measured already.
    virtual void measure() {}
    /// Places the children.
    virtual void arrange() {}

protected:
    /// The active children that have a rectangle and are not ignored.
    [[nodiscard]] std::vector<RectTransform*> members() const;

    RectTransform& _rect;
};

struct LayoutGroupDefinition {
    Direction _direction = Direction::column;
    float _spacing = 0.0F;
    Padding _padding;
    /// Where the children gather when there is room to spare: one of `anchors`.
    Vec2 _alignment = anchors::center;
    /// Children take the full width of a column, or the full height of a row.
    bool _is_stretching = false;
    /// The group makes itself just long enough for its children.
    bool _fits_length = false;
    /// The group makes itself just broad enough for its broadest child.
    bool _fits_breadth = false;
};

/// Lines its children up, left to right or top to bottom.
class LayoutGroup final : public Layout {
public:
    explicit LayoutGroup(const LayoutGroupDefinition& definition = {}) : _definition(definition) {}

    void measure() override;
    void arrange() override;

    LayoutGroupDefinition _definition;

private:
    /// The axis along which the children line up: 0 for x, 1 for y.
    [[nodiscard]] int axis() const { return _definition._direction == Direction::row ? 0 : 1; }
    /// The gaps and the children that are not flexible.
    [[nodiscard]] float fixed_length(const std::vector<RectTransform*>& children) const;
};

/// Equal cells in rows, from the top left, the whole block centred across.
struct GridDefinition {
    Vec2 _cell_size{100.0F};
    Vec2 _spacing{0.0F};
    Padding _padding;
    /// 0 for as many as fit.
    int _columns = 0;

    [[nodiscard]] int columns_in(float width) const;
    [[nodiscard]] float height_of(int cell_count, float width) const;
    [[nodiscard]] Rect slot(int index, const Rect& area) const;
};

/// Lays its children out as a grid.
class GridLayoutGroup final : public Layout {
public:
    explicit GridLayoutGroup(const GridDefinition& definition, bool fits_height = false)
        : _definition(definition), _fits_height(fits_height) {}

    void measure() override;
    void arrange() override;

    GridDefinition _definition;
    bool _fits_height;
};

/// Sizes its rectangle to the Text on the same node: the height for the present width, or the width for one line.
class TextFitter final : public Layout {
public:
    enum class Fit { height, width };

    explicit TextFitter(Fit fit = Fit::height) : _fit(fit) {}

    void measure() override;

private:
    Fit _fit;
};

/// Lays out the node and its active descendants now, whether or not the node itself is active.
void rebuild_layout(Node& node);

} // namespace tw
