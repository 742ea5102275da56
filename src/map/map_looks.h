#pragma once

#include "engine/color.h"
#include "map/unit_visual_collection.h"
#include "ui/widgets/sprites_list.h"

#include <memory>
#include <string>

namespace tw {

class Material;

/// How the locations of one side are dressed.
struct SideLooks {
    /// For the frames that show the owner and the selection.
    Color _selection_color;
    Color _color_strength_min;
    Color _color_strength_max;
    /// For the marker of a location on the front.
    Color _target_color;
    /// May be null.
    std::shared_ptr<Material> _target_material;
};

/// What the action menu says where it has no action to offer.
struct MapNotice {
    std::shared_ptr<const Sprite> _picture;
    std::string _text;
};

/// The pictures, colours and materials of the map.
struct MapLooks {
    [[nodiscard]] const SideLooks& side(bool is_player) const { return is_player ? _player : _opponent; }

    UnitVisualCollection _unit_visual_collection;
    /// Each location picks one of them for its marker.
    SpritesList _targets_sprites_list;
    SideLooks _player;
    SideLooks _opponent;

    /// Flows from a road's first end to its second, at the rate of its property "speed".
    std::shared_ptr<Material> _road_material;
    Color _default_road_color_opponent;
    Color _default_road_color_player;
    Color _default_road_color_attack;
    Color _default_road_color_support_attack;

    std::shared_ptr<const Sprite> _battle_action_sprite_attack;
    std::shared_ptr<const Sprite> _battle_action_sprite_defend;
    MapNotice _notification_for_location_start;
    MapNotice _notification_no_provision_path;
};

} // namespace tw
