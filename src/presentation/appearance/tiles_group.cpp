/*
 * Writes one face material and one text look over whatever each tile below the node had before.
 */
#include "presentation/appearance/tiles_group.h"

#include "board/tiles/tile_control.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace tw {

void TilesGroup::update_all() const {
    for (const TileControl* tile : node().get_all_in_children<TileControl>()) {
        tile->parts()._mesh_renderer.set_material(_face_material);
        Text& text = tile->parts()._text_component;
        text.set_style(_text_material);
        // Turned off so that the text keeps the size set next and does not fit its own.
        text.set_auto_size(false);
        text.set_font_size(_text_size);
        text.set_color(_text_color);
    }
}

} // namespace tw
