/*
 * Checks which mesh a die gets for its value and how that mesh is turned to show a face. The mesh
 * depends on the value and on whether the die is in battle; the turn is then drawn at random from
 * the orientations that suit the mesh and value.
 */
#include "board/tiles/die_orientation.h"

#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tw {
namespace {

TEST(DieOrientation, EachValueHasItsMesh) {
    struct Case {
        int _value;
        DiceMeshType _common;
        DiceMeshType _in_battle;
    };
    // The samples sit on the borders: -1 is blank, 0 and 5 are regular, and 6 leaves the regular
    // range. Values below -1 are treated like those above 5, and only these two outer ranges
    // change in battle.
    const Case cases[] = {
        {-1, DiceMeshType::Blank, DiceMeshType::Blank},      {0, DiceMeshType::Regular, DiceMeshType::Regular},
        {5, DiceMeshType::Regular, DiceMeshType::Regular},   {6, DiceMeshType::Sevens, DiceMeshType::Special},
        {11, DiceMeshType::Sevens, DiceMeshType::Special},   {-2, DiceMeshType::Sevens, DiceMeshType::Special},
        {-100, DiceMeshType::Sevens, DiceMeshType::Special},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test._value);
        EXPECT_EQ(tile_value_to_die_mesh_index(test._value, false), test._common);
        EXPECT_EQ(tile_value_to_die_mesh_index(test._value, true), test._in_battle);
    }
}

TEST(DieOrientation, AFaceIsTurnedToTheCameraAndNoMeshIsNotTurned) {
    // A fixed seed repeats the same draws on every run, so a failure can be reproduced.
    Random random{7};
    for (int value = 0; value <= 5; ++value) {
        const auto orientations = die_orientations(DiceMeshType::Regular, value);
        const Vec3 turn = random_rotation_for_dice(DiceMeshType::Regular, value, random);
        EXPECT_NE(std::ranges::find(orientations, turn), orientations.end()) << value;
    }
    EXPECT_EQ(random_rotation_for_dice(DiceMeshType::Special, 9, random), Vec3(0.0F, 0.0F, 180.0F));
    EXPECT_EQ(random_rotation_for_dice(DiceMeshType::None, 3, random), Vec3{0.0F});
}

} // namespace
} // namespace tw
