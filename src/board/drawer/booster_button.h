#pragma once

#include "core/save/format/save_records.h"
#include "engine/scene/component.h"

namespace tw {

class Text;
struct Components;

/// Shows the stock of one type of booster on its button, for as long as it is enabled. Prizes fly to its node. The
/// press of the button is the game window's business.
class BoosterButton final : public Component {
public:
    BoosterButton(Components& components, BoosterType type, Text& counter)
        : _components(components), _type(type), _counter(counter) {}

    [[nodiscard]] BoosterType type() const { return _type; }
    /// The delay is real time.
    void update(std::shared_ptr<const BoosterData> booster_data, Seconds delay_seconds);

private:
    void on_enable() override;
    void on_disable() override;
    Routine update_view_after(Seconds delay_seconds);
    void update_view();

    Components& _components;
    BoosterType _type;
    Text& _counter;
    std::shared_ptr<const BoosterData> _booster_data;
};

} // namespace tw
