// Chooses the built-in vocabulary from SCOWL and writes it as the entries of a sorted C++ array.

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

/// How many words to take of each length from one letter up.
constexpr std::array words_per_length{1,   76,  612, 1613, 2209, 2726, 2806, 2432, 2058, 1418,
                                      925, 515, 292, 135,  54,   29,   9,    3,    1,    2};
/// SCOWL's lists, from the commonest words to the rarest that we would take.
constexpr std::array list_sizes{10, 20, 35, 40, 50, 55, 60, 70};

/// Each word with the size of the first list that has it.
using Candidates = std::unordered_map<std::string, int>;

/// One of our own lists of words, whose entries may stand for a word's forms too.
class WordList {
public:
    explicit WordList(const std::filesystem::path& file) {
        std::ifstream input{file};
        if (!input) {
            throw std::runtime_error("cannot read " + file.string());
        }
        for (std::string line; std::getline(input, line);) {
            std::istringstream entries{line.substr(0, line.find('#'))};
            for (std::string entry; entries >> entry;) {
                add(entry);
            }
        }
    }

    [[nodiscard]] bool has(const std::string& word) const {
        const auto starts_word = [&word](const std::string& prefix) { return word.starts_with(prefix); };
        return _words.contains(word) || std::any_of(_prefixes.begin(), _prefixes.end(), starts_word);
    }

private:
    void add(const std::string& entry) {
        const std::string stem = entry.substr(0, entry.find_first_of("+*"));
        _words.insert(stem);
        if (entry.ends_with('*')) {
            _prefixes.push_back(stem);
        } else if (entry.ends_with('+')) {
            const std::string without_e = stem.ends_with('e') ? stem.substr(0, stem.size() - 1) : stem;
            _words.insert(stem + 's');
            for (const char* ending : {"es", "ed", "ing", "er", "ers", "y", "ies"}) {
                _words.insert(without_e + ending);
                _words.insert(stem + stem.back() + ending);
            }
        }
    }

    std::unordered_set<std::string> _words;
    std::vector<std::string> _prefixes;
};

bool is_plain_word(const std::string& word) {
    return !word.empty() && word.size() <= words_per_length.size() &&
           word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
}

Candidates read_candidates(const std::filesystem::path& folder, const WordList& exclusions) {
    Candidates candidates;
    for (const int size : list_sizes) {
        for (const char* spelling : {"english", "american"}) {
            const std::filesystem::path file = folder / (std::string{spelling} + "-words." + std::to_string(size));
            std::ifstream input{file};
            if (!input) {
                throw std::runtime_error("cannot read " + file.string());
            }
            for (std::string word; std::getline(input, word);) {
                if (is_plain_word(word) && !exclusions.has(word)) {
                    candidates.emplace(word, size);
                }
            }
        }
    }
    return candidates;
}

/// The size of the list that has the word from which this one is formed by an ending; 0 for a word in its own right.
int stem_list_size(const std::string& word, const Candidates& candidates) {
    constexpr std::size_t shortest_stem = 3;
    for (const std::string_view ending : {"s", "es", "ed", "ing", "er", "est", "ly", "ies", "ied", "ier", "ness"}) {
        if (!word.ends_with(ending) || word.size() < ending.size() + shortest_stem || word.ends_with("ss")) {
            continue;
        }
        const std::string stem = word.substr(0, word.size() - ending.size());
        const bool is_doubled = stem.back() == stem[stem.size() - 2];
        for (const std::string& form :
             {stem, stem + 'e', stem + 'y', is_doubled ? stem.substr(0, stem.size() - 1) : stem}) {
            if (const auto found = candidates.find(form); found != candidates.end() && form != word) {
                return found->second;
            }
        }
    }
    return 0;
}

/// How many words begin with this one. Common words breed forms and compounds.
int family_size(const std::string& word, const std::vector<std::string>& sorted_words) {
    const auto first = std::lower_bound(sorted_words.begin(), sorted_words.end(), word);
    return static_cast<int>(std::lower_bound(first, sorted_words.end(), word + '~') - first);
}

/// FNV-1a: where a list has to be cut, this spreads the cut over the alphabet.
std::uint32_t scatter(const std::string& word) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : word) {
        hash = (hash ^ static_cast<std::uint32_t>(letter)) * 16777619U;
    }
    return hash;
}

/// The commonest words of each length. Our everyday words go first. Within one list plain words go before
/// forms of common words, and those before forms of rare ones; among equals, the larger family wins.
std::vector<std::string> choose(const Candidates& candidates, const WordList& everyday) {
    std::vector<std::string> sorted_words;
    for (const auto& [word, size] : candidates) {
        sorted_words.push_back(word);
    }
    std::sort(sorted_words.begin(), sorted_words.end());

    std::vector<std::tuple<bool, int, int, int, std::uint32_t, std::string>> ranked;
    for (const auto& [word, size] : candidates) {
        ranked.emplace_back(!everyday.has(word), size, stem_list_size(word, candidates),
                            -family_size(word, sorted_words), scatter(word), word);
    }
    std::sort(ranked.begin(), ranked.end());

    auto room = words_per_length;
    std::vector<std::string> chosen;
    for (const auto& entry : ranked) {
        const auto& word = std::get<std::string>(entry);
        if (room[word.size() - 1]-- > 0) {
            chosen.push_back(word);
        }
    }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

void write(const std::vector<std::string>& words, const std::filesystem::path& file) {
    std::ofstream output{file};
    for (const std::string& word : words) {
        output << '"' << word << "\"sv,\n";
    }
    output.close();
    if (!output) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 4) {
        std::cerr << "Usage: tilewright-choose-words SCOWL_FOLDER EVERYDAY_WORDS EXCLUDED_WORDS OUTPUT\n";
        return 2;
    }
    try {
        write(choose(read_candidates(arguments[0], WordList{arguments[2]}), WordList{arguments[1]}), arguments[3]);
    } catch (const std::exception& error) {
        std::cerr << "tilewright-choose-words: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
