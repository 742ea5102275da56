#pragma once

#include "board/tiles/tile_control.h"
#include "core/events/vfx_events.h"
#include "engine/hub.h"
#include "engine/scene/node.h"

// Effects and sounds never hear of a move directly: the board tells them over the hub.

namespace tw {

template <class Event>
void publish_effect(Hub& hub, Vec3 position, Color color) {
    hub.publish(Event{{position}, {color}});
}

/// In the tile's colour.
template <class Event>
void publish_effect(const TileControl& tile, Vec3 position) {
    publish_effect<Event>(tile.hub(), position, tile.get_current_color_by_identifier());
}

/// Where the tile is, in its colour.
template <class Event>
void publish_effect(const TileControl& tile) {
    publish_effect<Event>(tile, tile.node().position());
}

/// A number with its sign, which rises.
void publish_points(const TileControl& tile, Vec3 position, int points);
/// The cheer for a merge of more than three dice, over its origin, in the colour of the first die of the group.
void publish_big_merge(const TileControl& origin, Color color, int dice_amount);

} // namespace tw
