#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace tw {

struct Components;

/// One item to be scored: `_amount` tiles of the value `_type`.
struct ScoreInfo {
    int _type = 0;
    int _amount = 1;
    bool _is_opponent = false;
};

/// The points of the running level. Every point earned also goes to the player's long-term progress.
class ScoreCounter final : public Component {
public:
    explicit ScoreCounter(Components& components) : _components(components) {}

    /// What the next reset() starts from; a battle of the map charges its entry fee this way.
    void reset_start_score(float start_value) { _start_score = start_value; }
    void reset();
    /// Rounded down.
    [[nodiscard]] int score_get() const;

    /// A tile is worth its value plus one, and twice that when it is the opponent's.
    [[nodiscard]] static int score_calculate(int type, bool is_opponent);
    /// Unlike the forms that take a list, this one leaves the display as it is.
    void score_add(const ScoreInfo& score_info);
    void score_add(const std::vector<ScoreInfo>& score_info_list);
    /// Scores the tiles that stand on these cells of the board.
    void score_add(const std::vector<IVec2>& positions);
    /// The gain does not reach the player's progress.
    void score_multiply(float multiplication_factor);

private:
    void show(bool force_update) const;

    Components& _components;
    float _score = 0.0F;
    float _start_score = 0.0F;
};

} // namespace tw
