/*
 * Builds the moving landscapes and ambient effects from scenery.json under a node on the camera.
 * Each background becomes a node with one GameBackgroundAnimation over its layers, and each effect
 * a node with a particle system and an AmbientEffect. One controller is given all the animations,
 * and GameBackgroundController joins it with the effects. If the file asks for touch, an input
 * component is added to the world that works on the same animation controller.
 */
#include "app/scenery/scenery_builder.h"

#include "app/scene_context.h"
#include "engine/data.h"
#include "engine/render/assets.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/scenery/ambient_effects.h"
#include "presentation/scenery/game_background_animation.h"
#include "presentation/scenery/game_background_animation_controller.h"
#include "presentation/scenery/game_background_controller.h"
#include "presentation/scenery/game_background_user_input.h"
#include "presentation/scenery/view_anchor.h"

namespace tw {
namespace {

// These strings are the names accepted in the file; a new layer type needs an entry here as well
// as in the enum.
LayerType read_layer_type(const Data& data) {
    return data.as_one_of<LayerType>({{"sky_background", LayerType::sky_background},
                                      {"sky_gradient_top", LayerType::sky_gradient_top},
                                      {"sky_stars", LayerType::sky_stars},
                                      {"sky_sun", LayerType::sky_sun},
                                      {"sky_moon", LayerType::sky_moon},
                                      {"landscape", LayerType::landscape}});
}

/// A layer that its shader paints without a picture: a square of one unit.
std::shared_ptr<const Sprite> blank_sprite() {
    // One opaque white pixel at one pixel per unit gives the square its size of exactly one unit.
    return std::make_shared<Sprite>(
        Sprite{._texture = Texture::from_bitmap({{1, 1}, {255, 255, 255, 255}}), ._pixels_per_unit = 1.0F});
}

// Makes two nodes: the layer and, below it, its picture. The offset x from the file goes to the
// picture, so the layer's own position stays free of it. The result points at both, and they
// belong to the scene.
SimpleAnimatedLayer build_layer(Assets& assets, Node& background, const Data& data, int sort_order) {
    Node& layer = background.create_child(data["type"].as<std::string>());
    // Without a picture the layer uses the blank square, which then relies on a material to paint
    // something.
    const auto sprite = data.has("picture") ? assets.sprite(data["picture"].as<std::string>()) : blank_sprite();
    auto& renderer = layer.create_child("picture").add<SpriteRenderer>(sprite, sort_order);
    renderer.node().set_local_position({data.get("x", 0.0F), 0.0F, 0.0F});
    if (data.has("material")) {
        renderer.set_material(assets.material(data["material"].as<std::string>()));
    }
    return {._layer_type = read_layer_type(data["type"]),
            ._layer_game_object = &layer,
            ._layer_sprite_renderer = &renderer,
            ._normalized_distance = data["distance"].as<float>(),
            ._scale_factor = data["scale"].as<float>(),
            ._visual_is_start_random = data.get("is_random", false)};
}

GameBackgroundAnimation& build_background(const SceneContext& context, Node& view, const Data& data) {
    Node& node = view.create_child(data["name"].as<std::string>(), false);
    BackgroundDefinition definition{._material_moving = context._assets.material("scenery_scroll")};
    // Each background starts again at -1000, and its layers follow in the order of the file, the
    // first one furthest back. The decorative pictures are at -920, so up to 80 layers, ending at
    // -921, stay behind them.
    int sort_order = sort_orders::first_scenery_layer;
    for (const Data& layer : data["layers"].items()) {
        definition._simple_animated_layers.push_back(build_layer(context._assets, node, layer, sort_order++));
    }
    // These pictures belong to the background as a whole and are handed over next to the layers,
    // not as further layers.
    for (const std::string& picture : data["landscapes"].as_list<std::string>()) {
        definition._landscape_list.push_back(context._assets.sprite(picture));
    }
    return node.add<GameBackgroundAnimation>(context._components, std::move(definition));
}

AmbientEffect& build_ambient_effect(Assets& assets, const ViewAnchor& view, const Data& data) {
    Node& node = view.node().create_child(data["name"].as<std::string>(), false);
    ParticleDefinition particles = ParticleDefinition::read(data["particles"], assets);
    // These four are set after the file has been read, so they win over whatever it says. An
    // effect is thus a prewarmed, endless box emitter that is drawn in front of the backgrounds
    // and decorative pictures.
    particles._sort_order = sort_orders::ambient_effect;
    particles._shape = EmitterShape::box;
    particles._is_looping = true;
    particles._is_prewarmed = true;

    AmbientEffectDefinition definition{._start_color_two_random = data.get("two_random_colors", false),
                                       ._start_color_one_random = data.get("one_random_color", false)};
    // The definition's own value serves as the fallback, so an entry missing from the file leaves
    // the default in place.
    definition._emission_screen_portion = data.get("screen_portion", definition._emission_screen_portion);
    definition._emission_screen_position = data.get("screen_position", definition._emission_screen_position);
    // The particle system is an argument, so it is on the node before the AmbientEffect that takes
    // it is constructed.
    return node.add<AmbientEffect>(view, node.add<ParticleSystem>(std::move(particles)), definition);
}

} // namespace

void build_scenery(SceneContext& context) {
    const Data data = Data::load(context._content.require("scenery.json"));
    Components& components = context._components;
    Node& node = components._main_camera->node().create_child("scenery");
    node.set_ambient(true);
    // The anchor must exist before the effects are built, because each effect is given it and
    // hangs its own node below the anchor's.
    const auto& view = node.add<ViewAnchor>(*components._main_camera);

    std::vector<GameBackgroundAnimation*> backgrounds;
    for (const Data& background : data["backgrounds"].items()) {
        backgrounds.push_back(&build_background(context, node, background));
    }
    std::vector<AmbientEffect*> effects;
    for (const Data& effect : data["ambient_effects"].items()) {
        effects.push_back(&build_ambient_effect(context._assets, view, effect));
    }

    // A pair of durations for the animation controller; a file without the entry gets 120 seconds
    // for both.
    const Vec2 seconds = data.get("seconds_per_picture", Vec2{120.0F});
    auto& animations = node.add<GameBackgroundAnimationController>(backgrounds, Seconds{seconds.x}, Seconds{seconds.y});
    // The effects component is constructed first, as an argument, and the finished controller is
    // published in the components for the rest of the game.
    components._game_background_controller =
        &node.add<GameBackgroundController>(animations, node.add<GameBackgroundAmbientEffects>(effects));

    // Touch is optional. Without the entry no input component is made and the pointer in the
    // components is not set here. The surface hangs in the world, not below the camera as the
    // scenery does.
    if (data.has("touch")) {
        const BackgroundTouchDefinition touch{data["touch"]["frames_between_updates"].as<int>(),
                                              data["touch"]["sensitivity"].as<float>()};
        components._game_background_user_input =
            &context._world.create_child("scenery touch").add<GameBackgroundUserInput>(components, animations, touch);
    }
}

} // namespace tw
