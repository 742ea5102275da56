/*
 * Answers requests for tile and dice materials from two caches. A template per request type holds
 * what all tiles of that type share, and a clone of it per key adds the identifier's colours and a
 * random cell of the surface. Dots and borders skip the second step and use the theme's own
 * material directly. Entries are built at the first request and stay until a clear method drops
 * them, so a change of theme, colours or variations shows up only after the matching clear and a
 * new request.
 */
#include "presentation/appearance/tiles_materials_supplier.h"

#include "engine/random.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

#include <utility>

namespace tw {
namespace {

constexpr std::uint32_t variations_amount_default = 3;
constexpr float smoothness = 0.65F;
constexpr Color magenta{1.0F, 0.0F, 1.0F, 1.0F};
// Both texture slots of a template start with this; add_overlay and add_surface put their own
// colour over it.
constexpr Color empty_slot = colors::white.with_alpha(0.0F);
constexpr Color plain_overlay = colors::white.with_alpha(0.55F);
constexpr Color plain_spawn_overlay = colors::black.with_alpha(0.4F);

bool is_template_only(RequestType type) {
    return type == RequestType::dice_dot || type == RequestType::border;
}

bool is_two_colors(RequestType type) {
    return type == RequestType::tile_two_colors_movable || type == RequestType::tile_two_colors_immovable;
}

bool is_immovable(RequestType type) {
    return type == RequestType::dice_immovable_not_spawn || type == RequestType::dice_immovable_spawn ||
           type == RequestType::tile_immovable || type == RequestType::tile_two_colors_immovable;
}

std::shared_ptr<Texture> texture_of(const std::shared_ptr<const Sprite>& sprite) {
    return sprite ? sprite->_texture : nullptr;
}

// The speed is written even when it is zero, but only a moving texture marks the material as
// animated.
void set_scrolling(Material& material, std::string_view property, Vec2 speed) {
    material.set_vector(property, speed);
    if (speed != Vec2{0.0F}) {
        material.set_animated(PictureChange::ambient);
    }
}

} // namespace

// The sign is tested before the cast to an unsigned index. With five colours, identifier 4 gives
// the last one, while 5 and -1 give cyan.
Color base_color_of(const std::vector<Color>& base_colors, int identifier) {
    const bool is_valid = identifier >= 0 && std::cmp_less(identifier, base_colors.size());
    return is_valid ? base_colors[static_cast<std::size_t>(identifier)] : colors::cyan;
}

TilesMaterialsSupplier::TilesMaterialsSupplier(TileShading shading, const AppearancePropertiesForTile& theme,
                                               const std::vector<Color>& base_colors, Random& random)
    : _shading(std::move(shading)), _theme(theme), _base_colors(base_colors), _random(random) {}

std::shared_ptr<Material> TilesMaterialsSupplier::supply(const SupplyRequest& request) {
    if (request._request_type == RequestType::unknown) {
        return nullptr;
    }
    if (is_template_only(request._request_type)) {
        return template_of(request._request_type);
    }
    // The reference points into the map, so the assignment below fills the cache entry itself.
    std::shared_ptr<Material>& material = _materials[key_of(request)];
    if (!material) {
        material = make_material(request);
    }
    return material;
}

// Tiles that still hold a dropped material keep it alive through their shared pointer and go on
// showing it until they request again.
void TilesMaterialsSupplier::clear_identifiers() {
    _materials.clear();
}

void TilesMaterialsSupplier::clear_all() {
    _materials.clear();
    _templates.clear();
}

// For other types the template stays, so a change to what the template holds, such as the overlay,
// needs clear_all or clear_template.
void TilesMaterialsSupplier::clear_by_request(RequestType request_type) {
    if (is_template_only(request_type)) {
        clear_template(request_type);
    }
    std::erase_if(_materials, [request_type](const auto& entry) { return entry.first._request_type == request_type; });
}

void TilesMaterialsSupplier::clear_template(RequestType request_type) {
    _templates.erase(request_type);
}

TilesMaterialsSupplier::Key TilesMaterialsSupplier::key_of(const SupplyRequest& request) const {
    // A tile without an identifier has a key of its own, or it would hand its cyan on to the tiles of another.
    auto identifier = static_cast<std::uint32_t>(request._look._look_identifier);
    if (is_two_colors(request._request_type)) {
        // Folds the pair into one number. With five colours, first 2 and second 3 give 3 + 5 * 2 =
        // 13. Pairs stay distinct as long as the second identifier is below the number of colours.
        identifier = static_cast<std::uint32_t>(request._look._second_identifier) +
                     static_cast<std::uint32_t>(_base_colors.size()) * identifier;
    }
    // Unique ids 0, 3 and 6 share variation 0, and 7 gets variation 1. Variation 0 is also the key
    // when variations are off, so the materials must be cleared after a switch.
    return {request._request_type, identifier, _variations_is_off ? 0 : request._unique_id % variations_amount_default};
}

std::shared_ptr<Material> TilesMaterialsSupplier::template_of(RequestType request_type) {
    std::shared_ptr<Material>& material = _templates[request_type];
    // A null from make_template is not final: the next request tries again, and finds the record
    // if the theme has gained one.
    if (!material) {
        material = make_template(request_type);
    }
    return material;
}

std::shared_ptr<Material> TilesMaterialsSupplier::make_template(RequestType request_type) const {
    if (request_type == RequestType::dice_dot) {
        const auto* dots = _theme.find_if_can<AppearanceDiceDots>();
        return dots != nullptr ? dots->_material : nullptr;
    }
    if (request_type == RequestType::border) {
        const auto* tile_material = _theme.find_if_can<AppearanceTileMaterial>();
        return tile_material != nullptr ? tile_material->_border : nullptr;
    }

    auto material =
        std::make_shared<Material>(is_two_colors(request_type) ? _shading._shader_smooth_with_textures_two_colors
                                                               : _shading._shader_smooth_with_textures);
    // A placeholder, like the cyan second colour below; make_material replaces both on the clone.
    material->set_color("ColorBase", magenta);
    material->set_float("Smoothness", smoothness);
    material->set_color("Color01", empty_slot);
    material->set_color("Color02", empty_slot);
    // The overlay depends on the type and not on the tile, so it belongs in the template and the
    // clones inherit it.
    if (is_immovable(request_type)) {
        add_overlay(*material, request_type == RequestType::dice_immovable_spawn);
    }
    if (is_two_colors(request_type)) {
        material->set_texture("SplitColorsTexture", texture_of(_shading._sprite_combined_colors._sprite));
        material->set_color("ColorSecond", colors::cyan);
        set_scrolling(*material, "SpeedSplit", _shading._sprite_combined_colors._speed_direction);
    }
    return material;
}

std::shared_ptr<Material> TilesMaterialsSupplier::make_material(const SupplyRequest& request) {
    // supply has already dealt with unknown, dots and borders, and for the remaining types
    // make_template gives a material, so the pointer is not null here. Cloning keeps the tile's
    // colours out of the shared template.
    std::shared_ptr<Material> material = template_of(request._request_type)->clone();
    material->set_color("ColorBase", base_color_of(_base_colors, request._look._look_identifier));
    if (is_two_colors(request._request_type)) {
        material->set_color("ColorSecond", base_color_of(_base_colors, request._look._second_identifier));
    }
    add_surface(*material);
    return material;
}

void TilesMaterialsSupplier::add_overlay(Material& material, bool is_spawn) const {
    const AppearanceImmovableTexture plain{._regular_color = plain_overlay, ._spawn_color = plain_spawn_overlay};
    const auto* chosen = _theme.find_if_can<AppearanceImmovableTexture>();
    // Without a record in the theme the plain overlay stands in: a half-transparent tint with no
    // texture, tiling or speed set here.
    const AppearanceImmovableTexture& overlay = chosen != nullptr ? *chosen : plain;

    material.set_texture("Texture02", texture_of(is_spawn ? overlay._sprite_spawn : overlay._sprite));
    material.set_color("Color02", is_spawn ? overlay._spawn_color : overlay._regular_color);
    // The spawn overlay ignores the theme's tiling and speed; it covers the face once and stands
    // still.
    material.set_vector("Tilling02", is_spawn ? Vec2{1.0F} : overlay._tiling);
    material.set_vector("Offset02", Vec2{0.0F});
    set_scrolling(material, "SpeedSecond", is_spawn ? Vec2{0.0F} : overlay._speed_direction);
}

void TilesMaterialsSupplier::add_surface(Material& material) {
    const auto* surface = _theme.find_if_can<AppearanceTexture>();
    if (_variations_is_off || surface == nullptr) {
        return;
    }
    // The cell is drawn once per material, so tiles that share a key show the same part of the
    // surface.
    const int column = _random.range(0, surface->_element_parts.x);
    const int row = _random.range(0, surface->_element_parts.y);
    const Vec2 parts{surface->_element_parts};
    material.set_texture("Texture01", texture_of(surface->_texture));
    material.set_color("Color01", surface->_blend_color);
    // With 4 by 2 parts, column 3 and row 1 give the offset (0.75, 0.5), and the tiling below is
    // (0.25, 0.5), one cell. The parts were turned into floats first, so nothing is rounded to
    // whole numbers.
    material.set_vector("Offset01", Vec2{column, row} / parts);
    material.set_vector("Tilling01", 1.0F / parts);
}

} // namespace tw
