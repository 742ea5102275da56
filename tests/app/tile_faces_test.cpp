#include "app/looks/tile_themes_file.h"
#include "board/tiles/tile_control.h"
#include "engine/glyphs/baked_font.h"
#include "engine/glyphs/glyph_image.h"
#include "engine/render/assets.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "play/board_test.h"
#include "presentation/appearance/tiles_appearance.h"

#include <algorithm>
#include <functional>

namespace tw {
namespace {

/// A game in play, in each of the looks that its settings offer.
class TileFacesTest : public BoardTest {
protected:
    void enter_with_its_looks(const std::string& game) {
        enter(game);
        Assets assets{ContentFolders::of_game(games_folder() / game)};
        _looks = load_tile_themes(assets, driver().session().game());
    }

    /// Applies each option of a choice that the game offers in turn; with none, only looks at what there is.
    void for_each_option(ThemeChoice choice, const std::function<void(std::uint32_t)>& look) const {
        TilesAppearance& appearance = *components()._tiles_appearance;
        if (!appearance.is_offered(choice)) {
            look(0);
            return;
        }
        const std::size_t options = _looks._theme_options.at(to_index(choice))._appearance_properties_list.size();
        for (std::uint32_t option = 0; option < options; ++option) {
            appearance.theme_change(choice, option);
            look(option);
        }
    }

    TilesAppearanceDefinition _looks;
};

TEST_F(TileFacesTest, SignsShowAsPrintedWhileTheCellsKeepWhatTheLevelWrites) {
    enter_with_its_looks("sums-slide");
    lay("| 8 - 6 = 2 |\n| 8 / 4 = 2 |\n| 2 × 3 = 6 |\n| 1 + 1 = 2 |\n| . ! ! ! ! |");
    const std::vector<std::pair<std::string, std::string>> signs{{"-", "−"}, {"/", "÷"}, {"×", "×"}, {"+", "+"}};
    for (int row = 1; row <= static_cast<int>(signs.size()); ++row) {
        const auto& [written, printed] = signs[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(tile({2, row}).parts()._text_component.text(), printed);
        EXPECT_EQ(state()._board->_cells[static_cast<std::size_t>(row)][2]._text, written);
    }
    EXPECT_EQ(tile({4, 1}).parts()._text_component.text(), "=");

    // Each tile font has them among the glyphs that the build bakes, and so draws them crisply at once.
    for_each_option(ThemeChoice::font, [&](std::uint32_t) {
        const std::string& font = tile({2, 1}).parts()._text_component.format()._font;
        const std::optional<BakedFont> baked =
            BakedFont::from_bytes(read_content_file(ContentFolders::common().require(BakedFont::file_name(font))));
        ASSERT_TRUE(baked.has_value()) << font;
        for (const char32_t sign : {U'−', U'÷', U'×'}) {
            EXPECT_TRUE(std::ranges::any_of(baked->_glyphs, [sign](const GlyphImage& glyph) {
                return glyph._metrics._code_point == sign;
            })) << font;
            EXPECT_EQ(Font::find(font)->glyph(sign)._font, Font::find(font)) << font;
        }
    });
}

} // namespace
} // namespace tw
