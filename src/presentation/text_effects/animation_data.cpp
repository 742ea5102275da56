/*
 * Builds tween sequences that move the characters of a text one after another. A caller prepares
 * an animation first, which stores the tweener, the timing and the freshly drawn parameters, and
 * then asks for one character, a run or the whole text. Derived classes supply the timing, the
 * parameters and the motion; the base class adds colour and stagger. `ripple_through` does all of
 * this for an animation drawn from a list.
 */
#include "presentation/text_effects/animation_data.h"

#include <array>

namespace tw {
namespace {

constexpr Seconds char_min_duration = 0.07s;
constexpr Seconds char_max_duration = 0.13s;
constexpr Seconds char_min_delay = 0.01s;
constexpr Seconds char_max_delay = 0.03s;

constexpr std::array eases_in_out_list{Ease::in_out_back,  Ease::in_out_bounce,  Ease::in_out_circ,
                                       Ease::in_out_cubic, Ease::in_out_elastic, Ease::in_out_expo,
                                       Ease::in_out_flash, Ease::in_out_quad,    Ease::in_out_quart,
                                       Ease::in_out_quint, Ease::in_out_sine};

// The integer range must leave out its upper bound: for the eleven eases it draws an index from 0
// to 10. An empty list has no valid index, so it must not be passed.
template <class List>
const auto& any_of(const List& list, Random& random) {
    return list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
}

} // namespace

// Must run before any animating call. Timing, ease and parameters are drawn from the text's own
// generator in this order, so an extra draw changes the ones after it.
void AnimationData::prepare_before(CharTweener char_tweener, Seconds duration, Seconds delay,
                                   Vec3 target_local_position) {
    Random& random = char_tweener.text().random();
    const Timing timing = choose_timing(random, {duration, delay});
    _char_tweener = char_tweener;
    _duration = timing._duration;
    _delay = timing._delay;
    _target_local_position = target_local_position;
    _jump_ease = random_in_out_ease(random);
    draw_parameters(random);
}

void AnimationData::prepare_before(CharTweener char_tweener, Seconds duration, Seconds delay,
                                   Vec3 target_local_position, Color target_color) {
    prepare_before(char_tweener, duration, delay, target_local_position);
    _change_to_color = true;
    _target_color = target_color;
}

Sequence AnimationData::animate_element(std::size_t character_index) const {
    // `value()` throws if nothing was prepared, which also covers the unchecked accesses below.
    const Sequence sequence = tween::sequence(_char_tweener.value().text());
    sequence.join(motion(character_index));
    if (_change_to_color) {
        sequence.join(_char_tweener->color(character_index, _target_color, _duration));
    }
    // The stagger counts from the start of the text, not of the run: with a delay of 0.02 s,
    // character 10 waits 0.2 s even when it is the first one joined.
    sequence.delay(_delay * static_cast<float>(character_index));
    return sequence;
}

Sequence AnimationData::animate_elements(const Sequence& all_sequences, std::size_t index_start,
                                         std::size_t length) const {
    for (std::size_t index = index_start; index < index_start + length; ++index) {
        all_sequences.join(animate_element(index));
    }
    return all_sequences;
}

Sequence AnimationData::animate_all() const {
    return animate_elements(tween::sequence(_char_tweener.value().text()), 0, _char_tweener->character_count());
}

Ease AnimationData::random_in_out_ease(Random& random) {
    return any_of(eases_in_out_list, random);
}

// The list keeps ownership, so the reference is good only while the list lives. Preparing the
// animation changes it even though the list is const.
AnimationData& AnimationDataList::pick(Random& random) const {
    return *any_of(_animations, random);
}

void reset_characters(const CharTweener& char_tweener) {
    // The last index is inclusive, so without this check an empty text would turn 0 - 1 into the
    // largest index.
    if (char_tweener.character_count() > 0) {
        reset_characters(char_tweener, 0, char_tweener.character_count() - 1);
    }
}

void reset_characters(const CharTweener& char_tweener, std::size_t char_start, std::size_t char_end) {
    for (std::size_t index = char_start; index <= char_end; ++index) {
        char_tweener.reset_transform(index);
    }
}

void sequences_list_clear(Sequence& sequence) {
    // The handle is emptied before completion, so a completion action that stores a new sequence
    // in it does not have that overwritten.
    std::exchange(sequence, {}).complete();
}

void sequences_list_callback(const Sequence& sequence, Callback callback) {
    sequence.on_complete(std::move(callback));
}

void sequences_list_pause(const Sequence& sequence) {
    sequence.set_paused(true);
}

void sequences_list_unpause(const Sequence& sequence) {
    sequence.set_paused(false);
}

// Ten characters at 0.1 s each with a delay of 0.02 s take 0.28 s: the last starts at 0.18 s. A
// caller may drop the list while the sequence still plays, so a motion must not leave its tween
// referring to the animation.
Sequence ripple_through(Text& text, const AnimationDataList& animations) {
    Random& random = text.random();
    const Seconds duration{random.range(char_min_duration.count(), char_max_duration.count())};
    const Seconds delay{random.range(char_min_delay.count(), char_max_delay.count())};
    const CharTweener char_tweener{text};
    // An earlier animation may have left characters displaced or turned; this one has to start
    // from their plain state.
    reset_characters(char_tweener);
    AnimationData& animation = animations.pick(random);
    animation.prepare_before(char_tweener, duration, delay, Vec3{0.0F});
    return animation.animate_all();
}

} // namespace tw
