/*
 * Checks what a player can choose on the appearance side: the options of each ThemeChoice, the
 * group styles, the colour palettes and the rows that offer them. check_looks() loads the themes
 * once into a TilesAppearanceDefinition and hands parts of it to the helpers, which note their
 * expectations in the GameCheck. An option does not expose its effect directly but adds it to an
 * AppearancePropertiesForTile, so record_of() is the way the helpers read a font, a text colour or
 * a group out of one.
 */
#include "app/looks/tile_themes_file.h"
#include "app/windows/palette.h"
#include "content_checker/rules/rules.h"
#include "engine/render/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace tw {

namespace {

constexpr std::string_view themes_file = "looks/tile_themes.json";
constexpr std::string_view palettes_file = "looks/palettes.json";
constexpr std::string_view interface_file = "ui/themes.json";
constexpr std::size_t interface_themes = 3;
constexpr std::size_t group_members = 8;
constexpr std::size_t palettes_amount = 8;
constexpr std::size_t palette_size = 12;
constexpr float least_contrast = 4.5F;
/// By ColorsPalettes::colour_distance().
constexpr float least_visible_distance = 0.15F;

using Options = std::vector<AppearanceOption>;

bool are_alike(Color first, Color second) {
    return ColorsPalettes::colour_distance(first, second) < least_visible_distance;
}

// Applies the option to empty properties and takes the record back out. The lookup is dereferenced
// unchecked, so Record must be a type that this option adds; callers choose it by the list the
// option comes from.
template <class Record>
Record record_of(const AppearanceOption& option) {
    AppearancePropertiesForTile theme;
    option._add_to(theme);
    return *theme.find_if_can<Record>();
}

/// An option's picture and its tint show what the option does; fonts have none.
bool look_the_same(const AppearanceOption& first, const AppearanceOption& second) {
    if (!first._picture) {
        return record_of<AppearanceTextFont>(first)._text_font == record_of<AppearanceTextFont>(second)._text_font;
    }
    // Both parts must match: one picture in two tints 0.15 or more apart counts as two looks.
    return first._picture == second._picture && are_alike(first._picture_color, second._picture_color);
}

/// That a list holds its default has been checked on reading it.
void check_options(GameCheck& check, const Options& options) {
    // The message is built even when the check holds, so front() needs a list that is not empty.
    check.expect(options.size() >= 2, themes_file, fmt::format("an alternative to {}", options.front()._name));
    for (auto option = options.begin(); option != options.end(); ++option) {
        // Going only through the earlier options meets each pair once and never compares an option
        // with itself: four options give six comparisons.
        for (auto earlier = options.begin(); earlier != option; ++earlier) {
            check.expect(option->_name != earlier->_name && !look_the_same(*option, *earlier), themes_file,
                         fmt::format("{} to differ from {}", option->_name, earlier->_name));
        }
    }
}

void check_group_style(GameCheck& check, const AppearanceOption& option) {
    // Sets drop repeats. Faces are compared by address, so two members are the same face when they
    // share one Sprite object.
    std::set<const Sprite*> faces;
    std::set<std::string> texts;
    for (const AppearanceGroup::Member& member : record_of<AppearanceGroup>(option)._members) {
        if (const auto* face = std::get_if<AppearanceFace>(&member)) {
            faces.insert(face->_face.get());
        } else {
            texts.insert(std::get<AppearanceText>(member)._text);
        }
    }
    // Five faces and three texts make 8 and pass; with one text repeated the sum is 7 and the
    // style fails.
    check.expect(faces.size() + texts.size() == group_members, themes_file,
                 fmt::format("{} different members in {}", group_members, option._name));
}

void check_palette(GameCheck& check, const std::vector<Color>& palette, std::size_t number,
                   const Options& text_colors) {
    bool is_distinct = true;
    for (auto color = palette.begin(); color != palette.end(); ++color) {
        // Nothing precedes the first colour, and none_of() is true for an empty range, so a colour
        // is only ever measured against those before it.
        is_distinct &= std::none_of(palette.begin(), color, [&](Color earlier) { return are_alike(*color, earlier); });
    }
    check.expect(palette.size() == palette_size && is_distinct, palettes_file,
                 fmt::format("{} different colours in palette {}", palette_size, number));

    // An empty palette passes this loop, as all_of() is true for it; the size check above is what
    // reports it.
    for (const AppearanceOption& option : text_colors) {
        const Color text = record_of<AppearanceTextColor>(option)._color;
        check.expect(
            std::ranges::all_of(palette, [text](Color tile) { return contrast_ratio(tile, text) >= least_contrast; }),
            palettes_file, fmt::format("{} text to be legible on all of palette {}", option._name, number));
    }
}

/// A look whose row is hidden is not applied, and these two have no stand-in.
void check_rows(GameCheck& check) {
    using enum Feature;
    check.expect(!check.has(build_for_dice) || check.has(settings_visible_dice_dots_color), "game.json",
                 "the dots row, without which dice have no pips");
    check.expect(!check.has(build_for_match_3) || check.has(settings_visible_group_style), "game.json",
                 "the group-style row, without which groups have no faces");
}

} // namespace

void check_looks(GameCheck& check) {
    check_rows(check);

    const ContentFolders content = ContentFolders::of_game(check.game()._folder);
    check.expect(Data::load(content.require(interface_file)).items().size() >= interface_themes, interface_file,
                 fmt::format("{} interface themes", interface_themes));
    Assets assets{content};
    const TilesAppearanceDefinition looks = load_tile_themes(assets, check.game());
    // The spelled-out return type hands out a reference into looks. Left to deduction, the lambda
    // would copy the whole list at each call.
    const auto options_of = [&looks](ThemeChoice choice) -> const Options& {
        return looks._theme_options.at(to_index(choice))._appearance_properties_list;
    };
    for (const ThemeChoice choice : theme_choices) {
        check_options(check, options_of(choice));
    }
    for (const AppearanceOption& style : options_of(ThemeChoice::group_style)) {
        check_group_style(check, style);
    }

    // Eight is a minimum: with ten palettes this holds, and the loop below checks all ten.
    check.expect(looks._color_palettes.size() >= palettes_amount, palettes_file,
                 fmt::format("{} palettes", palettes_amount));
    for (std::size_t index = 0; index < looks._color_palettes.size(); ++index) {
        // Messages count palettes from 1, so index 0 is reported as palette 1.
        check_palette(check, looks._color_palettes[index]._colors, index + 1, options_of(ThemeChoice::text_color));
    }
}

} // namespace tw
