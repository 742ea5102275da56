/*
 * Checks which tile requests share a material and what that material carries. The supplier is
 * built once on the fixture's shading, theme, colours and random source, and the tests change the
 * theme afterwards, before or between requests. A material once supplied is kept, so a later
 * change of the theme shows after the matching clear call. Identity of the returned pointers
 * proves the sharing, and the shader properties prove the content.
 */
#include "presentation/appearance/tiles_materials_supplier.h"

#include "engine/random.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

std::shared_ptr<const Sprite> some_sprite() {
    return std::make_shared<Sprite>(Sprite{Texture::distance_field({2, 2})});
}

class MaterialsSupplierTest : public testing::Test {
protected:
    std::shared_ptr<Material> supply(RequestType type, TileLookIdentifier look = {0}, std::uint32_t unique_id = 0) {
        return _supplier.supply({type, look, unique_id});
    }

    TileShading _shading{std::make_shared<Shader>("one", ""), std::make_shared<Shader>("two", ""), {some_sprite()}};
    AppearancePropertiesForTile _theme;
    std::vector<Color> _colors{colors::red, colors::yellow, colors::white};
    Random _random{1};
    // Comes last because it is built from the members above. It draws from this very _random,
    // which lets tests replay or compare the draws.
    TilesMaterialsSupplier _supplier{_shading, _theme, _colors, _random};
};

TEST_F(MaterialsSupplierTest, TilesOfOneColourShareThreeCellsOfTheSurface) {
    const AppearanceTexture surface{some_sprite(), {4, 2}, colors::black};
    _theme.add(surface);
    const auto material = supply(RequestType::tile_movable, {1}, 7);

    // The unique id picks one of three variants by its remainder: 7 and 10 both leave 1 when
    // divided by three, 8 leaves 2.
    EXPECT_EQ(material, supply(RequestType::tile_movable, {1}, 10));
    EXPECT_NE(material, supply(RequestType::tile_movable, {1}, 8));
    EXPECT_NE(material, supply(RequestType::tile_movable, {2}, 7));
    EXPECT_EQ(material->get_color("ColorBase"), colors::yellow);
    EXPECT_EQ(material->get_texture("Texture01"), surface._texture->_texture);
    EXPECT_EQ(material->get_vector("Tilling01"), Vec4(0.25F, 0.5F, 0.0F, 0.0F));

    // Replays the supplier's draws from the same seed, the column first and then the row. The
    // column is drawn in a statement of its own because the order in which a call's arguments are
    // evaluated is not fixed.
    Random same{1};
    const int column = same.range(0, 4);
    EXPECT_EQ(material->get_vector("Offset01"), Vec4(column * 0.25, same.range(0, 2) * 0.5, 0.0F, 0.0F));
}

TEST_F(MaterialsSupplierTest, WithoutVariationsAColourHasOneBareMaterial) {
    _theme.add(AppearanceTexture{some_sprite(), {4, 2}, colors::black});
    _supplier.variations_change(true);
    const auto material = supply(RequestType::tile_movable, {1}, 7);

    EXPECT_EQ(material, supply(RequestType::tile_movable, {1}, 8));
    EXPECT_EQ(material->get_color("Color01").a, 0.0F);
    // The next value equals the first of a fresh generator, so no draw was spent on choosing a
    // cell.
    EXPECT_EQ(_random.value(), Random{1}.value());
}

TEST_F(MaterialsSupplierTest, EachOrderedPairOfColoursHasItsOwnMaterial) {
    const auto material = supply(RequestType::tile_two_colors_movable, {0, 1});

    EXPECT_NE(material, supply(RequestType::tile_two_colors_movable, {1, 0}));
    EXPECT_NE(material, supply(RequestType::tile_two_colors_movable, {0, 2}));
    EXPECT_EQ(material->shader(), _shading._shader_smooth_with_textures_two_colors);
    EXPECT_EQ(material->get_color("ColorBase"), colors::red);
    EXPECT_EQ(material->get_color("ColorSecond"), colors::yellow);
}

TEST_F(MaterialsSupplierTest, ATileWithoutAnIdentifierDoesNotColourOthers) {
    // Asked for first on purpose: if both looks shared one stored material, the cyan would turn up
    // in the second request.
    EXPECT_EQ(supply(RequestType::tile_movable, {})->get_color("ColorBase"), colors::cyan);
    EXPECT_EQ(supply(RequestType::tile_movable, {0})->get_color("ColorBase"), colors::red);
}

TEST_F(MaterialsSupplierTest, OnlyTheImmovableWearAnOverlay) {
    // With no overlay in the theme, an immovable tile still gets a plain white layer.
    EXPECT_EQ(supply(RequestType::tile_immovable)->get_color("Color02"), colors::white.with_alpha(0.55F));

    const AppearanceImmovableTexture overlay{some_sprite(), some_sprite(), colors::red, colors::yellow, {1, 2}, {3, 4}};
    _theme.add(overlay);
    // The immovable material made above is still stored without the overlay and has to be dropped
    // first.
    _supplier.clear_all();
    for (const RequestType type :
         {RequestType::tile_immovable, RequestType::tile_two_colors_immovable, RequestType::dice_immovable_not_spawn}) {
        const auto material = supply(type, {0, 1});
        EXPECT_EQ(material->get_texture("Texture02"), overlay._sprite->_texture);
        EXPECT_EQ(material->get_color("Color02"), colors::red);
        EXPECT_EQ(material->get_vector("Tilling02"), Vec4(3, 4, 0, 0));
        EXPECT_EQ(material->get_vector("SpeedSecond"), Vec4(1, 2, 0, 0));
    }
    // Dice on a spawn take the second sprite and the second colour, and a tiling of one instead of
    // the overlay's 3 by 4.
    const auto on_spawn = supply(RequestType::dice_immovable_spawn);
    EXPECT_EQ(on_spawn->get_texture("Texture02"), overlay._sprite_spawn->_texture);
    EXPECT_EQ(on_spawn->get_color("Color02"), colors::yellow);
    EXPECT_EQ(on_spawn->get_vector("Tilling02"), Vec4(1, 1, 0, 0));
    EXPECT_EQ(supply(RequestType::dice_movable)->get_color("Color02").a, 0.0F);
}

TEST_F(MaterialsSupplierTest, DotsAreTheThemesOwnMaterialUntilTheyAreDropped) {
    // The empty answer must not be remembered, since the same request has to find the material
    // added below.
    EXPECT_EQ(supply(RequestType::dice_dot), nullptr);
    EXPECT_EQ(supply(RequestType::border), nullptr);

    const AppearanceDiceDots first{std::make_shared<Material>()};
    const AppearanceDiceDots second{std::make_shared<Material>()};
    _theme.add(first);
    EXPECT_EQ(supply(RequestType::dice_dot), first._material);
    _theme.add(second);
    // Clearing the identifiers leaves the dots as they were, so the first material still comes
    // back although the theme holds the second. Clearing by request type makes the supplier read
    // the theme again.
    _supplier.clear_identifiers();
    EXPECT_EQ(supply(RequestType::dice_dot), first._material);
    _supplier.clear_by_request(RequestType::dice_dot);
    EXPECT_EQ(supply(RequestType::dice_dot), second._material);
}

} // namespace
} // namespace tw
