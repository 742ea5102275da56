#pragma once

#include "core/save/format/save_records.h"
#include "engine/color.h"

#include <string>
#include <vector>

namespace tw {

class ContentFolders;

/// Selects the formula for the points that each player level takes. `none` switches the player's progress off.
enum class UserLevelProgressCalculationType { none, dice_war, dice_regular, crossword, original };

/// A player level has this many places for prizes.
inline constexpr int most_prizes_per_level = 5;

/// How one type of booster looks, and on which player levels it is a prize.
struct PrizeTemplate {
    BoosterType _booster_type = BoosterType::not_defined;
    /// It qualifies on levels whose remainder by this is the offset; with 0, on the level that is the offset.
    int _appearance_frequency = 0;
    int _appearance_offset = 0;
    int _appearance_start_level = 0;
    /// The name of a picture in the content folders.
    std::string _icon;
    std::string _label;
    /// One sentence that says what it does.
    std::string _description;
    Color _color = colors::white;
    /// What a rewarded ad gives. A level's prize is always one.
    int _amount_rewarded = 1;
};

struct PrizesBank {
    /// When more qualify for a level than it may carry, the later ones are taken.
    std::vector<PrizeTemplate> _prizes_templates_list;
};

/// The stock that a new player starts with.
struct BoostersBank {
    [[nodiscard]] std::vector<std::shared_ptr<BoosterData>> get_copy_boosters_list() const;

    std::vector<BoosterData> _boosters_list;
};

/// A game's player levels and the boosters that it offers. Both banks list those boosters, in the same order.
struct ProgressDefinition {
    UserLevelProgressCalculationType _calculation_type = UserLevelProgressCalculationType::none;
    int _prizes_max_per_level = 0;
    PrizesBank _prizes_bank;
    BoostersBank _boosters_bank;
};

/// Reads progress.json, with the boosters' looks from boosters.json. A game without the former has neither player
/// levels nor boosters. Throws ContentError.
[[nodiscard]] ProgressDefinition load_progress_definition(const ContentFolders& content);

} // namespace tw
