#pragma once

#include "board/model/board_locker.h"
#include "board/model/move_direction.h"
#include "board/mutations/mutation_request.h"

#include <memory>
#include <optional>
#include <vector>

namespace tw {

class BoardObjectsControl;

/// What the dice of one board do by themselves after every move: touching dice of one value merge, empty spawn cells
/// get a new die, and a merge that went the rival's way lets a spawn cell push a line of its dice into the board.
///
/// No rule waits for its animation. The dice in motion are locked, and their arrival asks for another pass. All of
/// this ends with the board, so neither a lock nor an owed push can reach the next one.
class DiceRules : public std::enable_shared_from_this<DiceRules> {
public:
    explicit DiceRules(BoardObjectsControl& board);

    /// Merges the largest free group, if there is one.
    [[nodiscard]] MutationResults mutating_action_for_merge_auto_three();
    [[nodiscard]] MutationResults mutating_action_spawn_auto();
    [[nodiscard]] MutationResults mutating_action_push_from_spawn_init();
    [[nodiscard]] MutationResults mutating_action_push_from_spawn();

    [[nodiscard]] int spawn_push_requests() const { return _spawn_push_requests; }
    /// A push that cannot be made in the run that earned it is lost.
    void forget_owed_pushes() { _spawn_push_requests = 0; }
    /// Whether a gesture or a push holds the cell, or its die is still turning.
    [[nodiscard]] bool is_blocked(IVec2 position) const;

private:
    struct SpawnCell {
        IVec2 _position{0};
        std::vector<MoveDirection> _push_directions;
    };

    struct Push {
        IVec2 _step{0};
        int _dice_amount = 0;
    };

    [[nodiscard]] std::vector<IVec2> find_largest_free_group() const;
    /// Scores the group's dice, and answers how many of them count as the rival's.
    [[nodiscard]] int score_group(const std::vector<IVec2>& group) const;
    void evolve(IVec2 position, bool is_for_opponent);
    void remove_dice(const std::vector<IVec2>& positions) const;

    [[nodiscard]] std::vector<SpawnCell*> push_candidates();
    [[nodiscard]] std::optional<Push> can_push_die(SpawnCell& spawn) const;
    [[nodiscard]] std::optional<Push> can_push_along(IVec2 spawn_position, IVec2 step) const;
    void push_dice(IVec2 spawn_position, const Push& push);
    void push_die(IVec2 from, IVec2 to);

    BoardObjectsControl& _board;
    /// Holds the dice that are turning. Unlike the board's own table it does not keep the player off them.
    BoardLocker _physical_mutations_soft_locker;
    int _merging_maximum_value;
    std::vector<SpawnCell> _spawn_push_directions;
    int _spawn_push_requests = 0;
};

} // namespace tw
