/*
 * Keeps a text's shadow drifting by tweening single fields of its style. While the component is
 * enabled, a routine draws a new target for each listed property, starts one tween for each, and
 * sleeps until they are done and a rest has passed.
 */
#include "presentation/decoration/text_shadow_controller.h"

#include "engine/text/text.h"
#include "engine/tween/tweens.h"

#include <stdexcept>

namespace tw {
namespace {

/// In ems.
constexpr float furthest_drift = 0.06F;
constexpr Seconds rest = 7s;

// The reference points into `style`, so it is valid only as long as that object. An unknown name
// throws.
float& property_of(TextStyle& style, const std::string& name) {
    if (name == "_UnderlayOffsetX") {
        return style._underlay_offset.x;
    }
    if (name == "_UnderlayOffsetY") {
        return style._underlay_offset.y;
    }
    if (name == "_UnderlayDilate") {
        return style._underlay_dilate;
    }
    if (name == "_UnderlaySoftness") {
        return style._underlay_softness;
    }
    throw std::invalid_argument("TextShadowController, an underlay has no property " + name);
}

Property<float> style_property(Text& text, const std::string& name) {
    const auto get = [&text, name] {
        TextStyle style = text.style();
        return property_of(style, name);
    };
    // Several of these tweens run on one text at once. Reading the current style anew for each
    // write keeps the fields that the others have just changed.
    const auto set = [&text, name](float value) {
        TextStyle style = text.style();
        property_of(style, name) = value;
        text.set_style(style);
    };
    return {get, set};
}

} // namespace

void TextShadowController::on_awake() {
    _text_component.set_style(_base_material);
}

void TextShadowController::on_enable() {
    start_routine(drift());
}

void TextShadowController::on_disable() {
    stop_all_routines();
    // Stopping the routine only prevents new tweens; those already started have to be killed as
    // well.
    tween::kill(*this);
}

Routine TextShadowController::drift() {
    while (true) {
        const Seconds duration{random().range(1.0F, 2.0F)};
        for (const DataForMaterialProperty& property : _material_properties_list) {
            // Bounds of -1 and 0.8 give a target between -0.06 and 0.048.
            const float target = random().range(property._range_min, property._range_max) * furthest_drift;
            tween::value(*this, style_property(_text_component, property._name), target, duration);
        }
        co_await wait(duration + rest);
    }
}

} // namespace tw
