/*
 * Sets up the map for a game that supports Feature::feature_map, and does nothing for other games.
 * build_map loads the map file, lays down the sea and the terrain, then gathers the checked
 * starting state, the holders, the templates and the looks in one MapDefinition. That is moved
 * into a MapController, which is published in the shared components. Unsuitable content is
 * reported through Data::fail on the map's data.
 */
#include "app/map/map_builder.h"

#include "app/scene_context.h"
#include "core/catalogue/game_definition.h"
#include "engine/data.h"
#include "engine/render/assets.h"
#include "engine/render/ribbon.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "map/map_check.h"
#include "map/map_controller.h"
#include "map/map_file.h"
#include "map/map_road.h"

namespace tw {

namespace {

/// Fills a window of any shape.
constexpr Vec2 sea_size{400.0F};
constexpr float road_bed_widening = 1.75F;

// LocationMaker reads the same "weak" entry for its gain and loss texts, so a change to it in the
// map file alters those as well as the low end of the strength colours.
SideLooks read_side(const Data& side) {
    return {._selection_color = side["frame"].as<Color>(),
            ._color_strength_min = side["weak"].as<Color>(),
            ._color_strength_max = side["strong"].as<Color>(),
            ._target_color = side["marker"].as<Color>()};
}

MapNotice read_notice(const Data& notice, Assets& assets) {
    return {assets.sprite(notice["picture"].as<std::string>()), notice["text"].as<std::string>()};
}

MapLooks read_looks(const Data& map, Assets& assets) {
    const Data roads = map["colors"]["roads"];
    MapLooks looks{._unit_visual_collection = read_unit_visuals(map, assets),
                   ._player = read_side(map["colors"]["player"]),
                   ._opponent = read_side(map["colors"]["opponent"]),
                   ._road_material = assets.make_material(map["road_material"]),
                   ._default_road_color_opponent = roads["opponent"].as<Color>(),
                   ._default_road_color_player = roads["player"].as<Color>(),
                   ._default_road_color_attack = roads["attack"].as<Color>(),
                   ._default_road_color_support_attack = roads["support"].as<Color>(),
                   ._battle_action_sprite_attack = assets.sprite("art/map/attack.svg"),
                   ._battle_action_sprite_defend = assets.sprite("art/map/defend.svg"),
                   ._notification_for_location_start = read_notice(map["notices"]["home"], assets),
                   ._notification_no_provision_path = read_notice(map["notices"]["no_path"], assets)};
    for (const std::string& marker : map["markers"].as_list<std::string>()) {
        looks._targets_sprites_list._sprites_list.push_back(assets.sprite(marker));
    }
    // An empty list is caught while the map is being built, not when a marker is first wanted.
    if (looks._targets_sprites_list._sprites_list.empty()) {
        map["markers"].fail("at least one picture");
    }
    return looks;
}

// The number of boards is the count of levels in the game's first sequence only: if that holds 40
// levels, the check is made against 40, whatever other sequences exist. A game without a sequence
// makes at(0) throw. The state is handed on as const, so the starting position cannot be changed
// through this pointer.
std::shared_ptr<const MapState> read_playable_map(const Data& map, const GameDefinition& game) {
    std::shared_ptr<const MapState> initial = read_initial_map(map);
    const auto boards = static_cast<int>(game._all_levels._levels_sequences.at(0)._levels_data.size());
    // An empty optional means the map can be played. Otherwise the text names what is lacking, and
    // it is reported against the map's own data.
    if (const std::optional<std::string> need = find_unmet_need(*initial, boards)) {
        map.fail(*need);
    }
    return initial;
}

// The colour is captured by value, since the template is called long after this function has
// returned. The bed is a child with order -28 and the band sits on the root with -27, so the band
// is laid over the bed.
ObjectTemplate road_template(Color bed_color) {
    return [bed_color](Node& parent) -> Node& {
        Node& root = parent.create_child("road");
        auto& bed = root.create_child("bed").add<Ribbon>();
        bed.set_sort_order(map_orders::road_bed);
        auto& band = root.add<Ribbon>();
        band.set_sort_order(map_orders::road);
        root.add<MapRoad>(band, bed, road_bed_widening, bed_color);
        return root;
    };
}

void add_terrain(SceneContext& context, Node& holder, const Data& map) {
    // The corner is half the size below and left of the origin, -200 by -200 for a size of 400,
    // which centres the sea on the map.
    const RoundedRect sea{._rect = {-sea_size / 2.0F, sea_size}, ._color = map["colors"]["sea"].as<Color>()};
    holder.create_child("sea").add<ShapeRenderer>(sea, map_orders::sea);
    holder.create_child("terrain").add<SpriteRenderer>(context._assets.sprite(map["terrain"].as<std::string>()),
                                                       map_orders::terrain);
}

} // namespace

void build_map(SceneContext& context) {
    if (!context._game._features.is_support(Feature::feature_map)) {
        return;
    }
    const Data map = Data::load(context._content.require(map_file_name));
    Node& holder = context._world.create_child("map", false);
    add_terrain(context, holder, map);

    // The "locations" holder is made before "roads", yet roads stay underneath, because their
    // orders of -28 and -27 are below those of the parts of a location, which start at -26. The
    // definition points at these holders, so they must live as long as its user.
    MapDefinition definition{._map_game_state_initial = read_playable_map(map, context._game),
                             ._area = read_map_area(map),
                             ._all_visual_holder = &holder,
                             ._units_holder = &holder.create_child("locations"),
                             ._roads_holder = &holder.create_child("roads"),
                             ._unit_template = location_template(context, map["colors"]),
                             ._road_template = road_template(map["colors"]["roads"]["bed"].as<Color>()),
                             ._looks = read_looks(map, context._assets)};
    // The window is an argument of this call, so it is built in full before the MapController
    // exists. While it is being built, _map_ui gets set but _map_controller does not yet point to
    // the new controller.
    context._components._map_controller = &context.add_controller<MapController>(
        "map", context._components, std::move(definition), build_map_window(context));
}

} // namespace tw
