/*
 * Ties a text field to a stored number: the number is written into the field at the start, and
 * each finished edit is parsed back into it.
 */
#include "board/building/shuffle_steps_field.h"

#include "core/utilities/whole_number.h"
#include "engine/log.h"
#include "engine/widgets/text_field.h"

namespace tw {

void ShuffleStepsField::on_start() {
    // The field is filled without notifying, so showing the number does not count as an edit.
    shuffle_steps_preview();
    _ui_shuffle_steps._on_end_edit.connect(*this, [this](const std::string& text) { shuffle_steps_update(text); });
}

void ShuffleStepsField::shuffle_steps_preview() const {
    _ui_shuffle_steps.set_text_without_notify(std::to_string(_shuffle_steps));
}

void ShuffleStepsField::shuffle_steps_update(const std::string& new_value) {
    log::info("shuffle_steps_update, new_value: {}.", new_value);
    if (const std::optional<int> steps = parse_whole_number(new_value)) {
        // The parsed number selects the overload that takes an int and only stores it, so the text
        // is not parsed again.
        shuffle_steps_update(*steps);
        log::info("shuffle_steps_update, updated.");
    } else {
        log::info("shuffle_steps_update, Exception, new_value: {}.", new_value);
    }
}

} // namespace tw
