#pragma once

#include "engine/clock.h"
#include "engine/color.h"
#include "engine/handle.h"
#include "engine/math.h"

#include <string>
#include <utility>
#include <vector>

namespace tw {

class Node;

/// What the records below have in common. Each asks, over the hub, for an effect at some places in the world. The
/// hub delivers by exact type, so this base is never published or subscribed to itself.
struct VFXEvent {
    /// Leaves the timing to the effect.
    static constexpr Seconds own_duration{-1.0F};

    VFXEvent(std::vector<Vec3> positions, std::vector<Color> color, Seconds duration = own_duration,
             const Handle<Node>& parent_transform = {})
        : _positions(std::move(positions)),
          _color(std::move(color)),
          _duration(duration),
          _parent_transform(parent_transform) {}
    VFXEvent(std::vector<Vec3> positions, std::vector<Color> color, const Handle<Node>& parent_transform)
        : VFXEvent(std::move(positions), std::move(color), own_duration, parent_transform) {}

    std::vector<Vec3> _positions;
    /// The colour of the effect at the position with the same index.
    std::vector<Color> _color;
    Seconds _duration;
    /// The effect moves with this node. Empty stands for the effects controller's own.
    Handle<Node> _parent_transform;
};

/// A move of a tile begins.
struct EventTileTouched : VFXEvent {
    using VFXEvent::VFXEvent;
};

/// A tile comes to rest; both tiles, after a swap.
struct EventTileEndMoving : VFXEvent {
    using VFXEvent::VFXEvent;
};

/// Tiles are removed by a booster or a merge.
struct EventTileDestroy : VFXEvent {
    using VFXEvent::VFXEvent;
};

/// A tile starts to turn. It makes a sound and shows nothing.
struct EventTileRotating : VFXEvent {
    using VFXEvent::VFXEvent;
};

/// An immovable tile is touched.
struct EventStop : VFXEvent {
    using VFXEvent::VFXEvent;
};

/// The booster that removes one tile is dropped.
struct EventHammer : VFXEvent {
    using VFXEvent::VFXEvent;
};

/// The booster that removes a neighbourhood is dropped.
struct EventBomb : VFXEvent {
    using VFXEvent::VFXEvent;
};

/// The booster that removes a row or a column is dropped.
struct EventRockets : VFXEvent {
    EventRockets(std::vector<Vec3> positions, std::vector<Color> color, Seconds duration, bool is_horizontal)
        : VFXEvent(std::move(positions), std::move(color), duration), _is_horizontal(is_horizontal) {}

    bool _is_horizontal;
};

/// A text over the board, in the first colour. A duration or font size of 0 or less stands for the effect's own.
struct EventRisingText : VFXEvent {
    EventRisingText(std::vector<Vec3> positions, std::vector<Color> color, Seconds duration, std::string text,
                    float font_size, bool is_rise, bool is_shake)
        : VFXEvent(std::move(positions), std::move(color), duration),
          _text(std::move(text)),
          _font_size(font_size),
          _is_rise(is_rise),
          _is_shake(is_shake) {}

    std::string _text;
    float _font_size;
    bool _is_rise;
    bool _is_shake;
};

/// A tile shows up in the drawer.
struct EventAppear : VFXEvent {
    using VFXEvent::VFXEvent;
};

/// One effect, in one colour, flies from the first position to the second.
struct EventMoving : VFXEvent {
    using VFXEvent::VFXEvent;
};

/// A level is won.
struct EventWin : VFXEvent {
    using VFXEvent::VFXEvent;
};

} // namespace tw
