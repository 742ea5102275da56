#pragma once

#include "platform/application.h"

#include <string_view>

namespace tw {

/// The application on a Linux desktop. Each game keeps its files in tilewright/<game> below the user's XDG data
/// and cache folders.
class DesktopApplication final : public Application {
public:
    DesktopApplication(std::string_view game_name, std::string product_name);

    [[nodiscard]] const ApplicationInfo& info() const override { return _info; }
    void quit() override { _is_quitting = true; }
    [[nodiscard]] bool is_quitting() const { return _is_quitting; }
    void open_link(const std::string& link) override;

private:
    ApplicationInfo _info;
    bool _is_quitting = false;
};

[[nodiscard]] std::string_view application_version();

} // namespace tw
