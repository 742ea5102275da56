/*
 * Checks that UTF-8 text survives decoding and encoding, and that an invalid sequence yields one
 * replacement mark per byte without swallowing the letter after it.
 */
#include "engine/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tw {
namespace {

TEST(Utf8Test, RoundTripsAndReplacesWhatIsInvalid) {
    const std::string mixed = "a×★😀";
    EXPECT_EQ(utf8::length(mixed), 4U);
    EXPECT_EQ(std::count_if(mixed.begin(), mixed.end(), utf8::starts_code_point), 4);
    EXPECT_EQ(utf8::encode(utf8::decode(mixed)), mixed);
    for (const std::string bad : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF\x80\x80\x80"}) {
        EXPECT_EQ(utf8::decode(bad + "a"), std::u32string(bad.size(), utf8::replacement) + U"a");
    }
}

} // namespace
} // namespace tw
