/*
 * Finds the words that differ between two states of a text and shakes them. `before_change` takes
 * the old state, the caller replaces the text, and `check_changes_in_words` compares the two at
 * the end of the frame. The shakes of all changed words share one sequence, whose completion runs
 * the caller's action.
 */
#include "presentation/text_effects/text_effect_word_changed.h"

#include "engine/utf8.h"
#include "presentation/text_effects/animations.h"

#include <algorithm>

namespace tw {
namespace {

struct Run {
    std::size_t _start = 0;
    std::size_t _length = 0;
};

/// The blank of a letter that is still to be found belongs to its word.
bool is_word_character(char32_t character) {
    // Only unaccented Latin letters and the underscore count, so an apostrophe splits a word:
    // "don't" gives "don" and "t".
    return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z') || character == U'_';
}

// In "the c_t sat", position 5 gives start 4 and length 3. A character outside words gives a run
// of itself alone. The position must lie within the text.
Run word_around(std::u32string_view text, std::size_t position) {
    std::size_t start = position;
    std::size_t end = position + 1;
    if (is_word_character(text[position])) {
        while (start > 0 && is_word_character(text[start - 1])) {
            --start;
        }
        while (end < text.size() && is_word_character(text[end])) {
            ++end;
        }
    }
    return {start, end - start};
}

std::vector<Run> changed_words(std::u32string_view before, std::u32string_view now) {
    std::vector<Run> runs;
    // Positions are compared one by one up to the shorter length, so an inserted letter makes
    // later words differ as well, and a tail that was only added goes unnoticed.
    for (std::size_t position = 0; position < std::min(before.size(), now.size()); ++position) {
        // Checking the last run is enough, because positions only rise. A word with two changed
        // letters thus yields one run.
        const bool is_taken = !runs.empty() && position < runs.back()._start + runs.back()._length;
        if (before[position] != now[position] && !is_taken) {
            runs.push_back(word_around(now, position));
        }
    }
    return runs;
}

} // namespace

void TextEffectWordChanged::before_change() {
    if (!std::exchange(_is_right_after_clear, false) && _text) {
        // Decoded so that an index counts code points rather than bytes, as "é" takes two bytes in
        // UTF-8.
        _char_info_before_change = utf8::decode(_text->plain_text());
    }
    // A shake still under way is completed here, which runs its action.
    stop(false);
}

void TextEffectWordChanged::stop(bool is_clear) {
    if (is_clear) {
        _char_info_before_change.reset();
        _is_right_after_clear = true;
    }
    finish();
}

void TextEffectWordChanged::check_changes_in_words(Callback action_on_done) {
    launch(shake_changed_words(std::move(action_on_done)));
}

Routine TextEffectWordChanged::shake_changed_words(Callback action_on_done) {
    // Gives the caller the rest of the frame to put the new text in place. Another launch before
    // then replaces this comparison.
    co_await end_of_frame();
    if (!_char_info_before_change || !_text) {
        co_return;
    }
    const std::vector<Run> runs = changed_words(*_char_info_before_change, utf8::decode(_text->plain_text()));
    if (runs.empty()) {
        action_on_done();
        co_return;
    }

    const Seconds duration{_owner.random().range(0.6F, 1.0F)};
    const CharTweener char_tweener{*_text};
    reset_characters(char_tweener);
    _effects_sequence = tween::sequence(*_text);
    AnimationShakeLittle shake;
    for (const Run& run : runs) {
        // Prepared anew for each word, so words differ in strength but share one duration. The
        // zero delay makes all letters start together.
        shake.prepare_before(char_tweener, duration, 0s, Vec3{0.0F});
        shake.animate_elements(_effects_sequence, run._start, run._length);
    }
    _effects_sequence.on_complete(std::move(action_on_done));
}

} // namespace tw
