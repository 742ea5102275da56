#pragma once

#include "engine/scene/node.h"

#include <vector>

namespace tw {

/// Removes its node once the emitter on it, and those below it, have run out. Without an emitter it does nothing.
class EffectAutoDestruct final : public Component {
public:
    bool OnlyDeactivate = false;
    /// These go along with it.
    std::vector<Handle<Node>> _game_object_to_destroy_list;

private:
    void on_enable() override;
    Routine remove_when_spent();
    void remove(Node& spent) const;
};

} // namespace tw
