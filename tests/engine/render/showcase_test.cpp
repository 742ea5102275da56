/*
 * Fills one scene with world objects and a canvas of widgets, draws it once and checks chosen
 * points and the number of draw calls. The world part goes in the upper half and the widgets from
 * the middle down, so neither hides the points checked on the other. Widgets are built from the
 * inside out: the images and texts they steer are created first and then handed over by pointer.
 * The checked points are worked out from the placements, so moving a slot means moving its check
 * too.
 */
#include "engine/render/drawing_test.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbon.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_grid.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"

namespace tw {
namespace {

constexpr Color night = Color::from_rgb(0x232842);
constexpr Color coral = Color::from_rgb(0xFF7A66);
constexpr Color teal = Color::from_rgb(0x2BB3A3);
constexpr Color gold = Color::from_rgb(0xFFC94D);
constexpr Color slate = Color::from_rgb(0x454D78);
const Shape pill{._radius = Shape::round};

/// One of everything that can be drawn. It leaves its picture in the temporary folder, to be looked at.
class ShowcaseTest : public DrawingTest {
protected:
    void add_world() {
        _camera.set_background_color(night);
        add_tile({-2.8F, 6, 0}, lit(coral));
        node_at({-2.8F, 6, -1}).add<Text>("7", TextFormat{._font_size = 1.3F}).set_style(TextStyle::shadowed());
        add_tile({0, 6, 0}, lit(teal)).node().set_euler({20, 25, 15});
        const auto glowing = lit(gold);
        // Set after the tile's colour and only on this tile's own material, so the other two tiles
        // do not glow.
        glowing->set_glow(0.8F);
        add_tile({2.8F, 6, 0}, glowing);
        node_at({-2.2F, 3, 0})
            .add<ParticleSystem>(ParticleDefinition{
                ._burst = 60, ._speed = {1, 5}, ._size = {0.1F, 0.25F}, ._colors = {gold, coral}, ._drag = 2});

        const auto flow = std::make_shared<Material>(_assets.shader("ribbon_flow"), Blend::alpha);
        flow->set_float("Spacing", 0.5F);
        flow->set_color("MarkColor", colors::white.with_alpha(0.6F));
        auto& ribbon = node_at({0, 0, 0}).add<Ribbon>();
        ribbon.set_material(flow);
        ribbon.set_points({{{0.5F, 2, 0}, 0.3F, teal}, {{2, 3.8F, 0}, 0.3F, gold}, {{3.8F, 2.5F, 0}, 0.3F, coral}});
    }

    void add_widgets() {
        // Mixes tags, a larger size and symbols in one text, so that glyphs beyond the ordinary
        // letters are drawn as well.
        label(slot(0, 0, 1000).node(), "Rich <color=#FFC94D>text</color>, <size=150%>large</size> × ★ ♫");

        Image& button = panel(slot(-250, 1), {._radius = 36, ._lip = 10, ._shadow_color = {0, 0, 0, 0.5F}}, coral);
        button.node().add<Button>();
        label(button.node(), "Play");

        Node& track = panel(slot(250, 1, 200), pill, teal).node();
        RectTransform& knob = create_image(track, "knob", Placement::centered(Vec2{84}), pill).rect();
        // The knob starts in the middle of the track and, switched on, rests 44 to the right, at
        // 250 + 44 = 294 on the canvas.
        track.add<Toggle>(ToggleParts{._knob = &knob, ._knob_travel = 44}).set_on(true);

        Node& slider = panel(slot(-250, 2), pill, slate).node();
        RectTransform& fill = create_image(slider, "fill", Placement::fill(), pill, gold).rect();
        // The track runs from -460 to -40, so at 0.6 the fill covers 252 of its 420 and ends at
        // -208. The two points checked, -300 and -100, lie on either side of that.
        slider.add<Slider>(SliderDefinition{._fill = &fill}).set_value(0.6F);

        Node& dropdown = panel(slot(250, 2), {._radius = 24, ._border_width = 4, ._border_color = teal}, slate).node();
        dropdown.add<Dropdown>(DropdownDefinition{._caption_text = &label(dropdown, "")}).set_options({{"Ocean"}});

        Node& field = panel(slot(0, 3, 900), {._radius = 24}, slate).node();
        Text& typed = label(create_rect(field, "viewport").node(), "");
        field.add<TextField>(TextFieldDefinition{._text = &typed}).set_text("Typed <b> 文字");

        RectTransform& grid = slot(0, 4, 900);
        // Replaces the placement that slot gave, because the grid hangs from the bottom edge, 40
        // above it, and not in a row counted from the centre.
        grid.set_placement(Placement::at(anchors::bottom, {0, 40}, {900, 330}));
        // Builds an empty cell once, with its label as the first child. The return type is spelled
        // out because a lambda would otherwise deduce a copy of the node instead of a reference.
        const auto cell = [](Node& parent) -> Node& {
            Node& node = panel(create_rect(parent, "cell"), {._radius = 28}, teal).node();
            label(node, "");
            return node;
        };
        grid.node().add<ScrollGrid>(GridDefinition{}, cell).set_items(40, [](Node& item, int index) {
            // Relies on the label being child 0 of the cell, as made above. Index 0 shows as 1.
            item.child(0).get<Text>()->set_text(std::to_string(index + 1));
        });
    }

private:
    // Rows count downwards from the centre, 140 apart and 108 high, which leaves a gap of 32. Row
    // 2 therefore lies at y = -280.
    RectTransform& slot(float x, int row, float width = 420) {
        const Vec2 place{x, -140.0F * static_cast<float>(row)};
        return create_rect(_canvas.node(), "slot", Placement::at(anchors::center, place, {width, 108}));
    }

    static Image& panel(RectTransform& rect, const Shape& shape, Color color) {
        return rect.node().add<Image>(shape, color);
    }

    static Text& label(Node& parent, std::string text) {
        return create_rect(parent, "label").node().add<Text>(std::move(text), TextFormat{._font_size = 56});
    }

    // The initialiser uses the scene of the base fixture, which is constructed before the members
    // here.
    Canvas& _canvas = _scene.root().create_child("canvas").add<Canvas>();
};

TEST_F(ShowcaseTest, TheWorldAndEveryWidgetAreDrawnInFewCalls) {
    add_world();
    add_widgets();
    // Time has to pass before the picture is taken, so that the burst of particles can spread from
    // its starting point.
    run_for(0.4s);
    draw();
    _picture.save_png(std::filesystem::path{testing::TempDir()} / "tilewright_showcase.png");

    // A world unit is 120 canvas units, so x = 294 becomes 2.45.
    const auto on_canvas = [this](Vec2 from_centre) { return color_at(from_centre / 120.0F); };
    EXPECT_TRUE(looks_like(on_canvas({-400, -140}), coral));
    EXPECT_TRUE(looks_like(on_canvas({294, -140}), colors::white));
    EXPECT_TRUE(looks_like(on_canvas({-300, -280}), gold));
    EXPECT_TRUE(looks_like(on_canvas({-100, -280}), slate));
    // The point lies in the strip of 40 below the grid, where cells would show if the grid did not
    // cut them off.
    EXPECT_TRUE(looks_like(on_canvas({0, -950}), night)) << "the grid is clipped";
    EXPECT_LE(_renderer.draw_call_count(), 25);
}

} // namespace
} // namespace tw
