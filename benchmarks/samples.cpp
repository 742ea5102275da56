/*
 * Times work on the steady clock and ranks a sorted copy of the samples.
 */
#include "samples.h"

#include <algorithm>
#include <chrono>

namespace tw {

void Samples::time(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

double Samples::within(double share) const {
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // The index is rounded down: 0.95 of 900 samples gives 854.05, so element 854.
    return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
}

} // namespace tw
