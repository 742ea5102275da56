/*
 * Keeps the player's stock of boosters in the save data and passes changes on to the registered
 * buttons. init() must come before any change of stock, while buttons may register earlier and are
 * filled in by it. A change alters the shared record, records the player data and then refreshes
 * the button of that type.
 */
#include "board/drawer/boosters.h"

#include "board/drawer/booster_button.h"
#include "core/components.h"
#include "core/save/controller/persistent_data_controller.h"

#include <algorithm>

namespace tw {

Boosters::Boosters(Components& components, BoostersBank default_boosters_bank)
    : _components(components), _default_boosters_bank(std::move(default_boosters_bank)) {}

void Boosters::init() {
    _player_data = _components._persistent_data_controller->get_player_data();
    // The default stock is given only to a player who has none saved. An existing list is kept,
    // even an empty one.
    if (!_player_data->_boosters_data) {
        _player_data->_boosters_data =
            std::make_shared<BoostersData>(BoostersData{_default_boosters_bank.get_copy_boosters_list()});
    }
    for (const auto& [booster_type, button] : _map_booster_type_to_buttons) {
        refresh_button(booster_type, 0s);
    }
}

std::shared_ptr<BoosterData> Boosters::find_booster_data(BoosterType booster_type) {
    if (!_player_data) {
        throw std::logic_error("Boosters, the stock is asked for before init.");
    }
    auto& stock = _player_data->_boosters_data->_boosters_list;
    const auto found = std::ranges::find(stock, booster_type, &BoosterData::_type);
    // A type missing from the list is added to it on first request, so callers get a record that
    // belongs to the save data, never null.
    return found != stock.end() ? *found : stock.emplace_back(std::make_shared<BoosterData>(BoosterData{booster_type}));
}

void Boosters::update(BoosterType booster_type, int change_by_amount, Seconds delay_seconds) {
    // A negative change works through 32-bit unsigned wrap-around: a stock of 5 with a change of
    // -2 becomes 3.
    find_booster_data(booster_type)->_amount += static_cast<std::uint32_t>(change_by_amount);
    // The change is recorded at once and does not wait for the delay, which only holds back the
    // number on the button.
    _components._persistent_data_controller->record_player_data();
    refresh_button(booster_type, delay_seconds);
}

void Boosters::register_button(bool is_register, BoosterButton& button) {
    if (!is_register) {
        // The pointer in the map does not own the button, so a disabled button is taken out and
        // gets no further updates.
        _map_booster_type_to_buttons.erase(button.type());
        return;
    }
    _map_booster_type_to_buttons.try_emplace(button.type(), &button);
    // A button that comes before the save is loaded gets its number from init().
    if (_player_data) {
        button.update(find_booster_data(button.type()), 0s);
    }
}

BoosterButton* Boosters::find_button(BoosterType booster_type) const {
    const auto found = _map_booster_type_to_buttons.find(booster_type);
    return found == _map_booster_type_to_buttons.end() ? nullptr : found->second.get();
}

void Boosters::refresh_button(BoosterType booster_type, Seconds delay_seconds) {
    // With no button of this type registered nothing is shown. The stock has already changed, and
    // a button enabled later reads it when it registers.
    if (BoosterButton* button = find_button(booster_type)) {
        button->update(find_booster_data(booster_type), delay_seconds);
    }
}

} // namespace tw
