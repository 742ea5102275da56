#pragma once

#include <string>
#include <string_view>

namespace tw {

class Driver;
struct DriverState;

/// Carries out one line of the driver's language, and gives its answer as one line of JSON. `quit` only answers:
/// it is the caller who ends the driver.
[[nodiscard]] std::string execute(Driver& driver, std::string_view line);
[[nodiscard]] bool is_quit_command(std::string_view line);

[[nodiscard]] std::string to_json(const DriverState& state);

} // namespace tw
