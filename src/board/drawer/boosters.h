#pragma once

#include "core/catalogue/progress_definition.h"
#include "engine/scene/component.h"

#include <map>

namespace tw {

class BoosterButton;
struct Components;

/// The player's stock of boosters. It lies in the saved player data; this controller changes it, and keeps the
/// buttons that show it up to date.
class Boosters final : public Component {
public:
    Boosters(Components& components, BoostersBank default_boosters_bank);

    /// After the save is loaded. A player who has never had a stock gets the bank's.
    void init();

    /// A type that the stock lacks is entered with an amount of 0.
    [[nodiscard]] std::shared_ptr<BoosterData> find_booster_data(BoosterType booster_type);
    /// Changes the stock and saves at once. The button's number follows after the delay, which lets an effect fly
    /// to it first.
    void update(BoosterType booster_type, int change_by_amount, Seconds delay_seconds);

    void register_button(bool is_register, BoosterButton& button);
    /// Null while no enabled button shows the type.
    [[nodiscard]] BoosterButton* find_button(BoosterType booster_type) const;

    // A booster tile's integer value is that of its type.
    [[nodiscard]] static BoosterType booster_type_from_int(int value) { return static_cast<BoosterType>(value); }
    [[nodiscard]] static int booster_type_to_int(BoosterType type) { return static_cast<int>(type); }
    [[nodiscard]] static bool is_booster_type_equal(int value_int, BoosterType type) {
        return value_int == booster_type_to_int(type);
    }

private:
    void refresh_button(BoosterType booster_type, Seconds delay_seconds);

    Components& _components;
    BoostersBank _default_boosters_bank;
    std::shared_ptr<PlayerData> _player_data;
    std::map<BoosterType, Handle<BoosterButton>> _map_booster_type_to_buttons;
};

} // namespace tw
