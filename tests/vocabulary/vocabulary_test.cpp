/*
 * Checks the word list through exact lookups and through its size and order. The lookup must
 * respect case and spaces, and refuse fragments and indecent words.
 */
#include "vocabulary/vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tw {
namespace {

TEST(Vocabulary, KnowsOnlyDecentWordsSpelledExactly) {
    for (const std::string_view word : {"a", "cat", "houses", "elbow", "zoo", "class", "assess"}) {
        EXPECT_TRUE(Vocabulary::is_in_vocubulary(word)) << word;
    }
    for (const std::string_view word : {"", "Cat", "cat ", "ca", "cat's", "b", "cs", "shit", "bastards", "crappy"}) {
        EXPECT_FALSE(Vocabulary::is_in_vocubulary(word)) << word;
    }
}

TEST(Vocabulary, HasItsSizeAndIsSorted) {
    const auto words = Vocabulary::words();
    // Between 17850 and 17950 words pass, while the five-letter words must match exactly.
    EXPECT_NEAR(static_cast<double>(words.size()), 17900.0, 50.0);
    EXPECT_EQ(std::count_if(words.begin(), words.end(), [](std::string_view word) { return word.size() == 5; }), 2209);
    // This looks for a neighbour that is not strictly greater, so it rules out duplicates as well
    // as disorder.
    EXPECT_EQ(std::adjacent_find(words.begin(), words.end(), std::greater_equal<>{}), words.end());
}

} // namespace
} // namespace tw
