#pragma once

#include "board/mutations/mutation_history.h"
#include "board/mutations/mutation_request.h"
#include "engine/scene/component.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace tw {

class BoardLocker;
class BoardObjectsControl;
class DiceRules;

/// Every change of the board passes through here, one at a time and a frame apart. One-shot requests (the player's
/// moves) go first, in their order; then the standing requests (the dice rules) are passed over until a pass changes
/// nothing. After each change the board is called back to verify itself.
///
/// It works from board_init_try_to_mutate() to clear(), and ignores whatever it is asked outside that time: the last
/// callbacks of a board that is solved or being removed must not set the rules going again.
class MutationSystem final : public Component {
public:
    MutationSystem();
    ~MutationSystem() override;

    MutationEventHistory _mutation_event_history;
    /// The cell that the player's latest move brought a tile to.
    std::optional<IVec2> _last_moved_tile_position;

    void init(BoardObjectsControl& board_objects_control, Callback on_mutated_callback);
    void board_init_try_to_mutate();
    /// Drops every request and stops at once, also when called from the board's callback.
    void clear();

    /// A one-shot request takes its first step before this returns, unless others are ahead of it.
    void mutation_request(MutationRequestData request);
    /// Files a move of the player, without the references that lie off the board.
    void mutation_request_once(MutationEvent mutation_type, ReferencesForMutation references_for_mutation);
    /// The same for these cells, and the tiles that now stand on them.
    void mutation_request_once(MutationEvent mutation_type, const std::vector<IVec2>& positions);
    /// Asks for another pass, because something that blocked a rule has ended.
    void mutator_collector_scheduler();
    /// Stops where it stands, like clear(), but keeps the requests that wait for the next run.
    void mutator_collector_terminate() const { _collector.stop(); }

    [[nodiscard]] bool is_running() const { return _collector.is_running(); }
    /// Null between boards, and in games whose dice do not merge.
    [[nodiscard]] DiceRules* dice_rules() const { return _dice_rules.get(); }

private:
    using Results = std::shared_ptr<MutationResults>;

    Routine mutator_collector_async();
    Routine run_one_shot(MutationRequestData request);
    Routine run_passes();
    Routine run_request(MutationRequestData request, Results results);
    void run_action(const MutationRequestData& request, const Results& results);
    void file_dice_rules();

    BoardObjectsControl* _board_objects_control = nullptr;
    Callback _on_mutated_callback;
    std::deque<MutationRequestData> _mutation_request_queue_high_priority;
    std::vector<MutationRequestData> _mutation_after_every_change_low_priority;
    /// Shared with the callbacks of its animations, which hold it weakly.
    std::shared_ptr<DiceRules> _dice_rules;
    RoutineHandle _collector;
    bool _is_open = false;
    bool _is_run_again_requested = false;
};

} // namespace tw
