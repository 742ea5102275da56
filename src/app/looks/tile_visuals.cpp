#include "app/looks/board_looks.h"
#include "app/looks/looks_builder.h"
#include "app/looks/sort_orders.h"
#include "app/scene_context.h"
#include "engine/render/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "presentation/appearance/indication_frames.h"
#include "presentation/appearance/meshes/tile_meshes.h"
#include "presentation/appearance/tiles_appearance.h"

namespace tw {
namespace {

constexpr Vec3 face_center{0.0F, flat_tile_lip / 2.0F, -flat_tile_half_depth - 0.004F};
constexpr float font_size = 0.7F;
constexpr Vec2 text_box{0.72F, 1.0F};
constexpr float text_boldening = 0.012F;
/// The outer frame's picture has room for its glow around the cell.
constexpr float outer_frame_size = 1.2F;
/// Its ring runs along the rim of the tile, half on it and half on what lies around.
constexpr float strike_mark_size = 1.1F;
/// The inner frame is the mark of a wrong tile: a badge on the top right corner that stands over the tile's edge, as
/// a badge does on an icon, so that it is large enough to read at a glance and still clear of every face.
constexpr Vec2 mark_middle{0.44F, 0.44F};
constexpr float mark_size = 0.27F;

SpriteRenderer& add_frame(SceneContext& context, Node& parent, const std::string& kind, float size) {
    auto& frame = parent.create_child(kind).add<SpriteRenderer>(
        context._assets.sprite("art/tiles/board/frame_" + kind + ".svg"), sort_orders::indication_frame);
    frame.set_size(Vec2{size});
    frame.set_color(colors::white.with_alpha(0.0F));
    return frame;
}

Text& add_face_text(Node& holder, const TilesAppearance& appearance) {
    Node& node = holder.create_child("Text");
    node.set_local_position(face_center);
    const TextFormat format{._font = appearance.active_or_default<AppearanceTextFont>()._text_font,
                            ._font_size = font_size,
                            ._is_wrapping = false,
                            ._is_auto_size = true,
                            ._is_markup = false};
    auto& text = node.add<Text>("", format, appearance.active_or_default<AppearanceTextColor>()._color);
    text.set_box_size(text_box);
    text.set_style({._face_dilate = text_boldening});
    return text;
}

/// It spans the whole cell. A line piece's picture stops just short of the face's edge, so that two pieces look
/// joined only where both reach the side they share.
SpriteRenderer& add_face_picture(Node& holder) {
    Node& node = holder.create_child("Face");
    node.set_local_position(face_center);
    auto& picture = node.add<SpriteRenderer>(nullptr, sort_orders::face_picture);
    picture.set_size(Vec2{1.0F});
    picture.set_enabled(false);
    return picture;
}

SpriteRenderer& add_strike_mark(SceneContext& context, Node& holder) {
    auto& mark = holder.create_child("StrikeMark")
                     .add<SpriteRenderer>(context._assets.sprite("art/tiles/board/strike_mark.svg"),
                                          sort_orders::indication_frame);
    mark.set_size(Vec2{strike_mark_size});
    mark.set_enabled(false);
    return mark;
}

/// Beside the holder, so that it stays on the floor while the tile spins.
Node& add_contact_shadow(Node& tile_root, Color color) {
    Node& node = tile_root.create_child("Shadow");
    node.set_local_position({0.012F, -0.035F, flat_tile_half_depth});
    node.add<ShapeRenderer>(
        RoundedRect{._rect = {Vec2{-0.46F}, Vec2{0.92F}}, ._radius = 0.22F, ._color = color, ._softness = 0.07F},
        sort_orders::tile_shadow);
    return node;
}

} // namespace

IndicationFrames& add_indication_frames(SceneContext& context, Node& parent) {
    Node& node = parent.create_child("Frames");
    SpriteRenderer& inner = add_frame(context, node, "inner", mark_size);
    inner.node().set_local_position({mark_middle, 0.0F});
    SpriteRenderer& outer = add_frame(context, node, "outer", outer_frame_size);
    return node.add<IndicationFrames>(inner, outer, context._scene.system<BoardLooks>()._material_blinking);
}

TileVisuals build_tile_visuals(SceneContext& context, Node& tile_root, TileMeshType mesh_type) {
    const auto& looks = context._scene.system<BoardLooks>();
    const TilesAppearance& appearance = *context._components._tiles_appearance;
    Node& holder = tile_root.create_child("Holder");
    auto& mesh_renderer = holder.create_child("Mesh").add<MeshRenderer>(
        appearance.active_or_default<AppearanceTileMeshes>().get_current_tile_mesh_by_type(mesh_type),
        appearance.active_or_default<AppearanceTileMaterial>()._border);
    Node* shadow = mesh_type == TileMeshType::Full ? &add_contact_shadow(tile_root, looks._tile_shadow) : nullptr;
    return {holder,
            mesh_renderer,
            add_face_text(holder, appearance),
            add_face_picture(holder),
            add_indication_frames(context, holder),
            add_strike_mark(context, holder),
            shadow};
}

} // namespace tw
