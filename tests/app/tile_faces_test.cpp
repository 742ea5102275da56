/*
 * Checks by geometry and colour that the marks laid on tiles can be seen and leave the faces
 * readable. Pictures are rasterised and glyphs measured from their distance fields; both are
 * brought into the space of a tile's holder, where a mark is reduced to a disc and its gap to the
 * faces is computed. The fixture enters a game, lays a board with its distinct cell texts and
 * steps through the offered looks. Colour tests blend a mark over the palettes and compare
 * contrast, one test measures real screenshots, and the last covers the printed signs.
 */
#include "app/looks/tile_themes_file.h"
#include "board/feedback/board_feedback.h"
#include "board/model/tile_state.h"
#include "board/tiles/tile_control.h"
#include "core/features/features.h"
#include "driver/driver_state.h"
#include "engine/data.h"
#include "engine/glyphs/baked_font.h"
#include "engine/glyphs/glyph_image.h"
#include "engine/render/assets.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "play/board_test.h"
#include "presentation/appearance/indication_frames.h"
#include "presentation/appearance/tiles_appearance.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace tw {
namespace {

constexpr std::string_view mark_picture = "art/tiles/board/frame_inner.svg";
/// About two pixels on a phone's smallest tiles.
constexpr float least_gap = 0.02F;
constexpr float least_contrast = 3.0F;
// Faces and marks are rasterised at this size in both directions. A finer grid gives more points
// to measure and makes each gap check slower.
constexpr int picture_pixels = 256;

// A mark simplified to a circle, in the units of the tile's holder, as are the gaps computed from
// it.
struct Disc {
    Vec2 _center{0.0F};
    float _radius = 0.0F;
};

/// Where the opaque pixels of a picture drawn by a sprite renderer lie in the world.
std::vector<Vec3> opaque_points(const Bitmap& picture, const SpriteRenderer& renderer) {
    const Vec2 size = renderer.size();
    std::vector<Vec3> points;
    for (int row = 0; row < picture._size.y; ++row) {
        for (int column = 0; column < picture._size.x; ++column) {
            // Pixels less than half opaque count as empty, so the soft rim of a shape does not
            // widen it.
            if (picture.pixel({column, row}).a < 0.5F) {
                continue;
            }
            // Takes the pixel's centre as a share of the picture and turns the rows over, since
            // row 0 is the top but y grows upwards. In 256 rows, row 0 gives 255.5 / 256, about
            // 0.998; less one half and times the size, it lies near the upper edge of a sprite
            // centred on its node.
            const Vec2 share = (Vec2{column, picture._size.y - 1 - row} + 0.5F) / Vec2{picture._size};
            points.push_back(renderer.node().transform_point({(share - 0.5F) * size, 0.0F}));
        }
    }
    return points;
}

/// The same, in the space of `space`.
std::vector<Vec2> opaque_points(const Bitmap& picture, const SpriteRenderer& renderer, const Node& space) {
    std::vector<Vec2> points;
    for (const Vec3 point : opaque_points(picture, renderer)) {
        points.emplace_back(space.inverse_transform_point(point));
    }
    return points;
}

Bitmap picture_of(std::string_view name) {
    return Bitmap::from_svg(read_content_file(ContentFolders::common().require(name)), IVec2{picture_pixels});
}

/// The strokes of a glyph as it is drawn, in ems from its origin: read from its distance field at the drawn edge.
std::optional<Rect> ink_of(const Glyph& glyph, float dilate) {
    // Converts a distance in ems to a step in field value, given that the field goes from 0 to 1
    // across twice its spread. If an em were 64 pixels and the spread 8, the factor would be 4; a
    // dilation of 0.05 then lowers the edge from 0.5 to 0.3, or 76.5 of 255, and the strokes get
    // fatter.
    constexpr float field_per_em = float{field_em} / (2.0F * float{field_spread});
    const float edge = (0.5F - dilate * field_per_em) * 255.0F;
    const GlyphMetrics& metrics = glyph._image._metrics;
    // The limits start the wrong way round, so the first pixel found sets both. If none is found
    // they stay so, which is how a glyph without ink is recognised below.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (int row = 0; row < metrics._height; ++row) {
        for (int column = 0; column < metrics._width; ++column) {
            if (glyph._image._field[static_cast<std::size_t>(row * metrics._width + column)] >= edge) {
                const Vec2 pixel{static_cast<float>(metrics._left + column), static_cast<float>(metrics._bottom + row)};
                low = glm::min(low, pixel);
                // A pixel covers one unit, so the upper limit is its far side: a single pixel at 3
                // spans 3 to 4.
                high = glm::max(high, pixel + 1.0F);
            }
        }
    }
    if (low.x > high.x) {
        return std::nullopt;
    }
    // A rectangle holds its lower corner and its size, not two corners.
    return Rect{low / float{field_em}, (high - low) / float{field_em}};
}

/// What each glyph of a tile's face text covers, in the space of the tile's holder.
std::vector<Rect> text_bounds_of(const TileParts& parts) {
    const Text& text = parts._text_component;
    std::vector<Rect> bounds;
    // Hidden text covers nothing; a tile that shows a picture in its place gives an empty list.
    if (!text.node().is_active_in_hierarchy()) {
        return bounds;
    }
    for (const TextCharacter& character : text.characters()) {
        if (const std::optional<Rect> ink = ink_of(*character._glyph, text.style()._face_dilate)) {
            // The text and the holder have transforms of their own, so a point goes by way of
            // world space from one to the other.
            const auto to_holder = [&](Vec2 point) {
                return Vec2{parts._holder.inverse_transform_point(text.node().transform_point({point, 0.0F}))};
            };
            const Vec2 low = to_holder(character._origin + ink->_min * character._font_size);
            const Vec2 high = to_holder(character._origin + ink->max() * character._font_size);
            // The corners are sorted again, because a turned or mirrored text can exchange low and
            // high. Glyphs without ink were skipped above and add no rectangle.
            bounds.push_back({glm::min(low, high), glm::abs(high - low)});
        }
    }
    return bounds;
}

// Clamping the centre to the rectangle gives its nearest point. A centre at (0.4, 0.4) with radius
// 0.1 against a rectangle from (0, 0) to (0.2, 0.4) meets (0.2, 0.4) and leaves a gap of 0.1.
// Overlap is negative, down to minus the radius with the centre inside.
float gap_between(const Disc& disc, const Rect& rect) {
    const Vec2 nearest = glm::clamp(disc._center, rect._min, rect.max());
    return glm::distance(disc._center, nearest) - disc._radius;
}

float gap_between(const Disc& disc, const std::vector<Vec2>& points) {
    // The result is capped at 1, far above the least gap asked for, so an empty face passes
    // without a special case.
    float gap = 1.0F;
    for (const Vec2 point : points) {
        gap = std::min(gap, glm::distance(point, disc._center) - disc._radius);
    }
    return gap;
}

// Needs at least one point; with none the limits stay reversed and the rectangle has no meaning.
Rect bounds_of(const std::vector<Vec2>& points) {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

/// The least gap between a mark and the face of its own tile or of any of the eight around it, each `pitch` away and
/// seen as the tile's own face is.
float gap_to_faces_around(const Disc& disc, float pitch, const std::function<float(const Disc&)>& gap_to_face) {
    float gap = 1.0F;
    for (int column = -1; column <= 1; ++column) {
        for (int row = -1; row <= 1; ++row) {
            // Moves the disc the opposite way and leaves the face where it is, so a face is
            // measured once and serves for nine places. With a pitch of 1, the face of the
            // right-hand neighbour is tested by a disc shifted by -1 in x.
            const Vec2 neighbour = Vec2{column, row} * pitch;
            gap = std::min(gap, gap_to_face({disc._center - neighbour, disc._radius}));
        }
    }
    return gap;
}

/// Colour over colour, as the blend of the frames draws it.
Color over(Color top, Color bottom) {
    // The lower colour is taken as opaque. With an alpha of 0.75 the result is three quarters of
    // the top and one quarter of the bottom, and it is opaque itself.
    Color blended = top * top.a + bottom * (1.0F - top.a);
    blended.a = 1.0F;
    return blended;
}

/// The rim of a mark's picture: its opaque pixel farthest from the middle of them all.
Color rim_of(const Bitmap& picture) {
    std::vector<IVec2> opaque;
    Vec2 middle{0.0F};
    for (int row = 0; row < picture._size.y; ++row) {
        for (int column = 0; column < picture._size.x; ++column) {
            // Only fully opaque pixels are used, since a softened one at the border would give a
            // diluted colour.
            if (picture.pixel({column, row}).a >= 1.0F) {
                opaque.emplace_back(column, row);
            }
        }
    }
    for (const IVec2 pixel : opaque) {
        middle += Vec2{pixel} / static_cast<float>(opaque.size());
    }
    // Dereferences the largest element directly, so the picture must have at least one fully
    // opaque pixel.
    return picture.pixel(
        *std::ranges::max_element(opaque, {}, [middle](IVec2 pixel) { return glm::distance(Vec2{pixel}, middle); }));
}

/// A game in play, in each of the looks that its settings offer.
class TileFacesTest : public BoardTest {
protected:
    // The definition is loaded a second time from the game's files, because the tests need the
    // lists of options and palettes and not only the look in force. The game must have been
    // entered first, as its definition is passed on.
    void enter_with_its_looks(const std::string& game) {
        enter(game);
        Assets assets{ContentFolders::of_game(games_folder() / game)};
        _looks = load_tile_themes(assets, driver().session().game());
    }

    /// On a board laid from every cell text that the game's levels hold.
    void enter_with_every_face(const std::string& game) {
        enter_with_its_looks(game);
        // A set, so that a text used by many levels gets only one tile.
        std::set<std::string> cells;
        for (const LevelsSequence& mode : driver().session().game()._all_levels._levels_sequences) {
            for (const LevelData& level : mode._levels_data) {
                cells.insert(level.board_data->_board_data.begin(), level.board_data->_board_data.end());
            }
        }
        // These texts stand for cells without a tile and would leave holes in the row.
        for (const std::string_view no_tile : {"border", ".", "_"}) {
            cells.erase(std::string{no_tile});
        }
        // All faces go into one row that ends in an empty cell: texts "1" and "2" give "| 1 2 .
        // |".
        std::string row = "|";
        for (const std::string& cell : cells) {
            row += " " + cell;
        }
        lay(row + " . |");
        driver().wait(1s);
        _tiles.clear();
        // Only tiles that can carry a mark are kept. The pointers refer to the board just laid, so
        // the old ones are cleared first.
        std::ranges::copy_if(board()._tiles_list, std::back_inserter(_tiles),
                             [](const TileControl* tile) { return tile->can_indicate(); });
        ASSERT_FALSE(_tiles.empty());
    }

    /// Applies each option of a choice that the game offers in turn; with none, only looks at what there is.
    void for_each_option(ThemeChoice choice, const std::function<void(std::uint32_t)>& look) const {
        TilesAppearance& appearance = *components()._tiles_appearance;
        // An option that is not offered still calls `look` once with 0, so nested loops over
        // several choices reach their checks in games that offer only some.
        if (!appearance.is_offered(choice)) {
            look(0);
            return;
        }
        // The count comes from `_looks`, so the looks of the running game must have been loaded
        // before. The last option stays applied when the loop ends.
        const std::size_t options = _looks._theme_options.at(to_index(choice))._appearance_properties_list.size();
        for (std::uint32_t option = 0; option < options; ++option) {
            appearance.theme_change(choice, option);
            look(option);
        }
    }

    [[nodiscard]] static const SpriteRenderer& mark_of(const TileControl& tile) {
        return tile.indication_frames().get_indication_sprite_renderer(IndicationType::inner);
    }

    // The centre is the mean of the opaque points and the radius reaches the farthest of them, so
    // the circle encloses the shape even if it is not round, and the gaps err on the strict side.
    [[nodiscard]] Disc disc_of(const TileControl& tile) const {
        const std::vector<Vec2> points = opaque_points(_mark, mark_of(tile), tile.parts()._holder);
        Vec2 center{0.0F};
        for (const Vec2 point : points) {
            center += point / static_cast<float>(points.size());
        }
        float radius = 0.0F;
        for (const Vec2 point : points) {
            radius = std::max(radius, glm::distance(point, center));
        }
        return {center, radius};
    }

    // Rasterised once for each test, since the discs of many tiles are computed from it.
    Bitmap _mark = picture_of(mark_picture);
    TilesAppearanceDefinition _looks;
    // Belong to the board and not to the fixture; laying another board or launching another game
    // replaces them.
    std::vector<TileControl*> _tiles;
};

TEST_F(TileFacesTest, TheMarkOfAWrongTileIsABadgeOnItClearOfEveryFace) {
    const Data themes = Data::load(ContentFolders::common().require("looks/tile_themes.json"));
    std::vector<Bitmap> group_pictures;
    // Styles without face pictures contribute nothing; the empty list stands in for the missing
    // member.
    for (const Data& style : themes["group_styles"].items()) {
        for (const Data& face : style.has("faces") ? style["faces"].items() : std::vector<Data>{}) {
            group_pictures.push_back(picture_of(face.as<std::string>()));
        }
    }
    int games = 0;
    int line_pieces = 0;
    for (const std::string& game : shipped_games()) {
        launch(game);
        const BoardObjectsControl* control = components()._board_objects_control;
        // Games without a board, or without the feature that marks wrong tiles, have no such mark
        // to measure.
        if (control == nullptr || !control->features().is_support(Feature::solution_indication)) {
            continue;
        }
        ++games;
        enter_with_every_face(game);
        const TileParts& parts = _tiles.front()->parts();
        const Disc disc = disc_of(*_tiles.front());
        // In the space of the first holder its own position is the origin, so the length of the
        // neighbour's position is the distance between tiles. The laid row therefore needs two
        // tiles at least.
        const Node& first = tile({1, 1}).parts()._holder;
        const float pitch = glm::length(Vec2{first.inverse_transform_point(tile({2, 1}).parts()._holder.position())});
        // By the sprites that the game draws them with, so that each piece is seen turned as the game turns it.
        std::map<const Sprite*, Bitmap> line_pictures;
        for (const auto& [shape, name] : themes["lines"].members()) {
            line_pictures.emplace(driver().session().assets().sprite(name.as<std::string>()).get(),
                                  picture_of(name.as<std::string>()));
        }

        for_each_option(ThemeChoice::tiles_shapes, [&](std::uint32_t shape) {
            std::vector<Vec2> outline;
            // The mesh is read again for each option, because choosing a shape changes what the
            // tile is drawn with.
            for (const MeshVertex& vertex : parts._mesh_renderer.mesh()->vertices()) {
                const Vec3 point = parts._mesh_renderer.node().transform_point(vertex._position);
                outline.emplace_back(parts._holder.inverse_transform_point(point));
            }
            // Its middle lies on its tile, so that it is that tile's and no neighbour's, and it is a quarter of the
            // tile across or more.
            const Rect tile_box = bounds_of(outline);
            EXPECT_TRUE(tile_box.contains(disc._center)) << game << ", shape " << shape;
            // Compares diameter with width: on a tile 1 across, a radius of 0.125 is just enough.
            EXPECT_GE(2.0F * disc._radius, tile_box._size.x / 4.0F) << game << ", shape " << shape;

            for (const TileControl* tile : _tiles) {
                const SpriteRenderer& face = tile->parts()._face_picture_sprite_renderer;
                const auto line = line_pictures.find(face.sprite().get());
                // A face with some other picture, or with its picture switched off, is not a line
                // piece and is left to the checks below.
                if (!face.is_enabled() || line == line_pictures.end()) {
                    continue;
                }
                // Counted only to prove at the end that the branch was reached in some game.
                ++line_pieces;
                const std::vector<Vec2> piece = opaque_points(line->second, face, tile->parts()._holder);
                const float gap = gap_to_faces_around(disc_of(*tile), pitch,
                                                      [&piece](const Disc& mark) { return gap_between(mark, piece); });
                EXPECT_GE(gap, least_gap)
                    << game << ", shape " << shape << ", " << tile->get_state_for_read_only()->_tile_value;
            }
        });
        // Fonts are combined with group styles, as either may change the glyphs or whether text is
        // shown at all. A choice that is not offered counts as a single pass.
        for_each_option(ThemeChoice::font, [&](std::uint32_t font) {
            for_each_option(ThemeChoice::group_style, [&](std::uint32_t style) {
                for (const TileControl* tile : _tiles) {
                    const std::vector<Rect> glyphs = text_bounds_of(tile->parts());
                    const float gap = gap_to_faces_around(disc_of(*tile), pitch, [&glyphs](const Disc& mark) {
                        float least = 1.0F;
                        for (const Rect& bounds : glyphs) {
                            least = std::min(least, gap_between(mark, bounds));
                        }
                        return least;
                    });
                    EXPECT_GE(gap, least_gap) << game << ", font " << font << ", group style " << style << ", "
                                              << tile->parts()._text_component.text();
                }
            });
        });
        // The pictures are measured through the first tile's renderer whatever it shows at the
        // moment, so faces that the laid board does not happen to use are covered too.
        if (components()._tiles_appearance->is_offered(ThemeChoice::group_style)) {
            for (const Bitmap& picture : group_pictures) {
                const std::vector<Vec2> face =
                    opaque_points(picture, parts._face_picture_sprite_renderer, parts._holder);
                const float gap =
                    gap_to_faces_around(disc, pitch, [&face](const Disc& mark) { return gap_between(mark, face); });
                EXPECT_GE(gap, least_gap) << game;
            }
        }
    }
    // Without these counts the test would pass if no game had the feature or no line piece turned
    // up.
    EXPECT_GT(games, 0);
    EXPECT_GT(line_pieces, 0);
}

TEST_F(TileFacesTest, TheMarkOfAWrongTileStandsOutOnEveryTileColour) {
    enter_with_every_face("numbers");
    // The laid row is not a solution, so some tile is expected to be marked; an enabled mark is
    // what identifies it.
    const auto wrong =
        std::ranges::find_if(_tiles, [](const TileControl* tile) { return mark_of(*tile).is_enabled(); });
    ASSERT_NE(wrong, _tiles.end());
    const Color tint = mark_of(**wrong).color();
    // The alpha is left out of this comparison and enters the blend further down.
    EXPECT_EQ(tint.with_alpha(1.0F), color_bad);

    // As it is drawn at the brightest and at the faintest point of its blink.
    const float faintest = mark_of(**wrong).material()->get_float("_blink_floor");
    ASSERT_GE(faintest, 0.5F);
    for (const float strength : {1.0F, faintest}) {
        // The picture's own colour is multiplied by the tint, as the sprite is drawn. The alpha is
        // then set apart: a tint of alpha 0.8 at a strength of 0.5 is blended with 0.4, which
        // brings the rim closer to the tile's colour and makes the faintest point the harder one.
        Color rim = rim_of(_mark) * tint;
        rim.a = tint.a * strength;
        for (std::size_t palette = 0; palette < _looks._color_palettes.size(); ++palette) {
            for (const Color tile : _looks._color_palettes[palette]._colors) {
                EXPECT_GE(contrast_ratio(over(rim, tile), tile), least_contrast)
                    << "strength " << strength << ", palette " << palette << ", " << tile.r << " " << tile.g << " "
                    << tile.b;
            }
        }
    }
}

TEST_F(TileFacesTest, TheMarkOfATileThatABoosterWouldStrikeStandsOutOnEveryTileColour) {
    enter_with_every_face("sevens");
    const Color tint = _tiles.front()->parts()._strike_mark.color();
    // Its darkest and its lightest ink: the one reads on a light tile, the other on a dark one.
    const Bitmap mark = picture_of("art/tiles/board/strike_mark.svg");
    std::vector<Color> inks;
    for (int row = 0; row < mark._size.y; ++row) {
        for (int column = 0; column < mark._size.x; ++column) {
            // Softened border pixels are no ink of their own and could pass for the darkest or
            // lightest one.
            if (const Color pixel = mark.pixel({column, row}); pixel.a >= 1.0F) {
                inks.push_back(pixel * tint);
            }
        }
    }
    ASSERT_FALSE(inks.empty());
    // A plain sum of the channels is enough to order the inks; the contrast itself is computed
    // separately.
    const auto brightness = [](Color ink) { return ink.r + ink.g + ink.b; };
    // Needs a list that is not empty, which the assertion above ensures.
    const auto [darkest, lightest] = std::ranges::minmax(inks, {}, brightness);
    for (std::size_t palette = 0; palette < _looks._color_palettes.size(); ++palette) {
        for (const Color tile : _looks._color_palettes[palette]._colors) {
            // One of the two inks is enough on a given tile: on a nearly white one the dark ink
            // carries the mark, on a nearly black one the light ink.
            EXPECT_GE(std::max(contrast_ratio(over(darkest, tile), tile), contrast_ratio(over(lightest, tile), tile)),
                      least_contrast)
                << "palette " << palette << ", " << tile.r << " " << tile.g << " " << tile.b;
        }
    }
    EXPECT_GE(contrast_ratio(darkest, lightest), least_contrast) << "it has one colour";
}

TEST_F(TileFacesTest, TheMarkOfAWrongTileKeepsHalfItsStrengthAllThroughItsBlink) {
    enter("numbers");
    driver().wait(1s);
    // Here the board is the game's own level, not a laid row, so tiles that cannot be marked have
    // to be skipped before their mark is asked for.
    const auto wrong = std::ranges::find_if(board()._tiles_list, [](const TileControl* tile) {
        return tile->can_indicate() && mark_of(*tile).is_enabled();
    });
    ASSERT_NE(wrong, board()._tiles_list.end());
    SpriteRenderer& mark = (*wrong)->indication_frames().get_indication_sprite_renderer(IndicationType::inner);

    // Where it is drawn on the screen, and how far each pixel there lies from the bare tile's colour.
    const Camera& camera = *components()._main_camera;
    std::vector<IVec2> drawn;
    for (const Vec3 point : opaque_points(_mark, mark)) {
        // Goes from the world to the screen and on to the pixels of a screenshot; rounding down
        // picks the pixel that contains the point. Several points can fall on one pixel, which
        // weighs it the same way in each shot.
        drawn.emplace_back(glm::floor(driver().from_scene(Vec2{camera.world_to_screen(point)})));
    }
    // The sum has no scale of its own. It serves only to compare shots with each other, so it is
    // not divided by the number of pixels.
    const auto strength = [&drawn](const Bitmap& shot, const Bitmap& bare) {
        float sum = 0.0F;
        for (const IVec2 pixel : drawn) {
            const Color change = shot.pixel(pixel) - bare.pixel(pixel);
            sum += glm::length(Vec3{change.r, change.g, change.b});
        }
        return sum;
    };

    // Every quarter of a second through more than one whole blink.
    std::vector<Bitmap> shots;
    // Fourteen shots, from 0 to 3.25 seconds after the first.
    for (int step = 0; step < 14; ++step) {
        shots.push_back(driver().shot());
        driver().wait(0.25s);
    }
    // The bare tile is taken last, with the mark switched off, and serves all the earlier shots.
    // Nothing else under the mark may change between them, or it would count as strength.
    mark.set_enabled(false);
    const Bitmap bare = driver().shot();
    std::vector<float> strengths;
    for (const Bitmap& shot : shots) {
        strengths.push_back(strength(shot, bare));
    }
    const auto [faintest, brightest] = std::ranges::minmax(strengths);
    // Guards the ratio below, which two zeros would satisfy if the mark were not drawn at all.
    EXPECT_GT(brightest, 0.0F);
    EXPECT_GE(faintest, brightest / 2.0F);
}

TEST_F(TileFacesTest, SignsShowAsPrintedWhileTheCellsKeepWhatTheLevelWrites) {
    enter_with_its_looks("sums-slide");
    lay("| 8 - 6 = 2 |\n| 8 / 4 = 2 |\n| 2 × 3 = 6 |\n| 1 + 1 = 2 |\n| . ! ! ! ! |");
    // The first two are printed differently from how they are written; the other two must come
    // through unchanged.
    const std::vector<std::pair<std::string, std::string>> signs{{"-", "−"}, {"/", "÷"}, {"×", "×"}, {"+", "+"}};
    for (int row = 1; row <= static_cast<int>(signs.size()); ++row) {
        const auto& [written, printed] = signs[static_cast<std::size_t>(row - 1)];
        // Positions are column and row counted from one, so {2, 1} is the "-" of "8 - 6 = 2" and
        // {4, 1} its "=". The cells of the driver state take the row first.
        EXPECT_EQ(tile({2, row}).parts()._text_component.text(), printed);
        EXPECT_EQ(state()._board->_cells[static_cast<std::size_t>(row)][2]._text, written);
    }
    EXPECT_EQ(tile({4, 1}).parts()._text_component.text(), "=");

    // Each tile font has them among the glyphs that the build bakes, and so draws them crisply at once.
    for_each_option(ThemeChoice::font, [&](std::uint32_t) {
        // Asked of the tile after the option is applied, so it names the font really in use.
        const std::string& font = tile({2, 1}).parts()._text_component.format()._font;
        const std::optional<BakedFont> baked =
            BakedFont::from_bytes(read_content_file(ContentFolders::common().require(BakedFont::file_name(font))));
        ASSERT_TRUE(baked.has_value()) << font;
        for (const char32_t sign : {U'−', U'÷', U'×'}) {
            EXPECT_TRUE(std::ranges::any_of(baked->_glyphs, [sign](const GlyphImage& glyph) {
                return glyph._metrics._code_point == sign;
            })) << font;
            // The glyph must come from the font that was asked; one borrowed from another font
            // would show here as a different owner.
            EXPECT_EQ(Font::find(font)->glyph(sign)._font, Font::find(font)) << font;
        }
    });
}

} // namespace
} // namespace tw
