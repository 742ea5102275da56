#pragma once

#include "core/input/touchable_object.h"
#include "engine/scene/component.h"
#include "engine/signal.h"

#include <string>

namespace tw {

class Text;
struct Components;

/// Reports the link that is touched in a text, so that the board can highlight its word. The text lives in the world,
/// and this component's node carries a collider that covers it.
class LinkWatcherOnText final : public Component, public TouchableObject {
public:
    LinkWatcherOnText(Components& components, Text& text);

    void OnTouchDown() override;
    void OnTouchUp() override {}
    [[nodiscard]] bool is_blocking_input() const override { return true; }

    /// With the link's id.
    Signal<const std::string&> _on_link_touched;

private:
    Components& _components;
    Text& _text;
};

} // namespace tw
