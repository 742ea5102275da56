/*
 * Builds the band that shows progress through the levels: the portrait on the left, then a track
 * with a fill and a numbered badge for each end. build_progress_bar passes the pieces to a
 * LevelsProgressBar, together with a template that makes a prize marker whenever it is called.
 * That template refers to the scene context, so the context must outlive the bar.
 */
#include "app/progress/progress_bar.h"

#include "app/scene_context.h"
#include "app/windows/kit.h"
#include "core/progress/levels_progress_bar.h"
#include "core/progress/prize_visual.h"
#include "core/progress/user_levels_progress.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"

namespace tw {

namespace {

constexpr float side_margin = space::medium;
constexpr float badge_size = 64.0F;
constexpr float track_height = 28.0F;
/// The track lies low in its band, which leaves the markers room above it.
constexpr float track_middle = badge_size / 2.0F;
// Taken from both sides of the 28 high track, which leaves a groove 20 high for the fill.
constexpr float track_border = 4.0F;
constexpr float marker_size = 60.0F;
constexpr float arrow_size = 26.0F;

constexpr Shape disc{._radius = Shape::round};
constexpr Shape raised{._radius = Shape::round,
                       ._shadow_color = colors::black.with_alpha(0.2F),
                       ._shadow_offset = {0.0F, -3.0F},
                       ._shadow_softness = 6.0F};

/// A pin whose tip is the marker's origin.
Node& make_marker(Assets& assets, Node& holder) {
    // The marker has no size of its own, so its pieces are measured from a single point, the tip.
    // Setting the marker's position therefore puts the tip, not the disc, on the wanted spot.
    Node& marker = create_rect(holder, "prize", Placement::at(anchors::left, {}, Vec2{0.0F}), false).node();
    const auto above_tip = [](float height, float size) {
        Placement placement = Placement::centered(Vec2{size});
        placement._position.y = height;
        return placement;
    };

    // A square of 26 turned by 45 degrees reaches about 18.4 from its middle to a corner. Raised
    // by 0.7 of its size, 18.2, its lowest corner falls almost exactly on the tip. The frame's
    // middle is at 40.8 with a radius of 30, so it begins at 10.8 and overlaps the upper part of
    // the arrow. A new size for either needs its factor checked again.
    Image& arrow = create_image(marker, "arrow", above_tip(arrow_size * 0.7F, arrow_size), Shape{._radius = 4.0F});
    arrow.node().set_local_euler({0.0F, 0.0F, 45.0F});
    Image& frame = create_image(marker, "frame", above_tip(marker_size * 0.68F, marker_size), raised);
    Image& well = create_image(frame.node(), "well", Placement::fill(Padding::all(5.0F)), disc);
    Image& icon = create_image(well.node(), "icon", Placement::fill(Padding::all(5.0F)));
    marker.add<PrizeVisual>(
        assets,
        PrizeVisualDefinition{._frame = &frame, ._arrow = &arrow, ._icon = &icon, ._arrow_factor = {._v = 0.85F}});
    return marker;
}

/// A disc with a level's number, over one end of the track.
Text& add_level_badge(const Kit& kit, Node& bar, Vec2 end, Color fill, Color ink) {
    const Image& badge = create_image(bar, "level", Placement::at(end, {}, Vec2{badge_size}), raised, fill);
    Text& number = kit.label(badge.node(), {}, font_size::body, Placement::fill(Padding::all(space::tiny / 2.0F)));
    number.set_color(ink);
    return number;
}

} // namespace

void build_progress_bar(SceneContext& context) {
    const Kit kit{context};
    const Palette& palette = kit.palette();
    Node& band = kit.slot(Slot::game_progress);
    const Placement portrait = Placement::at(anchors::left, {side_margin, 0.0F}, Vec2{extent::touch});
    build_user_info(context, create_rect(band, "portrait", portrait).node());

    // The left margin is the portrait's offset and width plus a small gap, so the bar starts clear
    // of it.
    const Padding margins{._left = side_margin + extent::touch + space::small, ._right = side_margin};
    Node& bar = create_rect(band, "progress bar", Placement::fill(margins)).node();
    // The track starts at 32 - 14 = 18 and ends at 46, so its middle is level with that of a badge
    // 64 high. The side margin is a badge's width and a tiny gap.
    const Placement track_place =
        Placement::bottom_band(track_height, track_middle - track_height / 2.0F, badge_size + space::tiny);
    Node& track = create_image(bar, "track", track_place, raised, palette._paper).node();
    Node& groove =
        create_image(track, "groove", Placement::fill(Padding::all(track_border)), disc, palette._tint).node();

    // The fill and the prize markers share the groove as their parent, so a place along it means
    // the same for both and a marker lines up with the fill that reaches it.
    LevelsProgressBarDefinition definition{
        ._fill = &create_image(groove, "fill", Placement::fill(), disc, palette._accent).rect(),
        ._level_current_text = &add_level_badge(kit, bar, anchors::bottom_left, palette._accent, colors::white),
        ._level_next_text = &add_level_badge(kit, bar, anchors::bottom_right, palette._paper, palette._muted),
        ._prizes_holder_transform = &groove,
        ._prize_visual_template = [&context](Node& holder) -> Node& { return make_marker(context._assets, holder); },
    };
    // _user_levels_progress must already be set at this point, as the new bar is stored in it.
    context._components._user_levels_progress->_levels_progress_bar =
        &bar.add<LevelsProgressBar>(context._components, std::move(definition));
}

} // namespace tw
