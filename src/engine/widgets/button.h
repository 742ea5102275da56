#pragma once

#include "engine/widgets/selectable.h"

namespace tw {

/// A control that is clicked. It sinks a little under the finger and springs back.
class Button : public Selectable {
public:
    Button();

    void on_pointer_click(const PointerEvent& event) override;

    Signal<> _on_click;
};

} // namespace tw
