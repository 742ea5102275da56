/*
 * Pins the binary form of a save, which is MessagePack with each record written as an array of its
 * fields in fixed order. States are turned into hex text to compare with expected bytes, and hex
 * text is turned into bytes to feed the decoder with records that the encoder would not write.
 * Python's msgpack reads the same file as a check that shares no code with the encoder. The last
 * tests feed in nonsense, cut and altered files, for which SaveFormatError is the only exception
 * allowed.
 */
#include "core/save/format/save_decoder.h"
#include "core/save/sample_state.h"
#include "platform/files.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

namespace tw {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// An array of five: three zeros, a date and another zero. The date has the 12-byte form because
// its seconds are negative: -62135596800, the first moment of the year 1.
const std::string zero_metrics = "95 00 00 00 c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 09 00 00 ";

std::string hex_of(const PersistentData& state) {
    std::string hex;
    for (const char byte : state.convert_persistent_data_to_byte_array()) {
        // Without the cast, a signed char above 7f would be formatted as a negative number. The
        // space after each byte lets pieces be joined and ends the last one as well.
        hex += fmt::format("{:02x} ", static_cast<unsigned char>(byte));
    }
    return hex;
}

PersistentData decode_hex(const std::string& hex) {
    std::string bytes;
    std::istringstream input{hex};
    // Reads into an unsigned, since reading into a char would take single characters and not hex
    // numbers. The loop ends at the first thing that is no number, so a typing error silently
    // shortens the input.
    for (unsigned byte = 0; input >> std::hex >> byte;) {
        bytes.push_back(static_cast<char>(byte));
    }
    return decode_persistent_data(bytes);
}

/// The start of a root record that ends with the element which follows.
const std::string up_to_settings = "94 00 00 c0 ";
const std::string up_to_progress = "96 00 00 c0 c0 c0 ";
// Leads with the length, here 97 for seven fields, and the date that follows is the seventh. The
// fields after it may be missing, so no tail is needed.
const std::string up_to_save_date = "97 00 00 c0 c0 c0 c0 ";

TEST(SaveFormat, WritesABlankStateByteForByte) {
    const std::string hex = hex_of(blank_state_with_levels(100));
    // Seven fields: four metrics, two counts and another metrics.
    const std::string level_score =
        "97 " + zero_metrics + zero_metrics + zero_metrics + zero_metrics + "00 00 " + zero_metrics;

    // Nine root fields, the header, the version 40962 as cd a0 02, nil, then ten settings that
    // begin with 0.4 as a 4-byte float.
    EXPECT_THAT(hex, StartsWith("99 ce 1a c7 ec f0 cd a0 02 c0 9a ca 3e cc cc cd c2 "));
    // After the eleven theme values come the progress with four fields, five modes and a mode with
    // six fields. Its 100 levels exceed the 15 that a one-byte array header can hold, hence dc 00
    // 64.
    EXPECT_THAT(hex, HasSubstr("9b 01 07 00 14 00 01 00 00 00 01 00 94 95 96 dc 00 64 " + level_score + level_score));
    EXPECT_THAT(hex, EndsWith("c3 ce a8 02 68 36 "));
}

TEST(SaveFormat, WritesWholeFloatsAsFloatsAndAllElseInItsShortestForm) {
    const std::string hex = hex_of(sample_state());
    // 1.0 is written as ca 3f 80 00 00 and not as the shorter integer 01, so a reader still sees a
    // float. The map time of 9.0 is a double and takes eight bytes after cb.
    EXPECT_THAT(hex, HasSubstr("9a ca 3f 80 00 00 c3 ca 3f 00 00 00 c2 93 91 93 10 23 c3 07 c2 ca 00 00 00 00 "));
    EXPECT_THAT(hex, HasSubstr("cb 40 22 00 00 00 00 00 00 "));
    EXPECT_THAT(hex, HasSubstr("96 a2 61 62 c0 04 ce 00 01 11 70 06 91 91 92 05 03 "));

    // Each value needs a form of its own: -33 is the first below the one-byte range that ends at
    // -32, and 200 fits one unsigned byte. Positive numbers take the unsigned forms even though
    // the field is signed.
    const std::pair<int, std::string> integers[] = {{-1, "ff"},
                                                    {-33, "d0 df"},
                                                    {-200, "d1 ff 38"},
                                                    {200, "cc c8"},
                                                    {300, "cd 01 2c"},
                                                    {-40000, "d2 ff ff 63 c0"},
                                                    {70000, "ce 00 01 11 70"}};
    for (const auto& [value, bytes] : integers) {
        PersistentData state = sample_state();
        state._settings->_rating_later_times = value;
        // The bytes around the value are the two settings before it and the 9b that opens the
        // theme, so an extra or missing byte would show.
        EXPECT_THAT(hex_of(state), HasSubstr("02 c2 " + bytes + " 9b ")) << value;
    }
}

TEST(SaveFormat, DatesTakeTheShortestTimestampAndComeBackExactly) {
    const DateTime morning = DateTime::unix_epoch() + 1'797'577'200s;
    // The cases sit on the borders between the forms. Whole seconds below 2^32 take 4 bytes. A
    // fraction, or 2^32 seconds, takes 8, with the nanoseconds shifted above 34 bits of seconds:
    // 123,456,700 * 4 is 1d 6f 32 f0. From 2^34 seconds on, or before the epoch, it takes 12. One
    // tick before the epoch is second -1 plus 999,999,900 ns.
    const std::pair<DateTime, std::string> dates[] = {
        {morning, "d6 ff 6b 24 d9 f0"},
        {morning + Duration{1'234'567}, "d7 ff 1d 6f 32 f0 6b 24 d9 f0"},
        {DateTime::unix_epoch() + 0x1'0000'0000s, "d7 ff 00 00 00 01 00 00 00 00"},
        {DateTime::unix_epoch() + 0x4'0000'0000s, "c7 0c ff 00 00 00 00 00 00 00 04 00 00 00 00"},
        {DateTime::unix_epoch() - Duration{1}, "c7 0c ff 3b 9a c9 9c ff ff ff ff ff ff ff ff"},
        {DateTime::latest(), "c7 0c ff 3b 9a c9 9c 00 00 00 3a ff f4 41 7f"},
    };
    for (const auto& [date, bytes] : dates) {
        EXPECT_EQ(hex_of({._save_date = date}), "99 00 00 c0 c0 c0 c0 " + bytes + " c2 00 ");
        EXPECT_EQ(decode_hex(up_to_save_date + bytes)._save_date, date) << bytes;
    }
}

TEST(SaveFormat, AnIndependentReaderFindsEveryFieldInItsPlace) {
    const TemporaryFolder folder;
    replace_file(folder.path() / "save", sample_state().convert_persistent_data_to_byte_array());
    // Keys of the map are integers, which msgpack refuses unless strict_map_key is off.
    replace_file(folder.path() / "read.py", R"(
import msgpack
T = msgpack.Timestamp
game = lambda n: [n, n + 1, n + 2, T(n), -n]
unit = ["fort", 1, True, False, "Åby", None, 2, "player", [1.0, 2.0, 3.0], [4.0, 5.0, 6.0], 7.0, True,
        [0.25, 0.5, 0.75, 1.0], False, -1, 300, 11, True, False]
expected = [
    0x1AC7ECF0, 40962, None,
    [1.0, True, 0.5, False, [[[16, 35, True]], 7, False], 0.0, True, 2, False, -40000],
    [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11],
    [[[[[game(10), game(20), game(30), game(40), 5, 6, game(50)]], -1, 0, 2, 1, 900]], 1,
     [[8, [unit]], [[2, 5, [[0.5, 0.0, -1.0]]]], 9.0, 12, {4: [0, []], -3: None}, [True, False]],
     ["ab", None, 4, 70000, 6, [[[5, 3]]]]],
    T(1797577200, 123456700), True, 0xA8026836]
found = msgpack.unpackb(open("save", "rb").read(), strict_map_key=False)
# As text, since 1 == 1.0 == True.
assert repr(found) == repr(expected), found
)");
    // Changing the folder first lets the script open "save" by its bare name. The status is 0 only
    // if the assertion holds, and the test needs a python3 that can import msgpack.
    EXPECT_EQ(std::system(fmt::format("cd '{}' && /usr/bin/python3 read.py", folder.path().string()).c_str()), 0);
}

TEST(SaveFormat, ReadsBackAllThatItWrites) {
    // Compares bytes and not states, because states hold shared pointers, which compare by
    // address.
    EXPECT_EQ(hex_of(decode_hex(hex_of(sample_state()))), hex_of(sample_state()));
}

TEST(SaveFormat, ShortRecordsKeepTheirDefaultsAndLongOnesAreCut) {
    EXPECT_EQ(decode_hex("92 05 06")._footer, 0U);
    // The third field holds a map with a nested list here and is skipped as a whole, or the 9
    // would not be found in the theme.
    EXPECT_EQ(decode_hex("95 00 00 81 a1 6b 92 01 90 c0 91 09")._theme->_tiles_shape, 9U);

    // The volume comes as the integer 1 and the second one as a double, and both are accepted as
    // floats. The first notification has a fourth element that is dropped. The second has an hour
    // in a longer form than needed and no flag, which therefore stays false.
    const auto settings =
        *decode_hex(up_to_settings + "95 01 c2 cb 3f e0 00 00 00 00 00 00 c2 " + "91 92 94 10 23 c3 91 a0 92 d0 01 02")
             ._settings;
    EXPECT_EQ(settings._music_volume, 1.0F);
    EXPECT_EQ(settings._audio_effects_volume, 0.5F);
    EXPECT_THAT(settings._notifications->_notification_time_for_week,
                testing::ElementsAre(NotificationTime{16, 35, true}, NotificationTime{1, 2, false}));

    const std::string up_to_player = up_to_progress + "94 c0 00 c0 ";
    EXPECT_EQ(decode_hex(up_to_player + "92 c0 c0")._game_state_save->_player_data->_level, 1U);
    // The list holds a booster with type 5 and an empty record, which falls back on remove_one.
    const auto player = decode_hex(up_to_player + "96 c0 c0 01 00 00 91 92 91 05 90")._game_state_save->_player_data;
    const auto& stock = player->_boosters_data->_boosters_list;
    ASSERT_EQ(stock.size(), 2U);
    EXPECT_EQ(stock[0]->_type, BoosterType::put_one_in_right_place);
    EXPECT_EQ(stock[1]->_type, BoosterType::remove_one);
}

TEST(SaveFormat, RefusesWhatMakesNoSense) {
    // 100,000 lists, each inside the one before. A reader that follows them by recursion needs a
    // limit on depth, or it runs out of stack.
    std::string deep = "93 00 00 ";
    for (int depth = 0; depth < 100'000; ++depth) {
        deep += "91 ";
    }
    // Several cases lie one step past what is allowed: 2^32 for an unsigned field, 2^31 for a
    // signed one, one second before the year 1 and one tick after the last of 9999. The lists,
    // maps and texts that claim ffffffff elements must be refused before memory is set aside for
    // them.
    const std::pair<std::string_view, std::string> files[] = {
        {"empty", ""},
        {"an absent root", "c0"},
        {"a map for a record", "80"},
        {"a byte that means nothing", "c1"},
        {"negative for unsigned", "91 ff"},
        {"too large for 32 bits", "91 cf 00 00 00 01 00 00 00 00"},
        {"too large for signed", up_to_settings + "95 00 c2 00 c2 91 91 91 ce 80 00 00 00"},
        {"a number for a flag", up_to_settings + "92 00 00"},
        {"nil for a float", up_to_settings + "91 c0"},
        {"an absent week entry", up_to_settings + "95 00 c2 00 c2 91 91 c0"},
        {"an absent level score", up_to_progress + "91 91 91 91 c0"},
        {"absent metrics", up_to_progress + "91 91 91 91 91 c0"},
        {"another extension", up_to_save_date + "d6 05 00 00 00 00"},
        {"a timestamp of 2 bytes", up_to_save_date + "d5 ff 00 00"},
        {"before the year 1", up_to_save_date + "c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 08 ff"},
        {"after the year 9999", up_to_save_date + "c7 0c ff 3b 9a ca 00 00 00 00 3a ff f4 41 7f"},
        {"seconds that overflow ticks", up_to_save_date + "c7 0c ff 00 00 00 00 7f ff ff ff ff ff ff ff"},
        {"a list longer than the file", "93 00 00 dd ff ff ff ff 00"},
        {"a map longer than the file", "93 00 00 df ff ff ff ff 00"},
        {"a text longer than the file", "93 00 00 db ff ff ff ff 00"},
        {"endless nesting", deep + "00"},
    };
    for (const auto& [what, hex] : files) {
        EXPECT_THROW((void)decode_hex(hex), SaveFormatError) << what;
    }
}

TEST(SaveFormat, RefusesAFileCutAtAnyLength) {
    const std::string bytes = sample_state().convert_persistent_data_to_byte_array();
    // A cut file differs from a short record: the root still announces nine fields, so even a cut
    // between two of them leaves some missing.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW((void)decode_persistent_data(bytes.substr(0, length)), SaveFormatError) << length;
    }
}

TEST(SaveFormat, AFileWithChangedBytesIsRefusedOrMadeWhole) {
    const CapturedLog log;
    const SaveDefaults defaults = defaults_with_levels(3);
    const VirtualClock clock;
    Random random;
    // The fixed seed makes each run damage the same bytes, so a failing trial can be repeated.
    RandomSequence damage{7};
    const std::string intact = sample_state().convert_persistent_data_to_byte_array();

    int accepted = 0;
    for (int trial = 0; trial < 5000; ++trial) {
        std::string bytes = intact;
        // One to three bytes change per trial, depending on the remainder. A new byte may equal
        // the old one, so some trials can leave the file intact.
        for (int change = 0; change <= trial % 3; ++change) {
            const int index = damage.next(0, static_cast<int>(bytes.size()));
            bytes[index] = static_cast<char>(damage.next(0, 256));
        }
        try {
            PersistentData state = decode_persistent_data(bytes);
            SaveMigration{defaults, clock, random}.adapt(state);
            // Damage that still decodes has to be repaired to the game's three levels, and the
            // repaired state must be readable once written.
            ASSERT_EQ(state._game_state_save->_save.at(0)._level_scores.size(), 3U);
            ASSERT_NO_THROW((void)decode_persistent_data(state.convert_persistent_data_to_byte_array()));
            ++accepted;
        } catch (const SaveFormatError&) {
            // Any other exception, such as a failed allocation, fails the test.
        }
    }
    // Guards the test itself: if nearly all files were refused, the repair above would hardly be
    // tried.
    EXPECT_GT(accepted, 100);
}

} // namespace
} // namespace tw
