#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tw {

class DrawList;
class Material;

/// A component that can be seen: in the world, or on the canvas when it lies below an Overlay.
///
/// In the world, opaque meshes hide what is behind them. All else is laid down by rising sort order, within one
/// order from far to near, and at one depth in the order of the tree.
class Drawable : public Component {
public:
    Drawable();

    /// Adds its looks in its node's local space. The list already holds the node's transform and material().
    /// Must leave the scene as it is.
    virtual void draw(DrawList& list) = 0;

    [[nodiscard]] int sort_order() const { return _sort_order; }
    void set_sort_order(int order);

    /// That of the first slot. Null draws plainly, with alpha blending.
    [[nodiscard]] std::shared_ptr<Material> material() const;
    /// Leaves this one slot.
    void set_material(std::shared_ptr<Material> material);
    [[nodiscard]] const std::vector<std::shared_ptr<Material>>& materials() const { return _materials; }
    void set_materials(std::vector<std::shared_ptr<Material>> materials);

protected:
    /// Sets a field that shows, and marks the picture changed if it is a new value.
    template <class T>
    void change(T& field, T value) {
        if (!(field == value)) {
            field = std::move(value);
            mark_changed();
        }
    }
    void mark_changed() const;

private:
    friend class MaterialWatcher;

    int _sort_order = 0;
    std::vector<std::shared_ptr<Material>> _materials;
    bool _is_watched = false;
    std::uint64_t _seen_revisions = 0;
};

/// The root of a canvas. The world's drawing leaves out its node and all below it; after the bloom it is asked to
/// walk them itself. Its world space is screen pixels from the bottom left, and what is added later lies on top.
class Overlay : public Component {
public:
    /// Calls DrawList::add() for each active and enabled Drawable, setting the clip and the alpha on its way.
    virtual void draw_overlay(DrawList& list) = 0;
};

} // namespace tw
