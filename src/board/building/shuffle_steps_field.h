#pragma once

#include "engine/scene/component.h"

#include <string>

namespace tw {

class TextField;

/// A developer's field that holds a number of shuffle steps. No shuffle reads it, and no shipped game shows it.
class ShuffleStepsField final : public Component {
public:
    explicit ShuffleStepsField(TextField& ui_shuffle_steps) : _ui_shuffle_steps(ui_shuffle_steps) {}

    [[nodiscard]] int shuffle_steps() const { return _shuffle_steps; }
    void shuffle_steps_preview() const;
    /// A text that is no whole number leaves the value as it was.
    void shuffle_steps_update(const std::string& new_value);
    void shuffle_steps_update(int new_value) { _shuffle_steps = new_value; }

private:
    void on_start() override;

    TextField& _ui_shuffle_steps;
    int _shuffle_steps = 100;
};

} // namespace tw
