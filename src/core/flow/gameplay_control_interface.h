#pragma once

#include "core/flow/level_complete_callback.h"
#include "engine/scene/component.h"
#include "engine/signal.h"

namespace tw {

struct AllLevels;
struct Components;

/// A game of another kind than the board's. It takes over every level that has no board; the game flow, the levels
/// manager and the drawer drive it through these operations alone.
class GameplayControlInterface : public Component {
public:
    /// The last step of start-up. Calling `on_win_callback` ends the running level as won with the next check;
    /// `on_lost_callback` only takes that back.
    virtual void init(Components& components, const AllLevels& all_levels, Callback on_win_callback,
                      Callback on_lost_callback, float difficulty) = 0;
    virtual void difficulty_update(float difficulty) = 0;
    virtual void level_load(int game_mode, int level_index) = 0;
    virtual void level_unload() = 0;
    [[nodiscard]] virtual bool level_is_loaded() const = 0;
    /// Shows the result of a won level, and later calls back exactly once.
    virtual void level_ended_action(LevelCompleteCallback on_complete_callback) = 0;
    /// False when the booster changed nothing, and is thus not spent.
    [[nodiscard]] virtual bool booster_call(int booster_id) = 0;

protected:
    // For an implementation to keep what init() hands over.
    Components* _components = nullptr;
    const AllLevels* _all_levels = nullptr;
    Callback _on_win_callback;
    Callback _on_lost_callback;
};

} // namespace tw
