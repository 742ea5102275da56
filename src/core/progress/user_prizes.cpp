/*
 * Chooses the prizes of a level from the templates, with no state but the templates and the cap.
 * Templates that qualify are collected up to the cap, shuffled, and paired with rising thresholds.
 * Both shuffles are seeded with the level, so asking again, as after a restart, repeats the
 * result. The prizes point into the template list, which must outlive them and stay unchanged.
 */
#include "core/progress/user_prizes.h"

#include "core/utilities/tools_order.h"
#include "engine/log.h"

namespace tw {

namespace {

// With frequency 5, offset 2 and start level 3, the levels are 7, 12, 17 and so on; 2 has the
// right remainder but comes too early. A frequency of 0 avoids a division by zero and leaves one
// possible level, the offset itself.
bool qualifies(const PrizeTemplate& prize, std::int64_t level) {
    const std::int64_t remainder = prize._appearance_frequency == 0 ? level : level % prize._appearance_frequency;
    return prize._appearance_start_level <= level && remainder == prize._appearance_offset;
}

template <class List>
void shuffle_for_level(List& list, std::uint32_t level) {
    RandomSequence random{static_cast<std::int32_t>(level)};
    ToolsOrder::shuffle(random, list);
}

/// `count` of the five tenths from half the need on, rising.
std::vector<std::uint32_t> choose_thresholds(std::uint32_t level, std::uint32_t need, std::size_t count) {
    // Cut to a whole number before it is multiplied: a need of 1223 gives 122, and so the places
    // 610, 732, 854, 976 and 1098.
    const auto tenth = static_cast<std::uint32_t>(static_cast<float>(need) * 0.1F);
    std::vector<std::uint32_t> thresholds{5 * tenth, 6 * tenth, 7 * tenth, 8 * tenth, 9 * tenth};
    shuffle_for_level(thresholds, level);
    // The count must not exceed five, or resize() would add thresholds of zero. Sorting follows,
    // since the shuffle only decides which places survive.
    thresholds.resize(count);
    std::ranges::sort(thresholds);
    return thresholds;
}

} // namespace

PrizesForLevel PrizesForLevel::sub_set_in_range(std::uint32_t score_start_not_include,
                                                std::uint32_t score_end_include) const {
    PrizesForLevel within = *this;
    std::erase_if(within._prizes_info_list, [&](const PrizeInfo& prize) {
        // With a range from 610 to 732, a prize at 610 is left out and one at 732 stays, so
        // adjoining ranges share none.
        return prize._score_in_level_to_achieve <= score_start_not_include ||
               prize._score_in_level_to_achieve > score_end_include;
    });
    return within;
}

UserPrizes::UserPrizes(PrizesBank prizes_templates, int prizes_max_per_level)
    : _prizes_templates(std::move(prizes_templates)),
      _prizes_max_per_level(std::min(prizes_max_per_level, most_prizes_per_level)) {}

PrizesForLevel UserPrizes::get_prizes_for_level(std::uint32_t level, std::uint32_t score_to_next_level) const {
    std::vector<PrizeInfo> prizes;
    // Runs from the back, so when more templates qualify than the cap admits, the later ones in
    // the list win.
    for (auto prize = templates().rbegin(); prize != templates().rend(); ++prize) {
        if (std::ssize(prizes) < _prizes_max_per_level && qualifies(*prize, level)) {
            prizes.push_back({&*prize});
        }
    }
    // Decides which prize gets the lower threshold. The thresholds are handed out in rising order
    // afterwards, which leaves the list sorted by them.
    shuffle_for_level(prizes, level);

    const std::vector<std::uint32_t> thresholds = choose_thresholds(level, score_to_next_level, prizes.size());
    for (std::size_t index = 0; index < prizes.size(); ++index) {
        prizes[index]._score_in_level_to_achieve = thresholds[index];
    }
    return {std::move(prizes)};
}

const PrizeTemplate* UserPrizes::find_prize_template(BoosterType booster_type) const {
    const auto found = std::ranges::find(templates(), booster_type, &PrizeTemplate::_booster_type);
    return found == templates().end() ? nullptr : &*found;
}

void UserPrizes::print_prizes_list(std::uint32_t level, const PrizesForLevel& prizes_for_level) {
    std::string line = fmt::format("L[{:03}]:", level);
    for (const PrizeInfo& prize : prizes_for_level._prizes_info_list) {
        line +=
            fmt::format(" ({}){},", prize._score_in_level_to_achieve, to_string(prize._prize_template->_booster_type));
    }
    log::info("{}", line);
}

} // namespace tw
