#pragma once

#include "engine/scene/node.h"

#include <cstdint>
#include <vector>

namespace tw {

class PrizeVisual;
class RectTransform;
class Text;
struct Components;
struct PrizesForLevel;

struct LevelsProgressBarDefinition {
    /// Its right anchor follows the share of the points across its parent.
    RectTransform* _fill = nullptr;
    Text* _level_current_text = nullptr;
    Text* _level_next_text = nullptr;
    /// A rectangle that reaches from the bar's 0 % to its 100 %.
    Node* _prizes_holder_transform = nullptr;
    /// Makes a node with a PrizeVisual.
    ObjectTemplate _prize_visual_template;
};

/// Shows the player's level in the game window: how far it has come, its number and the next, and a marker for each
/// prize that is still ahead. It follows the progress for as long as it is enabled.
class LevelsProgressBar final : public Component {
public:
    LevelsProgressBar(Components& components, LevelsProgressBarDefinition definition)
        : _components(components), _definition(std::move(definition)) {}

    /// Where the marker with that threshold shows, in screen pixels; the middle of the bar while that is disabled.
    [[nodiscard]] Vec3 get_prize_position_on_screen_by_score(std::uint32_t score_in_level_to_achieve) const;

private:
    void on_enable() override;
    void on_disable() override;

    void update(bool is_initialization, bool is_level_changed, const PrizesForLevel& prizes_for_level);
    void show_level(const PrizesForLevel& prizes_for_level);
    /// Markers are made when first needed, and serve level after level.
    PrizeVisual& marker_at(std::size_t index);

    Components& _components;
    LevelsProgressBarDefinition _definition;
    std::vector<PrizeVisual*> _prizes_visual_list;
    bool _is_currently_registered = false;
};

} // namespace tw
