#pragma once

#include <functional>
#include <vector>

namespace tw {

class Samples {
public:
    void add(double value) { _values.push_back(value); }
    /// Adds how many milliseconds the work takes.
    void time(const std::function<void()>& work);

    /// The value that this share of the samples does not exceed.
    [[nodiscard]] double within(double share) const;
    [[nodiscard]] double median() const { return within(0.5); }
    [[nodiscard]] double most() const { return within(1.0); }

private:
    std::vector<double> _values;
};

} // namespace tw
