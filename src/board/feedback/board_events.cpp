/*
 * Turns points and big merges into rising texts, published through the hub of the tile they belong
 * to.
 */
#include "board/feedback/board_events.h"

namespace tw {

namespace {

constexpr float own_font_size = -1.0F;
constexpr float big_merge_font_size = 60.0F;
constexpr Seconds big_merge_duration = 2.8s;

} // namespace

void publish_points(const TileControl& tile, Vec3 position, int points) {
    // The format gives 5 as +5 and -3 as -3, but would turn zero into +0, so zero is written by
    // hand.
    const std::string text = points == 0 ? "0" : fmt::format("{:+}", points);
    tile.hub().publish(EventRisingText({position}, {tile.get_current_color_by_identifier()}, VFXEvent::own_duration,
                                       text, own_font_size, true, false));
}

void publish_big_merge(const TileControl& origin, Color color, int dice_amount) {
    // The tag sets the number, on its own line, half as large again as the word.
    const std::string text = fmt::format("MERGE\n<size=150%>{}</size>", dice_amount);
    origin.hub().publish(EventRisingText({origin.node().position()}, {color}, big_merge_duration, text,
                                         big_merge_font_size, false, true));
}

} // namespace tw
