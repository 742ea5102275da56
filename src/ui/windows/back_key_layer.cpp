/*
 * Gives the hardware back key to a single layer at a time. Each layer that is enabled or disabled
 * recomputes the choice for the whole scene, so no shared record of the order is kept.
 */
#include "ui/windows/back_key_layer.h"

#include "core/input/button_attached_to_hw_back.h"
#include "engine/scene/scene.h"

namespace tw {

BackKeyLayer::BackKeyLayer(Components& components, Button& button)
    : _attachment(node().add<ButtonAttachedToHWBack>(components, button)) {
    _attachment.set_enabled(false);
}

void BackKeyLayer::on_enable() {
    hand_key_to_top_layer();
}

void BackKeyLayer::on_disable() {
    hand_key_to_top_layer();
}

void BackKeyLayer::hand_key_to_top_layer() const {
    const std::vector<BackKeyLayer*> layers = scene().root().get_all_in_children<BackKeyLayer>();
    const BackKeyLayer* top = nullptr;
    for (const BackKeyLayer* layer : layers) {
        // The last active layer in tree order wins; with none active, `top` stays null and every
        // attachment is switched off.
        top = layer->is_active_and_enabled() ? layer : top;
    }
    for (BackKeyLayer* layer : layers) {
        layer->_attachment.set_enabled(layer == top);
    }
}

} // namespace tw
