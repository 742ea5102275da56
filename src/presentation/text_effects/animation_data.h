#pragma once

#include "engine/text/char_tweener.h"

#include <memory>
#include <optional>
#include <vector>

namespace tw {

/// One way of animating the characters of a text, each a little later than the one before. Preparing draws its
/// parameters anew, so no two runs look alike.
class AnimationData {
public:
    virtual ~AnimationData() = default;

    /// Character i takes `duration` and starts after i times `delay`. An animation may choose its own in their place.
    void prepare_before(CharTweener char_tweener, Seconds duration, Seconds delay, Vec3 target_local_position);
    /// From now on every character also changes to that colour.
    void prepare_before(CharTweener char_tweener, Seconds duration, Seconds delay, Vec3 target_local_position,
                        Color target_color);

    [[nodiscard]] Sequence animate_element(std::size_t character_index) const;
    /// Joins a run of characters into `all_sequences`, and answers that.
    Sequence animate_elements(const Sequence& all_sequences, std::size_t index_start, std::size_t length) const;
    /// A new sequence of all characters.
    [[nodiscard]] Sequence animate_all() const;

    /// Of each character.
    [[nodiscard]] Seconds duration() const { return _duration; }
    [[nodiscard]] static Ease random_in_out_ease(Random& random);

protected:
    struct Timing {
        Seconds _duration{};
        Seconds _delay{};
    };

    [[nodiscard]] virtual Timing choose_timing(Random& /*random*/, Timing given) const { return given; }
    virtual void draw_parameters(Random& random) = 0;
    [[nodiscard]] virtual Tween motion(std::size_t character_index) const = 0;

    std::optional<CharTweener> _char_tweener;
    Seconds _duration{};
    Seconds _delay{};
    Vec3 _target_local_position{0.0F};
    Ease _jump_ease = Ease::unset;

private:
    Color _target_color;
    bool _change_to_color = false;
};

/// Animations to choose from.
class AnimationDataList {
public:
    template <class... Animations>
    [[nodiscard]] static AnimationDataList of() {
        AnimationDataList list;
        (list._animations.push_back(std::make_unique<Animations>()), ...);
        return list;
    }

    [[nodiscard]] AnimationData& pick(Random& random) const;

private:
    std::vector<std::unique_ptr<AnimationData>> _animations;
};

/// Gives every character its plain place, turn and size.
void reset_characters(const CharTweener& char_tweener);
/// From `char_start` to `char_end`, both included.
void reset_characters(const CharTweener& char_tweener, std::size_t char_start, std::size_t char_end);

/// Completes the sequence, which runs its completion action, and leaves an empty handle in its place.
void sequences_list_clear(Sequence& sequence);
/// Makes `callback` the sequence's completion action.
void sequences_list_callback(const Sequence& sequence, Callback callback);
void sequences_list_pause(const Sequence& sequence);
void sequences_list_unpause(const Sequence& sequence);

/// Sends one of the animations quickly through the whole text.
[[nodiscard]] Sequence ripple_through(Text& text, const AnimationDataList& animations);

} // namespace tw
