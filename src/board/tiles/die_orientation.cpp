/*
 * Maps a die's value to the mesh that can show it and to angles that bring that value into view. A
 * caller first picks the mesh type from the value, then passes both on together, because each mesh
 * type reads its own table. The tables are constant and the randomness comes from the caller's
 * Random, so nothing is remembered between calls.
 */
#include "board/tiles/die_orientation.h"

#include "board/model/die_int_value.h"
#include "engine/random.h"

#include <vector>

namespace tw {

namespace {

constexpr int die_value_blank = static_cast<int>(DieIntValue::blank);

using Orientations = std::vector<Vec3>;

// Indexed by the value itself, so 0 takes the first row. A row holds two or four poses, and one is
// drawn at random.
const std::vector<Orientations> map_die_six_faces_to_rotation{
    {{180, 0, 0}, {180, 0, 90}, {180, 0, 180}, {180, 0, 270}},
    {{90, 90, 90}, {270, 90, 90}},
    {{90, 270, 0}, {270, 270, 0}},
    {{0, 90, 0}, {90, 90, 0}, {180, 90, 0}, {270, 90, 0}},
    {{0, 90, 270}, {90, 90, 270}, {180, 90, 270}, {270, 90, 270}},
    {{0, 0, 90}, {0, 0, 270}},
};
const Orientations list_die_only_seven_valid_rotations{{0, 0, 180},   {270, 90, 0}, {0, 180, 0},
                                                       {270, 270, 0}, {270, 0, 0},  {270, 270, 270}};
/// One for each value from the seven on.
const Orientations map_die_special_faces_to_rotation{{270, 0, 180}, {270, 270, 0}, {270, 0, 0},
                                                     {0, 0, 180},   {90, 180, 90}, {180, 0, 180}};

// The upper end of range() is left out, so the draw is 0 to 3 and the angle 0, 90, 180 or 270.
float random_90_multiplication(Random& random) {
    return 90.0F * static_cast<float>(random.range(0, 4));
}

} // namespace

bool is_die_value_equals(int value, DieIntValue die_value) {
    return value == static_cast<int>(die_value);
}

bool is_die_value_in_range(int value, DieIntValue first, DieIntValue last) {
    return value >= static_cast<int>(first) && value <= static_cast<int>(last);
}

bool is_valid_die_int_value(int value) {
    return value >= die_value_blank && value <= die_value_highest;
}

DiceMeshType tile_value_to_die_mesh_index(int value, bool is_dice_war) {
    if (value == die_value_blank) {
        return DiceMeshType::Blank;
    }
    if (value >= 0 && value < die_value_seven) {
        return DiceMeshType::Regular;
    }
    return is_dice_war ? DiceMeshType::Special : DiceMeshType::Sevens;
}

std::span<const Vec3> die_orientations(DiceMeshType mesh_type, int value) {
    switch (mesh_type) {
    case DiceMeshType::Regular:
        // The lookup uses at(), so a value with no row throws std::out_of_range: pass Regular only
        // with a value for which tile_value_to_die_mesh_index() chose it.
        return map_die_six_faces_to_rotation.at(value);
    case DiceMeshType::Sevens:
        return list_die_only_seven_valid_rotations;
    case DiceMeshType::Special:
        // A span of one, viewing the table entry itself. The seven has index 0 and gets {270, 0,
        // 180}, the next value gets {270, 270, 0}.
        return {&map_die_special_faces_to_rotation.at(value - die_value_seven), 1};
    case DiceMeshType::None:
    case DiceMeshType::Blank:
        break;
    }
    return {};
}

Vec3 random_rotation_for_dice(DiceMeshType mesh_type, int value, Random& random) {
    if (mesh_type == DiceMeshType::None) {
        return Vec3{0.0F};
    }
    const std::span<const Vec3> orientations = die_orientations(mesh_type, value);
    // With a single pose nothing is drawn, so the random sequence does not advance.
    if (orientations.size() == 1) {
        return orientations.front();
    }
    if (!orientations.empty()) {
        return orientations[random.range(0, static_cast<int>(orientations.size()))];
    }
    // A blank die has no listed pose and ends here, with each axis drawn on its own, for example
    // {90, 0, 270}.
    const float x = random_90_multiplication(random);
    const float y = random_90_multiplication(random);
    const float z = random_90_multiplication(random);
    return {x, y, z};
}

float random_round_angle(int turns_min, int turns_max, Random& random) {
    constexpr float whole_turn = 360.0F;
    // The 1 is added because range() leaves out its upper end: 0 to 4 turns gives 0 to 1440
    // degrees, both included.
    return whole_turn * static_cast<float>(random.range(turns_min, turns_max + 1));
}

} // namespace tw
