#pragma once

#include "engine/math.h"

#include <vector>

namespace tw {

/// The cells that a verifier found to be right already, in the order in which it found them.
class SolutionIndication {
public:
    void approved_add(IVec2 position) { _approved_list.push_back(position); }
    void approved_add(const std::vector<IVec2>& positions);
    [[nodiscard]] int approved_size() const { return static_cast<int>(_approved_list.size()); }
    [[nodiscard]] IVec2 approved_get(int index) const { return _approved_list.at(index); }
    [[nodiscard]] const std::vector<IVec2>& approved_get_all() const { return _approved_list; }
    void approved_clear() { _approved_list.clear(); }
    [[nodiscard]] bool is_contains(IVec2 position) const;

private:
    std::vector<IVec2> _approved_list;
};

} // namespace tw
