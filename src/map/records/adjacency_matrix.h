#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace tw {

/// Which items are neighbours. Each item's neighbours keep the order in which they were added, since searches over
/// the map depend on it.
template <class T>
class AdjacencyMatrix {
public:
    void item_add(const T& item) { _adjacency_matrix.try_emplace(item); }

    /// `item_main` must be known.
    void adjacent_add_asymmetric_and_no_validations(const T& item_main, const T& item_addition) {
        if (!is_adjacent(item_main, item_addition)) {
            _adjacency_matrix.at(item_main).push_back(item_addition);
        }
    }

    void adjacent_add(const T& item1, const T& item2) {
        item_add(item1);
        item_add(item2);
        adjacent_add_asymmetric_and_no_validations(item1, item2);
        adjacent_add_asymmetric_and_no_validations(item2, item1);
    }

    /// `item1` must be known.
    [[nodiscard]] bool is_adjacent(const T& item1, const T& item2) const {
        const std::vector<T>& neighbours = _adjacency_matrix.at(item1);
        return std::ranges::find(neighbours, item2) != neighbours.end();
    }

    /// Null for an unknown item.
    [[nodiscard]] const std::vector<T>* get_adjacent(const T& item) const {
        const auto found = _adjacency_matrix.find(item);
        return found == _adjacency_matrix.end() ? nullptr : &found->second;
    }

private:
    std::map<T, std::vector<T>> _adjacency_matrix;
};

} // namespace tw
