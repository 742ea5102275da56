#pragma once

#include "presentation/appearance/appearance_properties.h"
#include "presentation/appearance/tile_look_identifier.h"

#include <cstdint>
#include <map>

namespace tw {

class Random;
class Shader;

enum class RequestType {
    unknown,
    dice_movable,
    dice_immovable_not_spawn,
    dice_immovable_spawn,
    dice_dot,
    tile_movable,
    tile_immovable,
    tile_two_colors_movable,
    tile_two_colors_immovable,
    border,
};

/// What a tile needs, and which tile it is.
struct SupplyRequest {
    RequestType _request_type = RequestType::unknown;
    TileLookIdentifier _look;
    std::uint32_t _unique_id = 0;
};

/// What the supplier builds its materials on.
struct TileShading {
    std::shared_ptr<const Shader> _shader_smooth_with_textures;
    std::shared_ptr<const Shader> _shader_smooth_with_textures_two_colors;
    /// Says where a tile of two colours shows its second one.
    AppearanceImmovableTexture _sprite_combined_colors;
};

/// The colour at an identifier's index; cyan when the level has no such identifier.
[[nodiscard]] Color base_color_of(const std::vector<Color>& base_colors, int identifier);

/// Builds and caches the materials of tiles and dice, so that the tiles of one colour share a few materials in place
/// of owning one each. It reads the theme and the level's colours as they are at each request; whoever changes them
/// drops what has gone stale.
class TilesMaterialsSupplier {
public:
    TilesMaterialsSupplier(TileShading shading, const AppearancePropertiesForTile& theme,
                           const std::vector<Color>& base_colors, Random& random);

    /// Null for `unknown`, and for dots and borders when the theme has no record of them.
    [[nodiscard]] std::shared_ptr<Material> supply(const SupplyRequest& request);

    /// Drops all but the templates.
    void clear_identifiers();
    void clear_all();
    /// Drops the materials of one type; for dots and borders, which have no other, the template.
    void clear_by_request(RequestType request_type);
    void clear_template(RequestType request_type);
    /// Without variations no surface is shown, and an identifier has one material in place of three.
    void variations_change(bool is_variations_turn_off) { _variations_is_off = is_variations_turn_off; }

private:
    struct Key {
        RequestType _request_type;
        std::uint32_t _identifier;
        std::uint32_t _variation;

        auto operator<=>(const Key&) const = default;
    };

    [[nodiscard]] Key key_of(const SupplyRequest& request) const;
    [[nodiscard]] std::shared_ptr<Material> template_of(RequestType request_type);
    [[nodiscard]] std::shared_ptr<Material> make_template(RequestType request_type) const;
    [[nodiscard]] std::shared_ptr<Material> make_material(const SupplyRequest& request);
    void add_overlay(Material& material, bool is_spawn) const;
    void add_surface(Material& material);

    TileShading _shading;
    const AppearancePropertiesForTile& _theme;
    const std::vector<Color>& _base_colors;
    Random& _random;
    std::map<RequestType, std::shared_ptr<Material>> _templates;
    std::map<Key, std::shared_ptr<Material>> _materials;
    bool _variations_is_off = false;
};

} // namespace tw
