#pragma once

#include "engine/scene/component.h"
#include "engine/text/text_style.h"

#include <string>
#include <vector>

namespace tw {

class Text;

/// Lets the shadow of a text drift to a new place, size and softness every eight or nine seconds.
class TextShadowController final : public Component {
public:
    /// One of the underlay's four properties, with its bounds as shares of the furthest that a shadow drifts.
    struct DataForMaterialProperty {
        std::string _name;
        float _range_min = 0.0F;
        float _range_max = 0.0F;
    };

    TextShadowController(Text& text_component, const TextStyle& base_material)
        : _text_component(text_component), _base_material(base_material) {}

    std::vector<DataForMaterialProperty> _material_properties_list{{"_UnderlayOffsetX", -1.0F, 1.0F},
                                                                   {"_UnderlayOffsetY", -1.0F, 1.0F},
                                                                   {"_UnderlayDilate", -1.0F, 0.8F},
                                                                   {"_UnderlaySoftness", 0.0F, 1.0F}};

private:
    void on_awake() override;
    void on_enable() override;
    void on_disable() override;
    Routine drift();

    Text& _text_component;
    TextStyle _base_material;
};

} // namespace tw
