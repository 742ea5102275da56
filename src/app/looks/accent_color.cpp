/*
 * Turns a content value into a colour: plain values are read as they are, objects borrow only the
 * accent's hue.
 */
#include "app/looks/accent_color.h"

#include "core/utilities/tools_colors.h"
#include "engine/data.h"

namespace tw {

Color read_color(const Data& data, Color accent) {
    if (!data.is_object()) {
        return data.as<Color>();
    }
    return ToolsColors::from_hsv(ToolsColors::to_hsv(accent)._h, data["saturation"].as<float>(),
                                 data["value"].as<float>());
}

} // namespace tw
