/*
 * Sets texts on one hidden node and checks what comes out of markup, layout, font choice, carets
 * and character tweens. The node stays inactive, which shows that layout is worked out on request
 * and needs no running frames. The font size is 100 and many texts use a fixed character width, so
 * expected positions follow from counting characters: with 1em each character is 100 wide. Link
 * tests go through the node's transform, while caret and box positions are in the text's own
 * units, measured from its centre.
 */
#include "engine/text/char_tweener.h"
#include "engine/text/font.h"
#include "engine/utf8.h"
#include "engine/widgets/rect_transform.h"
#include "support/scene_test.h"

#include <algorithm>

namespace tw {
namespace {

class TextTest : public SceneTest {
protected:
    /// The plain text with a bar between its lines.
    [[nodiscard]] std::string lines() const {
        std::string shown;
        int line = 0;
        for (const TextCharacter& character : _text.characters()) {
            // The exchange stores the new line and yields the old one, so a bar appears only where
            // the line number changes. Starting from 0 keeps a bar from appearing before the first
            // character.
            shown += std::exchange(line, character._line) != character._line ? "|" : "";
            shown += utf8::encode(character._code_point);
        }
        return shown;
    }

    Node& _node = _scene.root().create_child("text", false);
    Text& _text = _node.add<Text>("", TextFormat{._font_size = 100.0F});
};

TEST_F(TextTest, MarkupLeavesWhatIsNoTagAndSurvivesImbalance) {
    // Stray closing tags vanish, while unknown tags, bad values and unfinished tags stay as text.
    // A font tag is removed even if no such font exists, and a byte that is not valid UTF-8
    // becomes the replacement character.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<color=#FF0000>a</color>b", "ab"},
        {"a</size></link>b<size=50%>c", "abc"},
        {"1 < 2 <color=#00FF00>and</color> 3 > 2", "1 < 2 and 3 > 2"},
        {"<b>x</b><size=huge><color=#12", "<b>x</b><size=huge><color=#12"},
        {"<font=\"no such\">a<link=\"", "a<link=\""},
        {"a\xFF", "a\uFFFD"},
    };
    for (const auto& [markup, plain] : cases) {
        _text.set_text(markup);
        EXPECT_EQ(_text.plain_text(), plain);
    }
    _text.set_markup(false);
    _text.set_text("<size=50%>a");
    EXPECT_EQ(_text.plain_text(), "<size=50%>a");
}

TEST_F(TextTest, NestedTagsFormatTheirOwnStretch) {
    _text.set_color(colors::white.with_alpha(0.5F));
    _text.set_text(R"(a<font="comfortaa" material="m"><mspace=0.9em><color=#FF0000><link="word_01">IW</link>)"
                   R"(</color></mspace></font><size=150%>b</size>)");
    const auto& characters = _text.characters();
    ASSERT_EQ(characters.size(), 4U);
    EXPECT_EQ(characters[1]._glyph->_font, Font::find(fonts::comfortaa));
    EXPECT_EQ(characters[3]._glyph->_font, Font::find(fonts::quicksand_bold));
    EXPECT_FLOAT_EQ(characters[1]._cell._size.x, 90.0F);
    EXPECT_FLOAT_EQ(characters[2]._cell._size.x, 90.0F);
    EXPECT_FLOAT_EQ(characters[3]._font_size, 150.0F);
    // The tag sets the colour, but the alpha of the whole text still applies.
    EXPECT_EQ(_text.character_color(2), colors::red.with_alpha(0.5F));
    EXPECT_EQ(_text.character_color(3), _text.color());

    _node.set_local_position({10.0F, 20.0F, 5.0F});
    _node.set_local_scale(Vec3{0.01F});
    // Links are looked up at world points, so the middle of the cell goes through the node's
    // position and scale first.
    const auto middle_of = [&](std::size_t index) {
        return _node.transform_point({characters[index]._cell.center(), 0.0F});
    };
    EXPECT_EQ(_text.link_at(middle_of(2)), "word_01");
    EXPECT_EQ(_text.link_at(middle_of(0)), std::nullopt);
    EXPECT_EQ(_text.link_along(Vec3{0.0F}, middle_of(1)), "word_01");
    // The opposite direction leads away from the text, so the link must not be found behind the
    // start.
    EXPECT_EQ(_text.link_along(Vec3{0.0F}, -middle_of(1)), std::nullopt);
}

TEST_F(TextTest, WrapsInItsRectangleWhileHidden) {
    // Room for five characters of 100 and 10 to spare.
    auto& rect = _node.add<RectTransform>(Placement::centered({510.0F, 100.0F}));
    _text.set_text("<mspace=1em>ab cd efghijk\n\nl-mnop");
    // The space after "cd" hangs over the edge without forcing a break, the long word is split
    // after five characters, and the hyphen allows a break behind it. The empty line holds only
    // its newline.
    EXPECT_EQ(lines(), "ab cd |efghi|jk\n|\n|l-|mnop");
    // The widest line has five characters, and the six lines are 125 high each.
    EXPECT_EQ(_text.preferred_size(510.0F), Vec2(500.0F, 750.0F));

    _text.set_text("Exactly as wide as it asked for");
    rect.set_size(_text.preferred_size());
    // The size it asks for must be enough to keep it on one line, without a rounding error pushing
    // the last word down.
    EXPECT_EQ(_text.layout()._line_count, 1);
    rect.set_size({1.0F, 1.0F});
    // The text has 25 letters, and each gets a line of its own. The spaces get none.
    EXPECT_EQ(_text.layout()._line_count, 25);
    _text.set_wrapping(false);
    EXPECT_EQ(_text.layout()._line_count, 1);
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatSplitsNoWord) {
    _text.set_text("<mspace=1em>abcde fg");
    _text.set_box_size({250.0F, 1000.0F});
    _text.set_auto_size(true);
    // The longest word has five characters, so 250 / 5 = 50. The shorter word moves to a second
    // line.
    EXPECT_NEAR(_text.layout()._font_size, 50.0F, 0.2F);
    _text.set_box_size({5000.0F, 1000.0F});
    // Without a range of its own, the size does not grow past that of the format.
    EXPECT_EQ(_text.layout()._font_size, 100.0F);
    _text.set_auto_size_range(30.0F, 400.0F);
    EXPECT_EQ(_text.layout()._font_size, 400.0F);
    _text.set_box_size({10.0F, 10.0F});
    // Nothing fits into this box, yet the size stops at the lower bound.
    EXPECT_EQ(_text.layout()._font_size, 30.0F);
}

TEST_F(TextTest, CentresCapitalsAndIconsAndKerns) {
    for (const std::string& text : {std::string{"H"}, icon("add")}) {
        _text.set_text(text);
        const TextCharacter& character = _text.characters().at(0);
        // Glyph areas are in units of the font size, so they are scaled before the origin is
        // added. The result is the distance from the centre of the box.
        const Vec2 middle = character._origin + character._glyph->area().center() * character._font_size;
        EXPECT_LT(glm::length(middle), 1.5F) << text;
    }
    const auto width_of = [](std::string_view text) { return lay_out(text, {}, {})._bounds._size.x; };
    // Laid out together, the two letters must move closer than their separate widths add up to.
    EXPECT_LT(width_of("To"), width_of("T") + width_of("o") - 1.0F);
}

TEST_F(TextTest, RareGlyphsComeFromTheFontFileOrAFallback) {
    _text.set_text("ß★中" + icon("rocket_launch"));
    // One source for each character, in the order of the text.
    const std::vector<std::string_view> sources{fonts::quicksand_bold, "dejavu", "wenquanyi", fonts::icons};
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const Glyph& glyph = *_text.characters().at(index)._glyph;
        EXPECT_EQ(glyph._font, Font::find(sources[index]));
        EXPECT_GT(std::ranges::max(glyph._image._field), 128);
        // The first value is a corner of the field. It must be almost zero, so that the shape
        // keeps a clear margin, while the maximum above shows that there is an inside.
        EXPECT_LT(glyph._image._field.front(), 8);
    }
    EXPECT_FALSE(has_icon("no_such_icon"));
    _text.set_font("no such font");
    // Only the unknown font is logged; asking for an unknown icon is not an error.
    EXPECT_EQ(_log.take_errors().size(), 1U);
}

TEST_F(TextTest, CaretsLieBetweenTheCharacters) {
    _text.set_box_size({1000.0F, 200.0F});
    _text.set_alignment(TextAlign::left);
    EXPECT_EQ(_text.caret_position(0), Vec2(-500.0F, 0.0F));
    _text.set_text("<mspace=1em>a× ");
    // Three characters from the left edge: -500 + 300 = -200. The second one takes two bytes in
    // UTF-8, so the index counts characters and not bytes, and the space at the end counts too.
    EXPECT_EQ(_text.caret_position(3), Vec2(-200.0F, 0.0F));
    // The point is 160 from the left edge, nearer to the boundary at 200 than to the one at 100.
    // Points beyond the end give the last index.
    EXPECT_EQ(_text.caret_index_at({-340.0F, 30.0F}), 2U);
    EXPECT_EQ(_text.caret_index_at({900.0F, 0.0F}), 3U);
}

TEST_F(TextTest, CharacterTweensPoseOneCharacterAndOutlastAShorterText) {
    _text.set_text("abc");
    const CharTweener tweener{_text};
    tweener.jump(1, {._height = 2.0F}, 1s);
    tweener.color(2, colors::red, 1s);
    // Half of the one second, when the jump is at its highest.
    step(30);
    EXPECT_NEAR(_text.pose(1)._offset.y, 2.0F, 0.001F);
    EXPECT_EQ(_text.pose(0)._offset, Vec3{0.0F});
    // Characters 1 and 2 are gone while their tweens still have half a second to run. They must go
    // on without harm and leave the remaining character alone.
    _text.set_text("a");
    _text.clear_poses();
    step(30);
    EXPECT_EQ(_text.character_color(0), colors::white);
}

} // namespace
} // namespace tw
