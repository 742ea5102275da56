/*
 * Fills stars and then diamonds from one running count: with three stars, a result of 4 also fills
 * one diamond.
 */
#include "ui/game/ui_level_result_control.h"

#include "engine/widgets/image.h"

namespace tw {

void UILevelResultControl::show_results(int results) {
    int shown = 0;
    for (Image* star : _stars_images_list) {
        star->set_sprite(shown++ < results ? _star_full : _star_empty);
    }
    for (Image* diamond : _diamond_images_list) {
        diamond->set_sprite(shown++ < results ? _diamond_full : _diamond_empty);
    }
}

} // namespace tw
