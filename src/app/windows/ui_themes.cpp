/*
 * Turns a list of theme records into themes for the interface, resolving colour names against the
 * game's palette. read_ui_themes gives each record to a ThemeReader, whose theme method reads the
 * buttons, slider, bar and card. These all come down to shape and color, so defaults and colour
 * notation work alike throughout a theme.
 */
#include "app/windows/ui_themes.h"

#include "app/windows/palette.h"
#include "engine/data.h"
#include "engine/text/fonts.h"

namespace tw {

namespace {

class ThemeReader {
public:
    explicit ThemeReader(const Palette& palette) : _palette(palette) {}

    // filled_button and plain_button are read once and used in several places. A change to
    // filled_button alters the short and long buttons and the drawer's add button; plain_button
    // alters the small one and the drawer's remove button.
    [[nodiscard]] UICustomizationTheme theme(const Data& data) const {
        const UICustomText text{._font = font(data["font"])};
        const UICustomButton filled = button(data["filled_button"]);
        const UICustomButton plain = button(data["plain_button"]);
        // Read as a layer and then taken apart: its shape becomes the bar's background and its
        // colour the bar's foreground colour.
        const UICustomLayerImage bar = layer(data["bar"]);
        return {._name = data["name"].as<std::string>(),
                ._button_short = {._button = filled, ._text = text},
                ._button_long = {._button = filled, ._text = text},
                ._button_small = {._button = plain, ._text = text},
                ._button_round = {._button = button(data["round_button"])},
                ._button_levels = {._button = button(data["level_button"]), ._text = text},
                ._buttons_bar = {._background = bar._sprite, ._color_foreground = bar._color},
                ._slider = slider(data["slider"]),
                ._drawer = {._button_add = filled, ._button_remove = plain},
                ._button_tall = {._button = button(data["tall_button"]), ._text = text},
                ._card = {layer(data["card"])}};
    }

private:
    // Checks the name while the record is at hand, so a misspelt font is reported at its place in
    // the data. Fonts must be known before themes are read.
    [[nodiscard]] static std::string font(const Data& name) {
        if (!has_font(name.as<std::string>())) {
            name.fail("the name of a font");
        }
        return name.as<std::string>();
    }

    // Accepts a text starting with #, a palette name, or a list of a colour and its alpha. The
    // list ["ink", 0.5] reads "ink" through this same method and then gives it alpha 0.5.
    [[nodiscard]] Color color(const Data& data) const {
        if (data.is_list()) {
            const std::vector<Data> parts = data.items();
            if (parts.size() != 2) {
                data.fail("a colour and its alpha");
            }
            return color(parts[0]).with_alpha(parts[1].as<float>());
        }
        if (data.as<std::string>().starts_with('#')) {
            return data.as<Color>();
        }
        return data.as_one_of<Color>({{"accent", _palette._accent},
                                      {"ink", _palette._ink},
                                      {"paper", _palette._paper},
                                      {"tint", _palette._tint},
                                      {"gold", _palette._gold}});
    }

    // The fallback stands in only for a missing key; a value that is present is read as strictly
    // as elsewhere.
    [[nodiscard]] Color color_or(const Data& data, std::string_view key, Color fallback) const {
        return data.has(key) ? color(data[key]) : fallback;
    }

    [[nodiscard]] Shape shape(const Data& data) const {
        // Supplies the defaults for keys that are left out, except for the radius, which falls
        // back to Shape::round.
        const Shape plain;
        // shadow_drop is written as a downward distance, so its sign is flipped: 6 becomes an
        // offset of -6. The default is negated before it is passed in, so that the second minus
        // restores it when the key is missing.
        return {._radius = data.get("radius", Shape::round),
                ._top = color_or(data, "top", plain._top),
                ._bottom = color_or(data, "bottom", plain._bottom),
                ._border_width = data.get("border_width", plain._border_width),
                ._border_color = color_or(data, "border", plain._border_color),
                ._lip = data.get("lip", plain._lip),
                ._lip_color = color_or(data, "lip_color", plain._lip_color),
                ._shadow_color = color_or(data, "shadow", plain._shadow_color),
                ._shadow_offset = {0.0F, -data.get("shadow_drop", -plain._shadow_offset.y)},
                ._shadow_softness = data.get("shadow_softness", plain._shadow_softness)};
    }

    [[nodiscard]] UICustomLayerImage layer(const Data& data) const {
        return {._sprite = shape(data), ._color = color_or(data, "color", colors::white)};
    }

    // gloss is optional: without it the foreground is a default shape in a clear colour. color has
    // no fallback, so a button record needs one.
    [[nodiscard]] UICustomButton button(const Data& data) const {
        const bool has_gloss = data.has("gloss");
        return {._background = shape(data),
                ._foreground = has_gloss ? shape(data["gloss"]) : Shape{},
                ._foreground_color = has_gloss ? colors::white : colors::clear,
                ._button_color = color(data["color"])};
    }

    // The data's names do not match the fields word for word: track goes to the front layer and
    // fill to the middle one.
    [[nodiscard]] UICustomizationThemeSlider slider(const Data& data) const {
        return {._slider_background = layer(data["rim"]),
                ._slider_front = layer(data["track"]),
                ._slider_middle = layer(data["fill"]),
                ._knob_background = layer(data["knob"]),
                ._knob_front = layer(data["knob_cap"])};
    }

    // Borrowed, so the palette must outlive the reader.
    const Palette& _palette;
};

} // namespace

// Themes keep the order of the list, and an empty list gives no themes.
std::vector<UICustomizationTheme> read_ui_themes(const Data& file, const Palette& palette) {
    std::vector<UICustomizationTheme> themes;
    for (const Data& theme : file.items()) {
        themes.push_back(ThemeReader{palette}.theme(theme));
    }
    return themes;
}

} // namespace tw
