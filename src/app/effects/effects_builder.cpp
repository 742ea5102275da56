/*
 * Turns effects.json into the list of effects that the VFX component is given. Each entry is read
 * once into a Recipe, and a template function keeps that recipe and builds a fresh node tree
 * whenever it is called. A tree starts with its emitters and flash, which are gathered into one
 * VFXParticleControl; the rocket, text and moving controls are then added and refer to that
 * control.
 */
#include "app/effects/effects_builder.h"

#include "app/scene_context.h"
#include "engine/data.h"
#include "engine/render/assets.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "presentation/effects/effect_auto_destruct.h"
#include "presentation/effects/effect_motions.h"
#include "presentation/effects/text_rising_control.h"
#include "presentation/effects/vfx.h"

namespace tw {
namespace {

/// Over the particles.
constexpr int top_sort_order = 110;

// One particle system of an effect or of a rocket's trail. The tint flag stands beside the
// particle settings in the same data object and is off when left out.
struct Emitter {
    ParticleDefinition _particles;
    bool _is_tinted = false;
};

// A point light that starts at full intensity and fades out over the duration.
struct Flash {
    Color _color;
    float _intensity = 1.0F;
    float _range = 5.0F;
    Seconds _duration{};
};

struct Rockets {
    std::shared_ptr<const Sprite> _picture;
    float _speed = 0.0F;
    Seconds _duration{};
    std::vector<Emitter> _trail;
};

struct RisingText {
    float _scale = 1.0F;
    TextStyle _style;
};

/// What an effect is made of, read once so that a bad file stops the start and not a move.
struct Recipe {
    std::string _name;
    /// For everything that names no material of its own.
    std::shared_ptr<Material> _material;
    std::vector<Emitter> _emitters;
    std::optional<Flash> _flash;
    std::optional<Rockets> _rockets;
    std::optional<RisingText> _text;
    bool _is_moving = false;
    bool _auto_destructs = false;
};

// A new kind has to be added to this table before effects.json can name it.
VFXExternal read_kind(const Data& data) {
    return data.as_one_of<VFXExternal>({{"Explosion", VFXExternal::Explosion},
                                        {"Smoke", VFXExternal::Smoke},
                                        {"Destroy", VFXExternal::Destroy},
                                        {"Confetti", VFXExternal::Confetti},
                                        {"Stop", VFXExternal::Stop},
                                        {"RisingText", VFXExternal::RisingText},
                                        {"Hammer", VFXExternal::Hammer},
                                        {"Bomb", VFXExternal::Bomb},
                                        {"Rockets", VFXExternal::Rockets},
                                        {"Appear", VFXExternal::Appear},
                                        {"Moving", VFXExternal::Moving}});
}

std::vector<Emitter> read_emitters(const Data& list, Assets& assets) {
    std::vector<Emitter> emitters;
    for (const Data& data : list.items()) {
        emitters.push_back({ParticleDefinition::read(data, assets), data.get("is_tinted", false)});
    }
    return emitters;
}

// Emitters and flash are optional for every kind, while the rocket and text fields are read just
// for their own kinds and have no defaults. Moving needs no fields of its own, only the flag.
Recipe read_recipe(const Data& data, VFXExternal kind, Assets& assets) {
    Recipe recipe{._name = data["kind"].as<std::string>(),
                  ._material = assets.material("effect"),
                  ._is_moving = kind == VFXExternal::Moving,
                  ._auto_destructs = data.get("auto_destruct", false)};
    if (data.has("emitters")) {
        recipe._emitters = read_emitters(data["emitters"], assets);
    }
    if (data.has("flash")) {
        const Data flash = data["flash"];
        recipe._flash = Flash{flash["color"].as<Color>(), flash["intensity"].as<float>(), flash["range"].as<float>(),
                              flash["duration"].as<Seconds>()};
    }
    if (kind == VFXExternal::Rockets) {
        recipe._rockets = Rockets{assets.sprite(data["picture"].as<std::string>()), data["speed"].as<float>(),
                                  data["duration"].as<Seconds>(), read_emitters(data["trail"], assets)};
    }
    if (kind == VFXExternal::RisingText) {
        TextStyle style = TextStyle::shadowed();
        style._outline_color = data["outline_color"].as<Color>();
        style._outline_width = data["outline_width"].as<float>();
        recipe._text = RisingText{data["scale"].as<float>(), style};
    }
    return recipe;
}

/// The first goes on the node itself. Answers those that take the event's colour.
std::vector<ParticleSystem*> add_emitters(Node& node, const std::vector<Emitter>& emitters, const Recipe& recipe) {
    std::vector<ParticleSystem*> tinted;
    for (const Emitter& emitter : emitters) {
        // Compares addresses, so the loop has to go by reference: a copy would never match the
        // front element, and even the first emitter would land on a child.
        Node& holder = &emitter == &emitters.front() ? node : node.create_child("emitter");
        auto& particles = holder.add<ParticleSystem>(emitter._particles);
        if (!particles.material()) {
            particles.set_material(recipe._material);
        }
        if (emitter._is_tinted) {
            tinted.push_back(&particles);
        }
    }
    return tinted;
}

Light& add_flash(Node& effect, const Flash& flash) {
    Node& node = effect.create_child("flash");
    // Pulled out along negative z, the side the camera is on, by three tenths of the range: a
    // range of 5 puts the light at -1.5.
    node.set_local_position({0.0F, 0.0F, -0.3F * flash._range});
    auto& light = node.add<Light>(Light::Kind::point, flash._color, flash._intensity);
    light.set_range(flash._range);
    // Fades in a straight line: with a full intensity of 2, a spent share of 0.25 leaves 1.5. The
    // full value is copied because the callback runs on after this function has returned; the
    // light is captured by reference, and the tween is started on that same light.
    tween::progress(light, flash._duration,
                    [&light, full = flash._intensity](float spent) { light.set_intensity(full * (1.0F - spent)); });
    return light;
}

// The heading is in degrees about z, so 0 and 180 turn two rockets opposite ways. The recipe must
// have rockets, as the optional is dereferenced without a check.
Node& add_rocket(Node& effect, const Recipe& recipe, float heading) {
    Node& rocket = effect.create_child("rocket");
    rocket.set_local_euler({0.0F, 0.0F, heading});
    add_emitters(rocket, recipe._rockets->_trail, recipe);
    rocket.add<SpriteRenderer>(recipe._rockets->_picture, top_sort_order).set_material(recipe._material);
    return rocket;
}

Text& add_text(Node& effect, const Recipe& recipe) {
    auto& text = effect.create_child("text").add<Text>("", TextFormat{._is_wrapping = false, ._line_spacing = 0.8F});
    text.node().set_local_scale(Vec3{recipe._text->_scale});
    text.set_style(recipe._text->_style);
    text.set_material(recipe._material);
    text.set_sort_order(top_sort_order);
    return text;
}

Node& build_effect(Node& parent, const Recipe& recipe) {
    Node& effect = parent.create_child(recipe._name, false);
    std::vector<ParticleSystem*> tinted = add_emitters(effect, recipe._emitters, recipe);
    std::vector<Light*> lights;
    if (recipe._flash) {
        lights.push_back(&add_flash(effect, *recipe._flash));
    }
    // Comes after the emitters and the flash, whose lists it takes over, and before the rocket,
    // text and moving controls, which are handed a reference to it.
    const auto& control = effect.add<VFXParticleControl>(std::move(tinted), std::move(lights));
    if (recipe._rockets) {
        Node& top = add_rocket(effect, recipe, 0.0F);
        Node& bottom = add_rocket(effect, recipe, 180.0F);
        effect.add<RocketsVFXControl>(control, top, bottom, recipe._rockets->_speed, recipe._rockets->_duration);
    }
    if (recipe._text) {
        effect.add<TextRisingControl>(control, add_text(effect, recipe));
    }
    if (recipe._is_moving) {
        effect.add<MovingVFXControl>(control);
    }
    if (recipe._auto_destructs) {
        effect.add<EffectAutoDestruct>();
    }
    return effect;
}

VFXExternalData read_effect(const Data& data, Assets& assets) {
    const VFXExternal kind = read_kind(data["kind"]);
    // The template keeps its own copy of the recipe, so it does not depend on the data that was
    // read. Flags left out of the file are off, and the screen view defaults to 0.5 on both axes.
    return {._vfx_external = kind,
            ._effect_template = [recipe = read_recipe(data, kind, assets)](Node& parent) -> Node& {
                return build_effect(parent, recipe);
            },
            ._replace_base_color = data.get("replace_base_color", false),
            ._use_random_color = data.get("use_random_color", false),
            ._default_rotation = data.get("default_rotation", Vec3{0.0F}),
            ._destroy_when_done = data.get("destroy_when_done", false),
            ._is_single_event = data.get("is_single_event", false),
            ._match_to_screen_size = data.get("match_to_screen_size", false),
            ._match_position_to_screen = data.get("match_position_to_screen", false),
            ._match_position_to_screen_view = data.get("screen_view", Vec2{0.5F})};
}

} // namespace

void build_effects(SceneContext& context) {
    std::vector<VFXExternalData> effects;
    // Every entry is read before the VFX node is made, so a bad one throws while the components
    // still have no new VFX.
    for (const Data& effect : Data::load(context._content.require("effects.json")).items()) {
        effects.push_back(read_effect(effect, context._assets));
    }
    context._components._vfx =
        &context._world.create_child("effects").add<VFX>(context._components, std::move(effects));
}

} // namespace tw
