#pragma once

#include <span>
#include <string_view>

namespace tw {

/// The built-in dictionary of the word games: about eighteen thousand English words in lower case.
class Vocabulary {
public:
    Vocabulary() = delete;

    /// Compares exactly, without trimming or folding case.
    [[nodiscard]] static bool is_in_vocubulary(std::string_view word);
    /// All words, in alphabetical order.
    [[nodiscard]] static std::span<const std::string_view> words();
};

} // namespace tw
