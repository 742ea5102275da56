/*
 * Builds the tile appearance definition from looks/tile_themes.json: the options for each
 * ThemeChoice, plus booster looks, shading, palettes and line sprites. OptionReader turns one data
 * object into an AppearanceOption, whose _add_to function puts a record or newly made meshes into
 * a theme. The option_lists table ties each choice to its key in the file, its feature switch and
 * its reader method, and read_options walks one such list. The _add_to functions capture their
 * values by copy, so the reader can go once loading is over.
 */
#include "app/looks/tile_themes_file.h"

#include "app/looks/accent_color.h"
#include "app/looks/palettes_file.h"
#include "core/catalogue/game_definition.h"
#include "core/save/format/booster_type.h"
#include "engine/render/assets.h"
#include "engine/render/material.h"
#include "engine/text/fonts.h"
#include "presentation/appearance/meshes/booster_meshes.h"
#include "presentation/appearance/meshes/dice_meshes.h"
#include "presentation/appearance/meshes/tile_meshes.h"

#include <fmt/core.h>

namespace tw {
namespace {

constexpr float frame_smoothness = 0.45F;
constexpr float dots_smoothness = 0.3F;
constexpr float booster_smoothness = 0.7F;
constexpr Vec3 booster_collider_size{1.36F, 1.36F, 1.0F};
/// Patterns are drawn in white, on which the settings could not show them.
constexpr Color pattern_picture_color = Color::from_rgb(0x7F8BC4);

using MakeMesh = std::shared_ptr<const Mesh> (*)();

/// Reads the options of one kind each, but for their names.
class OptionReader {
public:
    OptionReader(Assets& assets, Color accent) : _assets(assets), _accent(accent) {}

    [[nodiscard]] AppearanceOption tile_shape(const Data& data) const {
        const TileShape shape{data["corner_radius"].as<float>(), data["bevel"].as<float>(),
                              RailShape{data["rail_width"].as<float>(), data["rail_bevel"].as<float>()}};
        // Captures just the numbers: the meshes are made when the option is added to a theme, not
        // while the file is read.
        return {._add_to = [shape](AppearancePropertiesForTile& theme) { theme.add(make_tile_meshes(shape)); },
                ._picture = sprite(data["picture"])};
    }

    [[nodiscard]] AppearanceOption frame_color(const Data& data) const {
        const Color color = read_color(data["color"], _accent);
        return option_of(AppearanceTileMaterial{soft_material(color, frame_smoothness)}, swatch(), color);
    }

    [[nodiscard]] AppearanceOption dice_shape(const Data& data) const {
        const DiceShape shape{data["edge_radius"].as<float>(), data["pip_scale"].as<float>()};
        return {._add_to = [shape](AppearancePropertiesForTile& theme) { theme.add(make_dice_meshes(shape)); },
                ._picture = sprite(data["picture"])};
    }

    [[nodiscard]] AppearanceOption dots_color(const Data& data) const {
        const Color color = read_color(data["color"], _accent);
        const AppearanceDiceDots dots{soft_material(color, dots_smoothness), data.get("bloom", 0.0F)};
        // The record is const, yet the material behind its pointer can still be changed. Any bloom
        // above 0 switches the glow fully on, so 0.2 gives a glow of 1 and a missing bloom gives
        // 0; the strength itself travels in the record.
        dots._material->set_glow(dots._bloom > 0.0F ? 1.0F : 0.0F);
        return option_of(dots, _assets.sprite("art/tiles/options/dot.svg"), color);
    }

    [[nodiscard]] AppearanceOption text_color(const Data& data) const {
        const Color color = read_color(data["color"], _accent);
        return option_of(AppearanceTextColor{color}, swatch(), color);
    }

    [[nodiscard]] AppearanceOption font(const Data& data) const {
        const auto name = data["font"].as<std::string>();
        if (!has_font(name)) {
            data["font"].fail("the name of a font");
        }
        return option_of(AppearanceTextFont{name}, nullptr, colors::white);
    }

    // A group has either pictures or texts as its members: "faces" wins when both are present, and
    // "texts" is then not read.
    [[nodiscard]] AppearanceOption group_style(const Data& data) const {
        AppearanceGroup group;
        const bool has_faces = data.has("faces");
        for (const Data& member : data[has_faces ? "faces" : "texts"].items()) {
            if (has_faces) {
                group._members.emplace_back(AppearanceFace{sprite(member)});
            } else {
                group._members.emplace_back(AppearanceText{member.as<std::string>()});
            }
        }
        // Null when the group is made of texts, and then the preview has to come from "picture".
        const AppearanceFace* first = group.face_at(0);
        return option_of(group, first != nullptr ? first->_face : sprite(data["picture"]), colors::white);
    }

    [[nodiscard]] AppearanceOption surface(const Data& data) const {
        // An entry without a picture stands for a plain surface: an empty record, shown as a
        // tinted swatch. With one, the cells, colour and preview are read as well.
        if (!data.has("picture")) {
            return option_of(AppearanceTexture{}, swatch(), pattern_picture_color);
        }
        const AppearanceTexture texture{sprite(data["picture"]), data["cells"].as<IVec2>(),
                                        read_color(data["color"], _accent)};
        return option_of(texture, sprite(data["preview"]), colors::white);
    }

    // Builds on the plain pattern and adds the colours and the spawn picture. The preview uses the
    // fixed pattern colour, not the regular one from the file.
    [[nodiscard]] AppearanceOption immovable_texture(const Data& data) const {
        AppearanceImmovableTexture overlay = pattern(data);
        overlay._regular_color = read_color(data["color"], _accent);
        overlay._sprite_spawn = sprite(data["spawn_picture"]);
        overlay._spawn_color = read_color(data["spawn_color"], _accent);
        return option_of(overlay, overlay._sprite, pattern_picture_color);
    }

    // Public because the two-colour shading uses a bare pattern too, without an option around it.
    // Left out, speed is zero and tiling is 1 on both axes.
    [[nodiscard]] AppearanceImmovableTexture pattern(const Data& data) const {
        return {._sprite = sprite(data["picture"]),
                ._speed_direction = data.get("speed", Vec2{0.0F}),
                ._tiling = data.get("tiling", Vec2{1.0F})};
    }

    [[nodiscard]] AppearanceOption boosters(const Data& list) const {
        const std::shared_ptr<Material> material = soft_material(colors::white, booster_smoothness);
        // Pairs each look with the function that makes its mesh, which is not called until the
        // looks are added to a theme.
        std::vector<std::pair<BoosterPhysicalData, MakeMesh>> looks;
        for (const Data& data : list.items()) {
            looks.emplace_back(BoosterPhysicalData{._booster_type = read_booster_type(data["type"]),
                                                   ._materials = {material},
                                                   ._rotation = data.get("rotation", Vec3{0.0F}),
                                                   ._collider_size = booster_collider_size},
                               booster_mesh(data["mesh"]));
        }
        return {._add_to = [looks](AppearancePropertiesForTile& theme) {
            AppearanceBoostersMeshes meshes;
            for (const auto& [look, make_mesh] : looks) {
                // The captured look is copied into the new list and the mesh is set on that copy,
                // so the captured one stays without a mesh and can be used again.
                meshes._booster_physical_data_list.emplace_back(look)._mesh = make_mesh();
            }
            theme.add(std::move(meshes));
        }};
    }

    [[nodiscard]] std::shared_ptr<const Sprite> sprite(const Data& name) const {
        return _assets.sprite(name.as<std::string>());
    }

private:
    // The function keeps the record by value. A record that holds a material copies only the
    // pointer, so themes given the same option share that material.
    template <class Record>
    static AppearanceOption option_of(Record record, std::shared_ptr<const Sprite> picture, Color picture_color) {
        return {._add_to = [record](AppearancePropertiesForTile& theme) { theme.add(record); },
                ._picture = std::move(picture),
                ._picture_color = picture_color};
    }

    static MakeMesh booster_mesh(const Data& name) {
        return name.as_one_of<MakeMesh>({{"hammer", make_hammer_mesh},
                                         {"bomb", make_bomb_mesh},
                                         {"rockets", make_rockets_mesh},
                                         {"star", make_star_mesh}});
    }

    [[nodiscard]] std::shared_ptr<const Sprite> swatch() const {
        return _assets.sprite("art/tiles/options/swatch.svg");
    }

    // Makes a new material on each call, so options of different colours do not overwrite one
    // another.
    [[nodiscard]] std::shared_ptr<Material> soft_material(Color color, float smoothness) const {
        auto material = std::make_shared<Material>(_assets.shader("soft"));
        material->set_color("ColorBase", color);
        material->set_float("Smoothness", smoothness);
        return material;
    }

    Assets& _assets;
    Color _accent;
};

struct OptionList {
    std::string_view _key;
    /// Shows the list's row in the settings.
    Feature _switch;
    // A pointer to a member function, so it needs a reader to be called on, and the methods in the
    // table must keep this signature.
    AppearanceOption (OptionReader::*_read)(const Data&) const;
};

/// Indexed by ThemeChoice.
constexpr std::array<OptionList, theme_choices_amount> option_lists{{
    {"tile_shapes", Feature::settings_visible_tile_shape, &OptionReader::tile_shape},
    {"frame_colors", Feature::settings_visible_frame_color, &OptionReader::frame_color},
    {"dice_shapes", Feature::settings_visible_dice_shape, &OptionReader::dice_shape},
    {"dots_colors", Feature::settings_visible_dice_dots_color, &OptionReader::dots_color},
    {"text_colors", Feature::settings_visible_text_color, &OptionReader::text_color},
    {"fonts", Feature::settings_visible_font, &OptionReader::font},
    {"group_styles", Feature::settings_visible_group_style, &OptionReader::group_style},
    {"surfaces", Feature::settings_visible_surface_texture, &OptionReader::surface},
    {"immovable_textures", Feature::settings_visible_immovable_texture, &OptionReader::immovable_texture},
}};

// The switch decides just whether the list is offered. Options are read and checked either way, so
// a default exists even for a choice whose row is hidden.
AppearancePropertiesInput read_options(const Data& file, ThemeChoice choice, const OptionReader& reader,
                                       const Features& features) {
    const OptionList& list = option_lists.at(to_index(choice));
    AppearancePropertiesInput input{._is_offered = features.is_support(list._switch)};
    for (const Data& data : file[list._key].items()) {
        // The reader methods leave the name out, and it is filled in here on the option just
        // appended.
        input._appearance_properties_list.emplace_back((reader.*list._read)(data))._name =
            data["name"].as<std::string>();
    }
    // The default is found by its place in the list, so reordering the file can change it. An
    // index of 2 needs three options; with two, loading fails asking for at least 3.
    const std::uint32_t default_index = default_index_of(choice, features);
    if (input._appearance_properties_list.size() <= default_index) {
        file[list._key].fail(fmt::format("at least {} options", default_index + 1));
    }
    return input;
}

} // namespace

TilesAppearanceDefinition load_tile_themes(Assets& assets, const GameDefinition& game) {
    const Data file = Data::load(assets.content().require("looks/tile_themes.json"));
    const OptionReader reader{assets, game._accent};
    TilesAppearanceDefinition definition{
        ._theme_boosters_meshes = reader.boosters(file["boosters"]),
        ._shading = {assets.shader("tile"), assets.shader("tile_two_colors"), reader.pattern(file["two_colors"])},
        ._color_palettes = load_palettes(assets.content(), game._accent),
        ._sprite_line_corner_right_down = reader.sprite(file["lines"]["corner_right_down"]),
        ._sprite_line_edge_down = reader.sprite(file["lines"]["edge_down"]),
        ._sprite_line_horizontal = reader.sprite(file["lines"]["horizontal"]),
    };
    for (const ThemeChoice choice : theme_choices) {
        // The same index picks the row in option_lists and the slot in the definition, so both
        // have to follow the order of ThemeChoice.
        definition._theme_options.at(to_index(choice)) = read_options(file, choice, reader, game._features);
    }
    return definition;
}

} // namespace tw
