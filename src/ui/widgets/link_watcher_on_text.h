#pragma once

#include "core/input/touchable_object.h"
#include "engine/scene/component.h"

namespace tw {

class Text;
struct Components;

/// Highlights on the board the word whose link is touched in a text. The text lives in the world, and this
/// component's node carries a collider that covers it.
class LinkWatcherOnText final : public Component, public TouchableObject {
public:
    LinkWatcherOnText(Components& components, Text& text);

    void OnTouchDown() override;
    void OnTouchUp() override {}
    [[nodiscard]] bool is_blocking_input() const override { return true; }

private:
    Components& _components;
    Text& _text;
};

} // namespace tw
