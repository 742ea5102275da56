#pragma once

#include "core/progress/user_prizes.h"
#include "core/utilities/tools_colors.h"

namespace tw {

class Assets;
class Image;

struct PrizeVisualDefinition {
    Image* _frame = nullptr;
    /// Points at the prize's place on the bar.
    Image* _arrow = nullptr;
    Image* _icon = nullptr;
    Color _icon_default_color = colors::white;
    /// Makes the arrow's colour from the prize's.
    ColorHSV _arrow_factor;
};

/// The marker of one prize on the progress bar. It shows while its node is active.
class PrizeVisual final : public Component {
public:
    PrizeVisual(Assets& assets, const PrizeVisualDefinition& definition) : _assets(assets), _definition(definition) {}

    /// Dresses the marker for the prize and shows it, anchored at that share of its holder's width.
    void init(float share, const PrizeInfo& prize_info);
    void hide();
    /// Hides it when the score has reached its prize.
    void hide_if_below_score(std::uint32_t score);

    [[nodiscard]] bool is_showing() const;
    [[nodiscard]] std::uint32_t threshold() const { return _prize_info._score_in_level_to_achieve; }

private:
    Assets& _assets;
    PrizeVisualDefinition _definition;
    PrizeInfo _prize_info;
};

} // namespace tw
