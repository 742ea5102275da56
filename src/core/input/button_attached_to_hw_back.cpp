/*
 * Connects a button to the back key's signal while the component is enabled, and checks at each
 * press whether a click is allowed.
 */
#include "core/input/button_attached_to_hw_back.h"

#include "core/components.h"
#include "core/flow/gameplay_manager.h"
#include "core/input/keys_events.h"
#include "engine/widgets/button.h"

namespace tw {

ButtonAttachedToHWBack::ButtonAttachedToHWBack(Components& components, Button& button)
    : _components(components), _button(button) {}

void ButtonAttachedToHWBack::handle_back() const {
    const GameplayManager* flow = _components._gameplay_manager;
    // Without a gameplay manager no ad is taken to be showing.
    const bool is_ad_showing = flow != nullptr && flow->is_showing_advertisement_now();
    // A press that fails this test is still used up: KeysEvents finds a listener connected and
    // does not count it towards quitting.
    if (_button.is_active_and_enabled() && _button.is_interactable() && !is_ad_showing) {
        _button._on_click.emit();
    }
}

void ButtonAttachedToHWBack::on_enable() {
    if (_components._keys_events != nullptr) {
        _components._keys_events->_key_back_delegate.connect(*this, [this] { handle_back(); });
    }
}

void ButtonAttachedToHWBack::on_disable() {
    if (_components._keys_events != nullptr) {
        _components._keys_events->_key_back_delegate.disconnect(*this);
    }
}

} // namespace tw
