/*
 * Checks where rectangles end up on the canvas: anchors against the screen size, offsets against
 * the local position, and rows, columns and grids that place their children. Anchored rectangles
 * are right as soon as they are asked for, whereas layout groups place children during a step or
 * when rebuild_layout is called. Expected values are in screen units, after the canvas has been
 * scaled.
 */
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/layout.h"
#include "support/canvas_test.h"

namespace tw {
namespace {

using LayoutTest = CanvasTest;

// The bar starts at 1920 - 20 - 100 = 1800. On a 540 by 1170 screen the scale is 0.5, so the
// canvas is 2340 high and the bar lies at (2340 - 120) / 2 = 1110. No step is needed, and the
// window is inactive throughout.
TEST_F(LayoutTest, AnchoredRectanglesFollowTheScreenEvenWhileInactive) {
    RectTransform& window = create_rect(_canvas.node(), "window", Placement::fill(), false);
    const RectTransform& bar = create_rect(window.node(), "bar", Placement::top_band(100.0F, 20.0F, 40.0F));
    const RectTransform& corner = create_rect(bar.node(), "corner", Placement::at(anchors::right, {-10, 0}, {80, 80}));
    EXPECT_TRUE(is_near(bar.world_rect(), {{40, 1800}, {1000, 100}}));

    _scene.set_screen({{540, 1170}});
    EXPECT_TRUE(is_near(bar.world_rect(), {{20, 1110}, {500, 50}}));

    _scene.set_screen({{720, 960}});
    EXPECT_EQ(window.size(), Vec2(1440, 1920));
    EXPECT_TRUE(is_near(corner.world_rect(), {{655, 905}, {40, 40}}));
}

// Offsets move the corners inwards from the parent's: (100 + 10, 100 + 20) and (500 - 30, 300 -
// 40), which leaves 360 by 140. A tween writes only the local position, and the anchored position
// must follow from it.
TEST_F(LayoutTest, OffsetsAndTheAnchoredPositionAreViewsOfTheLocalPosition) {
    RectTransform& rect = create_rect(box({{100, 100}, {400, 200}}), "rect");
    rect.set_pivot(anchors::top_left);
    rect.set_offset_min({10, 20});
    rect.set_offset_max({-30, -40});
    EXPECT_TRUE(is_near(rect.world_rect(), {{110, 120}, {360, 140}}));

    tween::move_local(rect.node(), rect.to_local_position({50, -60}), 0.1s);
    run_for(0.2s);
    EXPECT_EQ(rect.anchored_position(), Vec2(50, -60));
}

// Padding takes 20 of the 1000, two gaps take 40 and the fixed child 140. The remaining 800 are
// shared 1 to 3, as 200 and 600. The hidden child gets neither room nor a gap.
TEST_F(LayoutTest, ARowSharesSpareRoomByWeightAndSkipsHiddenChildren) {
    Node& row = box({{0, 0}, {1000, 100}});
    row.add<LayoutGroup>(LayoutGroupDefinition{
        ._direction = Direction::row, ._spacing = 20.0F, ._padding = Padding::all(10.0F), ._is_stretching = true});
    const RectTransform& fixed = create_rect(row, "fixed", Placement::centered({140, 10}));
    create_rect(row, "hidden", {}, false);
    RectTransform& narrow = create_rect(row, "narrow", {});
    narrow.node().add<LayoutElement>(1.0F);
    RectTransform& wide = create_rect(row, "wide", {});
    wide.node().add<LayoutElement>(3.0F);
    step();

    EXPECT_TRUE(is_near(fixed.world_rect(), {{10, 10}, {140, 80}}));
    EXPECT_TRUE(is_near(narrow.world_rect(), {{170, 10}, {200, 80}}));
    EXPECT_TRUE(is_near(wide.world_rect(), {{390, 10}, {600, 80}}));
}

TEST_F(LayoutTest, NestedColumnsFitWrappedTextAtOnceAndThenComeToRest) {
    _scene.set_screen({{517, 1033}});
    const LayoutGroupDefinition column{._spacing = 7.3F, ._is_stretching = true, ._fits_length = true};
    RectTransform& outer = create_rect(_canvas.node(), "outer", Placement::centered({333.3F, 0.0F}));
    outer.node().add<LayoutGroup>(column);
    Node& inner = create_rect(outer.node(), "inner", {}).node();
    inner.add<LayoutGroup>(column);
    RectTransform& body = create_rect(inner, "body", {});
    auto& text = body.node().add<Text>("A sentence that is far too long for one line.");
    body.node().add<TextFitter>();
    const RectTransform& footer = create_rect(outer.node(), "footer", {});

    // One call has to settle the whole chain: the text's height depends on the width given from
    // above, and the columns' heights on the text. The 107.3 are the gap of 7.3 and the footer's
    // 100.
    rebuild_layout(outer.node());
    EXPECT_NEAR(outer.size().y, text.preferred_size(333.3F).y + 107.3F, 0.1F);
    EXPECT_NEAR(body.world_rect().max().y, outer.world_rect().max().y, 0.1F);
    EXPECT_NEAR(footer.world_rect()._min.y, outer.world_rect()._min.y, 0.1F);

    step();
    // With the picture marked as drawn, further frames must change nothing. Uneven sizes make
    // rounding likely, and a layout that kept correcting itself would force a redraw each frame.
    _scene.mark_drawn();
    step(3);
    EXPECT_EQ(_scene.picture_change(), PictureChange::none);

    text.set_text("A sentence that grows, and grows, until it takes three lines or more.");
    step();
    EXPECT_NEAR(outer.size().y, text.preferred_size(333.3F).y + 107.3F, 0.1F);
}

// Two columns of 100 with a gap of 10 are centred in 250, so the third child's slot is at x = 20,
// y = 90. Moved by 5 it stays at 25, since its slot is the same. Hiding the first child gives it
// the second slot, at 130, 200, and the shift is lost.
TEST_F(LayoutTest, AGroupLeavesAMovedChildAloneUntilItsSlotChanges) {
    Node& grid = box({{0, 0}, {250, 300}});
    grid.add<GridLayoutGroup>(GridDefinition{._spacing = {10, 10}});
    Node& first = create_rect(grid, "first", {}).node();
    create_rect(grid, "second", {});
    RectTransform& third = create_rect(grid, "third", {});
    step();
    third.set_anchored_position(third.anchored_position() + Vec2{5, 0});
    step();
    EXPECT_TRUE(is_near(third.world_rect(), {{25, 90}, {100, 100}}));

    first.set_active(false);
    step();
    EXPECT_TRUE(is_near(third.world_rect(), {{130, 200}, {100, 100}}));
}

} // namespace
} // namespace tw
