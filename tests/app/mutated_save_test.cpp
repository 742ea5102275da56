/*
 * Plays each shipped game on from save files whose values have been changed at random. A game is
 * played once to get a real save; each trial then unpacks that save, swaps values for odd ones,
 * and keeps just those changes that the loader still accepts. The result is written in place of
 * the save, launched and played by a random player. Afterwards the game must have written an
 * acceptable save, set nothing aside as unreadable and logged no errors. The seed of a trial
 * drives both the changes and the player, so a failure can be repeated from the seed in its trace.
 */
#include "core/save/format/save_decoder.h"
#include "core/save/format/save_migration.h"
#include "platform/files.h"
#include "play/game_test.h"
#include "play/random_player.h"

#include <msgpack.hpp>

#include <limits>
#include <span>

namespace tw {
namespace {

constexpr std::int64_t int_max = std::numeric_limits<std::int32_t>::max();
// The last three are the edges of the integer types: the largest and the smallest 32-bit signed
// value, and 4294967295, the largest unsigned one. They are held in 64 bits, so working them out
// does not overflow.
constexpr auto odd_integers =
    std::to_array<std::int64_t>({0, 1, 2, 7, 24, 60, 101, -1, -2, 100'000, int_max, -int_max - 1, 2 * int_max + 1});
// Besides plain values these hold a number too small for normal precision (1e-40), one close to
// the lowest float (-3e38), infinity and NaN, which compares unequal even to itself.
constexpr std::array odd_floats{0.0F,
                                -1.0F,
                                1.0F,
                                3.0F,
                                1e-40F,
                                1e9F,
                                -3e38F,
                                std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::quiet_NaN()};
// The texts try a path that climbs out of its folder, markup together with format braces and a
// byte that is not valid UTF-8, and a very long word.
const std::array<std::string, 5> odd_texts{"", "player", "../../x", "<size=1600%>{}\xFF\n", std::string(5000, 'W')};

// The loader can refuse in two ways, by an empty result or by a SaveFormatError, and both count as
// false. Another kind of exception is let through, so that it fails the test.
bool is_accepted(std::string_view bytes) {
    const SaveDefaults defaults{._level_get_amount = [](GameMode) { return 1U; }};
    const VirtualClock clock;
    Random random;
    try {
        return SaveMigration{defaults, clock, random}.read(bytes).has_value();
    } catch (const SaveFormatError&) {
        return false;
    }
}

/// Changes a save file value by value. Changing bytes would mostly hit the level scores, or spoil the file.
class SaveMutator {
public:
    SaveMutator(std::string_view bytes, std::int32_t seed)
        : _root(msgpack::unpack(_memory, bytes.data(), bytes.size())), _random(seed) {}

    /// Takes back each change that makes the loader refuse the file.
    void mutate(int changes) {
        // The file has to be acceptable at the start. As each change is tried on top of those
        // already kept, it is acceptable again after each pass.
        for (int change = 0; change < changes; ++change) {
            msgpack::object& value = pick_below(_root);
            // This copy is shallow, yet it is enough to undo the change: in_place_of works on a
            // copy of its own and leaves the elements of a list untouched, so putting the old
            // object back restores all that was below it.
            const msgpack::object before = std::exchange(value, in_place_of(value));
            if (!is_accepted(bytes())) {
                value = before;
            }
        }
    }

    [[nodiscard]] std::string bytes() const {
        msgpack::sbuffer buffer;
        msgpack::pack(buffer, _root);
        return {buffer.data(), buffer.size()};
    }

private:
    static bool has_elements(const msgpack::object& value) {
        return value.type == msgpack::type::ARRAY && value.via.array.size > 0;
    }

    // The list must not be empty, and the pick relies on range leaving out its upper bound: five
    // texts give the indexes 0 to 4.
    template <class List>
    auto& one_of(List&& list) {
        return list[_random.range(0, static_cast<int>(list.size()))];
    }

    /// Leans towards going deeper, since that is where most values are.
    msgpack::object& pick_below(msgpack::object& list) {
        // Reads the object as an array without a check, so the caller must pass one that has
        // elements. The root stays such an array, because the reference returned is to an element
        // and not to the list itself.
        const std::span elements{list.via.array.ptr, list.via.array.size};
        msgpack::object* element = &one_of(elements);
        // A second draw when the first hit a plain value. If half the elements are lists, one is
        // reached in three cases out of four instead of two.
        if (!has_elements(*element)) {
            element = &one_of(elements);
        }
        // In about one case in fifty a list is returned itself, which is how whole lists come to
        // be shortened or replaced. Plain values and empty lists end the descent.
        return has_elements(*element) && _random.value() < 0.98F ? pick_below(*element) : *element;
    }

    msgpack::object in_place_of(msgpack::object value) {
        switch (value.type) {
        case msgpack::type::BOOLEAN:
            return msgpack::object{!value.via.boolean};
        case msgpack::type::POSITIVE_INTEGER:
        case msgpack::type::NEGATIVE_INTEGER:
            return msgpack::object{one_of(odd_integers)};
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            return msgpack::object{one_of(odd_floats)};
        case msgpack::type::NIL:
        case msgpack::type::STR:
            // Nil and text share a branch, so a missing text can appear and a present one can
            // vanish. The new text is stored in the zone, which lives as long as the tree.
            return _random.value() < 0.2F ? msgpack::object{} : msgpack::object{one_of(odd_texts), _memory};
        case msgpack::type::ARRAY:
            // Cuts off the tail by lowering the size in this copy: a list of three keeps none, one
            // or two.
            value.via.array.size = _random.range(0, static_cast<int>(value.via.array.size));
            return _random.value() < 0.3F ? msgpack::object{} : value;
        default:
            return {};
        }
    }

    // Must stay declared before the root: members are set up in this order, and unpacking the root
    // takes its memory from here.
    msgpack::zone _memory;
    msgpack::object _root;
    Random _random;
};

class MutatedSave : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void play_a_while(std::int32_t seed) {
        ASSERT_TRUE(enter_a_level(driver()));
        RandomPlayer player{seed};
        // Fifteen seconds of the driver's clock, not of real time.
        const Duration end = driver().clock().elapsed() + 15s;
        while (driver().clock().elapsed() < end && !driver().has_quit()) {
            player.act(driver());
        }
        // The random player may have quit the game, and then there is no menu to return to.
        ASSERT_TRUE(driver().has_quit() || return_to_menu(driver()));
    }
};

TEST_P(MutatedSave, WhateverTheLoaderAcceptsCanBePlayedOn) {
    const std::filesystem::path file = save_file();
    launch(GetParam());
    play_a_while(0);
    quit();
    // Each trial starts from this save and not from the result of the trial before, so the changes
    // do not pile up.
    const std::string played = read_whole_file(file);

    Random seeds{load_game_definition(_options._game_folder)._unique_seed_for_flavor};
    // Stops after the first trial that fails, so the last seed in the output is the one to look
    // at.
    for (int trial = 0; trial < (is_full_run() ? 100 : 3) && !HasFailure(); ++trial) {
        const int seed = seeds.range(0, 1'000'000);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        SaveMutator mutator{played, seed};
        // Few changes leave a saved map usable; many reach every setting.
        mutator.mutate(trial % 2 == 0 ? 300 : 30);
        replace_file(file, mutator.bytes());

        launch(GetParam());
        play_a_while(seed);
        quit();
        EXPECT_TRUE(is_accepted(read_whole_file(file)));
        // Had the loader refused the changed file, the game would have begun afresh and the trial
        // would have shown nothing.
        EXPECT_FALSE(exists(std::filesystem::path{file.string() + ".unreadable-1"}));
        EXPECT_EQ(_log.take_errors(), std::vector<std::string>{});
        _log.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Games, MutatedSave, testing::ValuesIn(shipped_games()), name_as_test);

} // namespace
} // namespace tw
