#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tw {

/// A name and its parameters, in a fixed order.
struct AnalyticsEvent {
    using Parameters = std::vector<std::pair<std::string, int>>;

    std::string _name;
    Parameters _parameters;
};

/// A service that takes analytics events. Delivery is its own business.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual void send(const AnalyticsEvent& event) = 0;
};

} // namespace tw
