#include "vocabulary/vocabulary.h"

#include <algorithm>

namespace tw {

namespace {

using namespace std::string_view_literals;

// Its length is for the build to decide, and std::to_array is slow to compile with this many entries.
constexpr std::string_view chosen_words[] = {
// NOLINT(modernize-avoid-c-arrays)
#include "chosen_words.inc"
};

} // namespace

bool Vocabulary::is_in_vocubulary(std::string_view word) {
    return std::binary_search(std::begin(chosen_words), std::end(chosen_words), word);
}

std::span<const std::string_view> Vocabulary::words() {
    return chosen_words;
}

} // namespace tw
