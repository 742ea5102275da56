/*
 * Builds a game's progress settings from two data files: progress.json lists the boosters and
 * their numbers, and boosters.json says how each type looks. The loader goes through the list
 * once, joins each entry with its looks by type name, and fills the prize bank and the stock bank
 * side by side.
 */
#include "core/catalogue/progress_definition.h"

#include "engine/data.h"

namespace tw {

namespace {

UserLevelProgressCalculationType read_formula(const Data& name) {
    using enum UserLevelProgressCalculationType;
    return name.as_one_of<UserLevelProgressCalculationType>({{"none", none},
                                                             {"dice_war", dice_war},
                                                             {"dice_regular", dice_regular},
                                                             {"crossword", crossword},
                                                             {"original", original}});
}

// The bound is inclusive: with `least` 1, a 1 is returned and a 0 goes to fail().
int read_at_least(const Data& number, int least) {
    if (number.as<int>() < least) {
        number.fail("a number of at least " + std::to_string(least));
    }
    return number.as<int>();
}

PrizeTemplate read_prize_template(const Data& booster, const Data& all_looks) {
    const BoosterType type = read_booster_type(booster["type"]);
    const Data looks = all_looks[to_string(type)];
    // A start level that is left out becomes 1 here, not the 0 of the struct's own default.
    return {._booster_type = type,
            ._appearance_frequency = booster.get("frequency", 0),
            ._appearance_offset = booster.get("offset", 0),
            ._appearance_start_level = booster.get("start_level", 1),
            ._icon = looks["icon"].as<std::string>(),
            ._label = looks["label"].as<std::string>(),
            ._description = looks["description"].as<std::string>(),
            ._color = looks["color"].as<Color>(),
            ._amount_rewarded = read_at_least(booster["amount_rewarded"], 1)};
}

} // namespace

// Each call allocates new objects, so a caller can change its stock without touching the bank.
std::vector<std::shared_ptr<BoosterData>> BoostersBank::get_copy_boosters_list() const {
    std::vector<std::shared_ptr<BoosterData>> copy;
    copy.reserve(_boosters_list.size());
    for (const BoosterData& booster : _boosters_list) {
        copy.push_back(std::make_shared<BoosterData>(booster));
    }
    return copy;
}

ProgressDefinition load_progress_definition(const ContentFolders& content) {
    const std::optional<std::filesystem::path> file = content.find("progress.json");
    if (!file) {
        return {};
    }
    const Data data = Data::load(*file);
    // Loaded only once progress.json is found, so a game without player levels needs no
    // boosters.json.
    const Data all_looks = Data::load(content.require("boosters.json"));

    ProgressDefinition progress{._calculation_type = read_formula(data["formula"]),
                                ._prizes_max_per_level = data.get("prizes_max_per_level", 0)};
    for (const Data& booster : data["boosters"].items()) {
        const PrizeTemplate prize = read_prize_template(booster, all_looks);
        // The check has to come before the cast, because -1 would otherwise turn into 4294967295.
        const auto stock = static_cast<std::uint32_t>(read_at_least(booster["stock"], 0));
        // Both banks grow in the same pass, so an index means the same booster in each. Skipping
        // or sorting entries in one alone would break that.
        progress._prizes_bank._prizes_templates_list.push_back(prize);
        progress._boosters_bank._boosters_list.push_back({prize._booster_type, stock});
    }
    return progress;
}

} // namespace tw
