#pragma once

#include "engine/input/input_actions.h"

namespace tw {

/// The game's action map, by type: where the pointer is, when a touch begins and ends, and the back key. Each owner
/// has an instance of its own, which is disabled at first.
class InfrastructureInputActions {
public:
    struct TouchActions {
        InputAction& Position;
        /// Performs once on the press and once on the release.
        InputAction& Touched;
    };

    struct GlobalActions {
        /// Performs once for each press of Escape or of the system's back button.
        InputAction& Esc;
    };

    explicit InfrastructureInputActions(Input& input);

    void Enable() { _asset.set_enabled(true); }
    void Disable() { _asset.set_enabled(false); }
    [[nodiscard]] const TouchActions& Touch() const { return _touch; }
    [[nodiscard]] const GlobalActions& Global() const { return _global; }

private:
    InputActionAsset _asset;
    TouchActions _touch;
    GlobalActions _global;
};

} // namespace tw
