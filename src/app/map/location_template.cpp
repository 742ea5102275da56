/*
 * Builds the scene object that stands for one location on the map. location_template hands out a
 * LocationMaker as a callable, and each call grows a new tree under the given parent, collects
 * pointers to its pieces in MapUnitParts and moves them into the MapUnit on the root. Layers are
 * set by the values in map_orders. The maker keeps a reference to the assets, so those must
 * outlive every copy of the template.
 */
#include "app/map/map_builder.h"
#include "app/scene_context.h"
#include "engine/data.h"
#include "engine/physics/box_collider.h"
#include "engine/render/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "map/map_unit.h"
#include "presentation/appearance/indication_frames.h"
#include "ui/widgets/strength_slider_control.h"

namespace tw {

namespace {

// In world units, from the middle of the location.
constexpr Vec3 touch_size{2.6F, 2.8F, 0.2F};
constexpr Vec2 ground{0.0F, -0.66F};
constexpr Vec2 marker_place{0.0F, -0.1F};
constexpr Vec2 banner_place{0.98F, 0.02F};
/// Under the bar, where it cannot run into the bars of the row above.
constexpr Vec2 title_place{0.0F, -1.66F};
// The bar is 42 pixels high, or about 0.58 units, so around this point it reaches from y -1.37 to
// -0.79, which keeps it above title_place at -1.66.
constexpr Vec2 bar_place{0.0F, -1.08F};
constexpr Vec2 menu_above{0.0F, 1.25F};
constexpr Vec2 menu_below{0.0F, -2.1F};
constexpr std::array<Vec2, 3> chevron_places{{{-1.16F, -0.5F}, {-1.16F, -0.3F}, {-1.16F, -0.1F}}};
constexpr std::array<Vec2, 2> star_places{{{-1.16F, 0.3F}, {-1.16F, 0.72F}}};
constexpr float title_size = 0.5F;

// The bar is made of interface parts, and so is measured in reference pixels.
constexpr float units_per_pixel = 1.0F / 72.0F;
constexpr Vec2 bar_size{132.0F, 42.0F};
// Taken off on all sides of the track, so the fill has 124 by 34 pixels of the 132 by 42 and the
// track shows as a rim around it.
constexpr float bar_rim = 4.0F;
constexpr float bar_font_size = 32.0F;

/// Makes the objects of locations.
class LocationMaker {
public:
    // The colours are read once and held by value, so the data may go away after construction. The
    // gain text takes the player's weak colour and the loss text the opponent's.
    LocationMaker(Assets& assets, const Data& colors)
        : _assets(assets),
          _ink(colors["ink"].as<Color>()),
          _gain(colors["player"]["weak"].as<Color>()),
          _loss(colors["opponent"]["weak"].as<Color>()) {}

    Node& operator()(Node& parent) const {
        Node& root = parent.create_child("location");
        root.add<BoxCollider>(touch_size);
        // The picture and the marker start without a sprite and the texts start empty, since the
        // maker settles only place, colour and layer. The gain and loss texts share one spot, the
        // middle of the root.
        MapUnitParts parts{._sprite_renderer =
                               &add_child(root, "picture").add<SpriteRenderer>(nullptr, map_orders::picture),
                           ._indication_frames = &add_frames(root),
                           ._banner = &add_art(root, "banner", banner_place, map_orders::banner).node(),
                           ._ui_title = &add_text(root, "title", title_place, colors::white),
                           ._ui_strength_plus = &add_text(root, "gain", {}, _gain),
                           ._ui_strength_minus = &add_text(root, "loss", {}, _loss),
                           ._target_sprite_renderer = &add_marker(root),
                           ._strength_slider_control = &add_strength_bar(root),
                           ._ui_place_top = &add_child(root, "menu above", menu_above),
                           ._ui_place_bottom = &add_child(root, "menu below", menu_below)};
        // The order of the two loops fixes the indexes in _rank_insignia: 0 to 2 are the chevrons
        // from the lowest up, 3 and 4 the stars above them. Swapping the loops or reordering the
        // places changes which insignia an index means.
        for (const Vec2 place : chevron_places) {
            parts._rank_insignia.push_back(&add_art(root, "chevron", place, map_orders::insignia).node());
        }
        for (const Vec2 place : star_places) {
            parts._rank_insignia.push_back(&add_art(root, "star", place, map_orders::insignia).node());
        }
        // Comes after the insignia are in, because the parts are moved away here and must not be
        // used afterwards. They are plain pointers into the tree under the root, so a piece must
        // not be removed while the MapUnit still uses it.
        root.add<MapUnit>(std::move(parts));
        return root;
    }

private:
    static Node& add_child(Node& parent, std::string name, Vec2 place = {}) {
        Node& child = parent.create_child(std::move(name));
        child.set_local_position({place, 0.0F});
        return child;
    }

    // The name serves both as the child's name and as the file's: "banner" loads
    // art/map/banner.svg. Renaming a child therefore changes which picture is loaded.
    SpriteRenderer& add_art(Node& parent, const std::string& name, Vec2 place, int order) const {
        return add_child(parent, name, place).add<SpriteRenderer>(_assets.sprite("art/map/" + name + ".svg"), order);
    }

    Text& add_text(Node& parent, std::string name, Vec2 place, Color color) const {
        const TextFormat format{._font_size = title_size, ._is_wrapping = false, ._is_markup = false};
        auto& text = add_child(parent, std::move(name), place).add<Text>("", format, color);
        text.set_style(TextStyle::outlined(_ink, 0.14F));
        text.set_sort_order(map_orders::text);
        return text;
    }

    // Both frames sit at the origin of their holder, so moving ground moves them together. The
    // tiles' frames get a material from BoardLooks as the third argument, and a location's get
    // none.
    IndicationFrames& add_frames(Node& root) const {
        Node& frames = add_child(root, "frames", ground);
        SpriteRenderer& inner = add_art(frames, "selection", {}, map_orders::selection);
        SpriteRenderer& outer = add_art(frames, "owner", {}, map_orders::owner);
        return frames.add<IndicationFrames>(inner, outer, nullptr);
    }

    // It starts inactive, so an empty marker takes no part in the scene until it is switched on.
    static SpriteRenderer& add_marker(Node& root) {
        Node& marker = add_child(root, "marker", marker_place);
        marker.set_active(false);
        marker.set_ambient(true);
        return marker.add<SpriteRenderer>(nullptr, map_orders::marker);
    }

    // The holder is scaled by 1/72, so everything below it is laid out in pixels while the
    // location is measured in units: 132 pixels become about 1.83 units. The slider sits on the
    // track but drives the rect of the fill, which lies within the inset child and so stays inside
    // the rim.
    StrengthSliderControl& add_strength_bar(Node& root) const {
        const Shape pill{._radius = Shape::round};
        Node& holder = add_child(root, "strength", bar_place);
        holder.set_local_scale(Vec3{units_per_pixel});
        Image& track = create_image(holder, "track", Placement::centered(bar_size), pill, _ink);
        Node& inside = create_rect(track.node(), "inside", Placement::fill(Padding::all(bar_rim))).node();

        auto& bar = holder.add<StrengthSliderControl>();
        bar._strength_slider_image = &create_image(inside, "fill", Placement::fill(), pill);
        bar._strength_slider =
            &track.node().add<Slider>(SliderDefinition{._fill = &bar._strength_slider_image->rect()});
        // With no target and no interaction, the slider serves as a display of strength and not as
        // something to drag.
        bar._strength_slider->set_target(nullptr);
        bar._strength_slider->set_interactable(false);
        bar._strength_text = &create_rect(track.node(), "per cent")
                                  .node()
                                  .add<Text>("", TextFormat{._font_size = bar_font_size, ._is_wrapping = false});
        bar._strength_text->set_style(TextStyle::outlined(_ink, 0.1F));
        // Their depths cannot be left to decide, since the bar tilts when it shakes.
        track.set_sort_order(map_orders::strength_track);
        // The track, the fill and the text take -20, -19 and -18, so each is laid over the one
        // before.
        bar._strength_slider_image->set_sort_order(map_orders::strength_fill);
        bar._strength_text->set_sort_order(map_orders::text);
        // Stays after the assignments above, so that the control has all its pieces when it is
        // told to hide.
        bar.show(false);
        return bar;
    }

    Assets& _assets;
    Color _ink;
    Color _gain;
    Color _loss;
};

} // namespace

ObjectTemplate location_template(SceneContext& context, const Data& colors) {
    return LocationMaker{context._assets, colors};
}

} // namespace tw
