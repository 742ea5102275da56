/*
 * Launches games and checks how appearance choices, cell backgrounds and line pieces end up on the
 * renderers and in the picture. Small boards are laid from text, while the parameterised suite
 * plays real levels and compares screenshots. Choices go in through dropdowns bound to the
 * appearance component or straight through theme_change, and come back out as materials, meshes,
 * colours or pixels. Tests about saving launch the game again and read the choices from newly
 * bound dropdowns. The last test measures drawn pictures against tile meshes in world space, with
 * the box helpers above it.
 */
#include "app/game_session.h"
#include "board/board_objects_control.h"
#include "board/model/board_logical_state.h"
#include "board/tiles/tile_control.h"
#include "core/catalogue/level_file.h"
#include "core/flow/gameplay_manager.h"
#include "core/save/controller/persistent_data_controller.h"
#include "engine/content.h"
#include "engine/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/rect_transform.h"
#include "play/game_test.h"
#include "presentation/appearance/board_background_control.h"
#include "presentation/appearance/tiles_appearance.h"
#include "ui/windows/ui_controller.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

namespace tw {
namespace {

// The helpers look their component up on each call, so after a relaunch they reach the objects of
// the new game. A reference held from before a relaunch must not be used after it.
class LooksTest : public GameTest {
protected:
    [[nodiscard]] TilesAppearance& appearance() const { return *components()._tiles_appearance; }
    [[nodiscard]] BoardObjectsControl& board() const { return *components()._board_objects_control; }
    [[nodiscard]] BoardBackgroundControl& background() const { return board().background(); }
    [[nodiscard]] PersistentDataController& save() const { return *components()._persistent_data_controller; }
    [[nodiscard]] const TileParts& tile_at(IVec2 cell) const {
        return board().board_data_tile_control_get(cell)->parts();
    }
    [[nodiscard]] SpriteRenderer& inside_of(IVec2 cell) const {
        return *background().tile_background_control_get(cell)->_inside_sprite_renderer;
    }

    // Replaces the board in play with one read from text. The border takes row and column 0, so
    // the first cell written is {1, 1}, x grows to the right and y grows downwards.
    void lay(std::string_view lines) {
        board().board_clean();
        _layout = parse_board(lines);
        board().board_create(_layout, GameMode{}, 0, true);
    }

    // Binds a new dropdown outside the settings window, so a test can make a choice without
    // opening that window. A dropdown bound after a relaunch shows the choice then in force.
    Dropdown& dropdown_for(ThemeChoice choice) const {
        auto& dropdown =
            driver().session().scene().root().create_child("Row", false).add<RectTransform>().node().add<Dropdown>();
        appearance().bind_dropdown(choice, dropdown);
        return dropdown;
    }

    BoardDataForLevel _layout;
};

TEST_F(LooksTest, AChoiceRestylesTheTilesItConcernsAndIsKept) {
    launch("numbers");
    lay("| 1 2 |\n| 3 . |");
    const TileParts& border = tile_at({1, 0});
    const TileParts& tile = tile_at(board().board().find_all_movable_tiles().front());
    // These are copies of the handles, not references to the renderers' own, so they still name
    // the old looks after a restyle.
    const auto border_material = border._mesh_renderer.material();
    const auto tile_material = tile._mesh_renderer.material();
    const auto tile_mesh = tile._mesh_renderer.mesh();

    // The border's colour must leave the movable tile's material alone.
    dropdown_for(ThemeChoice::borders_colors).set_value(2);
    EXPECT_NE(border._mesh_renderer.material(), border_material);
    EXPECT_EQ(tile._mesh_renderer.material(), tile_material);

    dropdown_for(ThemeChoice::tiles_shapes).set_value(0);
    dropdown_for(ThemeChoice::surface).set_value(1);
    dropdown_for(ThemeChoice::font).set_value(0);
    EXPECT_NE(tile._mesh_renderer.mesh(), tile_mesh);
    EXPECT_NE(tile._mesh_renderer.material()->get_texture("Texture01"), nullptr);
    // The new surface adds a texture, but the tile must keep the base colour it had.
    EXPECT_EQ(tile._mesh_renderer.material()->get_color("ColorBase"), tile_material->get_color("ColorBase"));
    EXPECT_EQ(tile._text_component.format()._font, fonts::comfortaa_bold);

    relaunch();
    EXPECT_EQ(dropdown_for(ThemeChoice::borders_colors).value(), 2);
    EXPECT_EQ(dropdown_for(ThemeChoice::tiles_shapes).value(), 0);
    EXPECT_EQ(dropdown_for(ThemeChoice::surface).value(), 1);
}

class LooksOfGame : public LooksTest, public testing::WithParamInterface<std::string> {
protected:
    /// A quarter of the pixels is much quicker to draw in software, and a row that changes nothing still fails.
    LooksOfGame() { _options._size = {270, 480}; }

    // Goes the way a player would, through the level choice and then the change of window. Popups
    // are closed because they would cover the board, and the wait lets the opening run on before a
    // picture is taken.
    void open_level(std::size_t mode, std::size_t level) const {
        components()._gameplay_manager->from_ui_callback_level_choose(
            [](const AdsLoadingStatus&) {}, static_cast<GameMode>(mode), static_cast<int>(level));
        UIController& windows = *components()._ui_controller;
        windows.windows_transition(windows.open_window(), UIWindowName::game);
        close_popups();
        driver().wait(3s);
    }

    /// No time passes between the pictures, so nothing else moves.
    void strike_off_what_changes_the_picture(std::vector<ThemeChoice>& rows) const {
        // A row is struck off as soon as one level shows it at work, so rows shrinks from level to
        // level and what is left at the end did nothing on any board tried.
        std::erase_if(rows, [this](ThemeChoice row) {
            // A patterned surface is dealt out anew when the materials are remade, which would pass for a change.
            constexpr std::uint32_t plain = 0;
            appearance().theme_change(ThemeChoice::surface, plain);
            appearance().theme_change(row, 0);
            const Bitmap before = driver().shot();
            // Two pictures with no change between them must be equal, or a difference further down
            // would prove nothing about the row.
            EXPECT_TRUE(driver().shot()._bytes == before._bytes);
            // The first two entries of a row are compared, so a row counts as working when entry 1
            // looks different from entry 0.
            appearance().theme_change(row, 1);
            return driver().shot()._bytes != before._bytes;
        });
    }
};

TEST_P(LooksOfGame, EveryRowOfItsSettingsChangesThePictureOfABoardInPlay) {
    launch(GetParam());
    std::vector<ThemeChoice> rows{theme_choices.begin(), theme_choices.end()};
    // The null check comes first because appearance() dereferences the component. A game without
    // one loses all its rows here, plays no level and passes.
    std::erase_if(rows, [this](ThemeChoice row) {
        return components()._tiles_appearance == nullptr || !appearance().is_offered(row);
    });
    // Not every level has every kind of tile.
    const std::vector<LevelsSequence>& modes = driver().session().game()._all_levels._levels_sequences;
    for (std::size_t mode = 0; mode < modes.size() && !rows.empty(); ++mode) {
        // The first and the last level stand for the whole mode, and a mode with one level opens
        // it twice. Each sequence must hold at least one level, since the subtraction is unsigned.
        for (const std::size_t level : {std::size_t{0}, modes[mode]._levels_data.size() - 1}) {
            open_level(mode, level);
            strike_off_what_changes_the_picture(rows);
        }
    }
    // Reports each remaining row by itself, so one run names them all instead of stopping at the
    // first.
    for (const ThemeChoice row : rows) {
        ADD_FAILURE() << "row " << to_index(row) << " does nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Games, LooksOfGame, testing::ValuesIn(shipped_games()), name_as_test);

TEST_F(LooksTest, ASavedIndexOutsideItsListGivesWayToTheDefault) {
    launch("numbers");
    // The number fits into 32 unsigned bits but lies far beyond the list, so it gets through
    // saving and is turned down on the next start, where the default 7 takes its place.
    save().record_theme_tiles_color(4'000'000'000U, false);
    relaunch();

    EXPECT_TRUE(_log.contains("the saved tile colour 4000000000 is not in its list"));
    EXPECT_EQ(dropdown_for(ThemeChoice::borders_colors).value(), 7);
}

TEST_F(LooksTest, OnlyWhatAGameOffersEntersItsTheme) {
    launch("numbers");
    EXPECT_EQ(appearance().theme_active_get().find_if_can<AppearanceGroup>(), nullptr);
    EXPECT_EQ(appearance().theme_active_get().find_if_can<AppearanceBoostersMeshes>(), nullptr);

    launch("sevens");
    EXPECT_EQ(appearance().theme_active_get().find_if_can<AppearanceTextFont>(), nullptr);
    EXPECT_NE(appearance().theme_active_get().find_if_can<AppearanceBoostersMeshes>(), nullptr);
    EXPECT_EQ(components()._main_camera->bloom_intensity(), 0.0F);
    // Bloom is at zero under the default choice and must be switched on by this colour, so the
    // camera follows the theme as well as the tiles do.
    appearance().theme_change(ThemeChoice::dice_dots_color, 13);
    EXPECT_GT(components()._main_camera->bloom_intensity(), 0.0F);
}

TEST_F(LooksTest, TheStoryLeavesTheFirstImmovableTextureOut) {
    launch("story");
    Dropdown& dropdown = dropdown_for(ThemeChoice::immovable_texture);
    // The saved index counts in the full list and the dropdown counts in the offered one, which
    // lacks the first entry. Saved 4 therefore shows as option 3, and option 0 is saved as 1. A
    // mix-up of the two would shift the texture by one.
    EXPECT_EQ(save().get_theme_immovable_texture(), 4);
    EXPECT_EQ(dropdown.value(), 3);
    EXPECT_EQ(dropdown.options().size(), 4);

    dropdown.set_value(0);
    EXPECT_EQ(save().get_theme_immovable_texture(), 1);
    EXPECT_EQ(dropdown.value(), 0);
}

TEST_F(LooksTest, CellsLieUnderThePlayingAreaAndEnclosedHoles) {
    launch("numbers");
    // The gap at {4, 1} touches the border and stays bare, while the gap at {2, 2} is closed in by
    // tiles and gets a cell of its own.
    lay("| 1 2 3 _ |\n| 4 _ 5 6 |\n| 7 8 . 9 |");

    // Two border cells, the open gap and a place far off the board: asking for any of them must
    // give null and not fail.
    for (const IVec2 bare : {IVec2{0, 0}, IVec2{2, 0}, IVec2{4, 1}, IVec2{40, -3}}) {
        EXPECT_EQ(background().tile_background_control_get(bare), nullptr);
    }
    // Cells alternate like a chequerboard: {1, 1} and {3, 3} have even sums and match, {2, 1} has
    // an odd sum and differs. The hole at {2, 2} has an even sum too, yet must look unlike both.
    EXPECT_EQ(inside_of({1, 1}).material(), inside_of({3, 3}).material());
    EXPECT_NE(inside_of({1, 1}).material(), inside_of({2, 1}).material());
    EXPECT_NE(inside_of({2, 2}).material(), inside_of({1, 1}).material());
    EXPECT_NE(inside_of({2, 2}).material(), inside_of({2, 1}).material());
}

TEST_F(LooksTest, MergeWarningsReplaceEachOtherAndEndWithTheBoard) {
    launch("numbers");
    lay("| 1 2 3 |\n| 4 5 6 |\n| 7 8 . |");
    // The unmarked look is kept to prove later that a warning was really taken back, not just
    // exchanged for another.
    const auto at_rest = inside_of({1, 1}).material();

    background().position_indication_internal_replace(IVec2{1, 1}, MergeIndicationType::regular);
    const auto warning = inside_of({1, 1}).material();
    EXPECT_NE(warning, at_rest);
    // There is one internal warning at a time, so marking {3, 3} must restore {1, 1}. The other
    // kind of merge has its own material.
    background().position_indication_internal_replace(IVec2{3, 3}, MergeIndicationType::push_from_spawn);
    EXPECT_EQ(inside_of({1, 1}).material(), at_rest);
    EXPECT_NE(inside_of({3, 3}).material(), warning);
    // An external warning goes on the frame, not the inside, so the same cell can carry both at
    // once.
    background().position_indication_external_add(IVec2{3, 3}, MergeIndicationType::regular);
    EXPECT_EQ(background().tile_background_control_get({3, 3})->_frame_sprite_renderer->material(), warning);

    // The new board has no cell {3, 3}, so a warning left over from the old one would point at
    // nothing. The two clears after it have no expectation of their own: they must simply run
    // through on the new board.
    lay("| 1 . |");
    EXPECT_FALSE(background().position_indication_internal_is_exist({3, 3}));
    background().position_indication_internal_clear_all();
    background().position_indication_external_clear_all();
}

TEST_F(LooksTest, ACrosswordsCellsWearTheColoursOfTheirWords) {
    launch("story");
    // Two words cross at {1, 1}. Cell {2, 1} belongs to the one across alone and {1, 2} to the one
    // down alone, so those two show the plain colours that the crossing must combine, across as
    // base and down as second.
    lay("words_amount: 2\n| g o |\n| o _ |");

    const auto crossing = inside_of({1, 1}).material();
    EXPECT_EQ(crossing->get_color("ColorBase"), inside_of({2, 1}).color());
    EXPECT_EQ(crossing->get_color("ColorSecond"), inside_of({1, 2}).color());
    EXPECT_NE(inside_of({2, 1}).color(), inside_of({1, 2}).color());
}

// The first point starts the box. Growing from a default box instead would pull its default
// corners into the result.
void grow(std::optional<Bounds>& box, Vec3 point) {
    if (box) {
        box->include(point);
    } else {
        box = Bounds{point, point};
    }
}

/// Where the picture is not transparent, from its bottom left in the units of a sprite renderer of that size.
Bounds drawn_part(const Bitmap& picture, Vec2 size, Vec2 pivot) {
    // Stays empty for a fully transparent picture, which then gives a default box.
    std::optional<Bounds> drawn;
    for (int row = 0; row < picture._size.y; ++row) {
        for (int column = 0; column < picture._size.x; ++column) {
            if (picture.pixel({column, row}).a <= 0.0F) {
                continue;
            }
            // Picture rows count from the top and sprite units from the bottom, so of 64 rows, row
            // 63 becomes height 0.
            const Vec2 bottom_left{static_cast<float>(column), static_cast<float>(picture._size.y - row - 1)};
            // Both corners of the pixel count, so the box covers whole pixels and not just their
            // lower left points.
            for (const Vec2 corner : {bottom_left, bottom_left + 1.0F}) {
                // From pixels to a fraction of the picture, then relative to the pivot, then to
                // renderer units. With 100 pixels, pivot 0.5 and size 2, a corner at 75 lands at
                // (0.75 - 0.5) × 2 = 0.5.
                const Vec3 point{(corner / Vec2{picture._size} - pivot) * size, 0.0F};
                grow(drawn, point);
            }
        }
    }
    return drawn.value_or(Bounds{});
}

// Gives the box in the mesh's own space, which the caller still has to place in the world. If no
// vertex is taken, the box is a default one.
Bounds vertices_where(const Mesh& mesh, const std::function<bool(const MeshVertex&)>& is_taken) {
    std::optional<Bounds> taken;
    for (const MeshVertex& vertex : mesh.vertices()) {
        if (is_taken(vertex)) {
            grow(taken, vertex._position);
        }
    }
    return taken.value_or(Bounds{});
}

/// How far a box reaches towards one of the four sides.
float reach_of(const Bounds& box, IVec2 side) {
    // Left and down are negated so that a larger number means farther out on any side. A box from
    // x = -3 to x = 5 reaches 3 to the left and 5 to the right.
    return side.x > 0 ? box._max.x : side.x < 0 ? -box._min.x : side.y > 0 ? box._max.y : -box._min.y;
}

// Here y points up, as in the world and unlike the rows of the board.
bool is_end_towards(const TileState& line, IVec2 side) {
    return side.y > 0   ? line.tile_value_line_is_up()
           : side.x > 0 ? line.tile_value_line_is_right()
           : side.y < 0 ? line.tile_value_line_is_down()
                        : line.tile_value_line_is_left();
}

/// Of one line piece, in the world.
struct LineLook {
    Bounds _drawn;
    /// What of its tile looks at the camera.
    Bounds _face;
    /// What lies in front of all the rest.
    Bounds _flat_middle;
};

TEST_F(LooksTest, ALineEndsJustInsideTheFaceOfItsTileAndOnlyWhereItLeaves) {
    launch("lines-swap");
    lay("| er el eu ed |\n| lr ud rd ld |\n| ru lu *el *ud |");
    // Every picture a line piece may wear, by the sprite the game made of it.
    std::map<const Sprite*, Bitmap> pictures;
    const std::string folder = "art/tiles/lines";
    for (const auto& file : std::filesystem::directory_iterator(ContentFolders::common().require(folder))) {
        const auto sprite = driver().session().assets().sprite(folder + "/" + file.path().filename().string());
        // The key is the sprite's address, so this relies on the assets handing out the same
        // sprite object that the tiles wear. Each picture is drawn at its sprite's size to match
        // its proportions.
        pictures.emplace(sprite.get(), Bitmap::from_svg(read_content_file(file.path()), IVec2{sprite->size()}));
    }
    // Null both where there is no tile and where the tile is not a line, so borders and gaps drop
    // out of the loop and of the neighbour check.
    const auto line_at = [this](IVec2 cell) -> const TileControl* {
        const TileControl* tile = board().board_data_tile_control_get(cell);
        return tile != nullptr && tile->get_state_for_read_only()->tile_value_is_line() ? tile : nullptr;
    };
    const auto look_of = [&pictures](const TileControl& tile) {
        const SpriteRenderer& face = tile.parts()._face_picture_sprite_renderer;
        // Must come before the lookup below, which would quietly add an empty picture for an
        // unknown sprite.
        EXPECT_TRUE(pictures.contains(face.sprite().get())) << tile.get_state_for_read_only()->_tile_value;
        const MeshRenderer& body = tile.parts()._mesh_renderer;
        // Smaller z is nearer to the camera, so normals with negative z look at it and the
        // vertices at the smallest z form the flat middle.
        const float front = body.mesh()->bounds()._min.z;
        const Mat4& placed = body.node().local_to_world();
        return LineLook{drawn_part(pictures[face.sprite().get()], face.size(), face.sprite()->_pivot)
                            .transformed(face.node().local_to_world()),
                        vertices_where(*body.mesh(), [](const MeshVertex& vertex) { return vertex._normal.z < 0.0F; })
                            .transformed(placed),
                        vertices_where(*body.mesh(), [front](const MeshVertex& vertex) {
                            return vertex._position.z == front;
                        }).transformed(placed)};
    };
    constexpr std::array<std::pair<IVec2, std::string_view>, 4> sides{
        {{{0, 1}, "up"}, {{1, 0}, "right"}, {{0, -1}, "down"}, {{-1, 0}, "left"}}};
    const std::size_t shapes = dropdown_for(ThemeChoice::tiles_shapes).options().size();
    // With a single shape the loop would never see a mesh being exchanged.
    ASSERT_GT(shapes, 1U);
    for (std::uint32_t shape = 0; shape < shapes; ++shape) {
        appearance().theme_change(ThemeChoice::tiles_shapes, shape);
        for (const IVec2 cell : board().board().all_positions()) {
            const TileControl* tile = line_at(cell);
            if (tile == nullptr) {
                continue;
            }
            const TileState& line = *tile->get_state_for_read_only();
            // Measured again for each shape, because the choice of shape changes the mesh.
            const LineLook look = look_of(*tile);
            for (const auto& [side, name] : sides) {
                SCOPED_TRACE(testing::Message() << "shape " << shape << ", " << line._tile_value << " at " << cell.x
                                                << ", " << cell.y << ", " << name);
                const float reach = reach_of(look._drawn, side);
                const float edge = reach_of(look._face, side);
                EXPECT_LT(reach, edge);
                // On a side where the line does not leave, it must keep to the flat middle, a
                // stricter limit than the edge of the face.
                if (!is_end_towards(line, side)) {
                    EXPECT_LT(reach, reach_of(look._flat_middle, side));
                    continue;
                }
                // Rows count downwards. Where a neighbour faces it, the end stops no farther from its own edge
                // than the two tiles are apart, so that two ends that meet read as one line.
                if (const TileControl* neighbour = line_at(cell + IVec2{side.x, -side.y})) {
                    // Asking the neighbour for the opposite side and negating gives the position
                    // of its near edge. With this edge at 0.45 and the neighbour's at 0.55 they
                    // are 0.1 apart, so the end must stop less than 0.1 short.
                    const float apart = -reach_of(look_of(*neighbour)._face, -side) - edge;
                    EXPECT_LT(edge - reach, apart) << "it stops " << edge - reach << " short of its edge";
                }
            }
        }
    }
}

} // namespace
} // namespace tw
