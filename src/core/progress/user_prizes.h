#pragma once

#include "core/catalogue/progress_definition.h"
#include "engine/scene/component.h"

namespace tw {

/// One booster, won when the points within a player level reach a threshold.
struct PrizeInfo {
    /// Lives as long as the scene.
    const PrizeTemplate* _prize_template = nullptr;
    std::uint32_t _score_in_level_to_achieve = 0;

    bool operator==(const PrizeInfo&) const = default;
};

/// The prizes of one player level, by rising threshold.
struct PrizesForLevel {
    /// Throws std::out_of_range outside the list.
    [[nodiscard]] const PrizeInfo& get(std::size_t prize_info_index) const {
        return _prizes_info_list.at(prize_info_index);
    }
    [[nodiscard]] std::size_t amount() const { return _prizes_info_list.size(); }
    void add(const PrizeInfo& price_info_to_add) { _prizes_info_list.push_back(price_info_to_add); }
    /// Thresholds above the start and up to the end.
    [[nodiscard]] PrizesForLevel sub_set_in_range(std::uint32_t score_start_not_include,
                                                  std::uint32_t score_end_include) const;

    std::vector<PrizeInfo> _prizes_info_list;
};

/// Keeps the prize templates of a game that offers boosters, and chooses each player level's prizes from them.
class UserPrizes final : public Component {
public:
    UserPrizes(PrizesBank prizes_templates, int prizes_max_per_level);

    /// Prizes are never saved: the same level and need always give the same ones.
    [[nodiscard]] PrizesForLevel get_prizes_for_level(std::uint32_t level, std::uint32_t score_to_next_level) const;
    /// Null when the game has none for that type.
    [[nodiscard]] const PrizeTemplate* find_prize_template(BoosterType booster_type) const;
    /// One for each booster that the game offers.
    [[nodiscard]] const std::vector<PrizeTemplate>& templates() const {
        return _prizes_templates._prizes_templates_list;
    }

    static void print_prizes_list(std::uint32_t level, const PrizesForLevel& prizes_for_level);

private:
    PrizesBank _prizes_templates;
    int _prizes_max_per_level;
};

} // namespace tw
