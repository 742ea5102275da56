/*
 * Creates the win word and the controllers that animate it and the story text. The order follows
 * the references: the text comes first, TextEffectWin takes it, and AnimationHub takes
 * TextEffectWin. The hub and the text effects are then entered in Components, where other parts
 * find them, while the win effect is reached through the hub.
 */
#include "app/animation/animation_builder.h"

#include "app/scene_context.h"
#include "engine/render/material.h"
#include "engine/text/text.h"
#include "presentation/animation/animation_hub.h"
#include "presentation/animation/text_effect_win.h"
#include "presentation/text_effects/text_effects.h"

namespace tw {
namespace {

/// Above the board and all its effects.
constexpr int win_text_sort_order = 1000;

/// The word takes any bright hue over any scenery: the white rim sets off the dark hues, and the shadow the light ones.
constexpr TextStyle win_text_style{._face_dilate = 0.014F,
                                   ._outline_color = colors::white,
                                   ._outline_width = 0.04F,
                                   ._underlay_color = Color::from_rgb(0x141833, 0.8F),
                                   ._underlay_offset = {0.0F, -0.035F},
                                   ._underlay_dilate = 0.05F,
                                   ._underlay_softness = 0.03F};

// The text starts empty and belongs to its node below the world, so callers hold only a reference.
Text& build_win_text(Node& world) {
    const TextFormat format{._font = std::string{fonts::comfortaa_bold},
                            ._is_wrapping = false,
                            ._is_auto_size = true,
                            ._letter_spacing = 0.02F};
    Text& text = world.create_child("win_text", false).add<Text>("", format);
    text.set_style(win_text_style);
    text.set_sort_order(win_text_sort_order);

    // The word gets a material of its own because switching off the depth test would change
    // everything else that shared it. Without the test, geometry nearer to the camera cannot hide
    // the word, which the sort order alone does not ensure.
    auto over_everything = std::make_shared<Material>(nullptr, Blend::alpha);
    over_everything->set_depth_tested(false);
    text.set_material(std::move(over_everything));
    return text;
}

} // namespace

void build_animation(SceneContext& context) {
    Components& components = context._components;
    auto& win = context.add_controller<TextEffectWin>("text_effect_win", components, build_win_text(context._world));
    components._animation_hub = &context.add_controller<AnimationHub>("animation_hub", components, win);
    components._text_effects = &context.add_controller<TextEffects>("text_effects");
}

} // namespace tw
