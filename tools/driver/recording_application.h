#pragma once

#include "platform/application.h"

#include <vector>

namespace tw {

/// An application that is the same on every machine, and writes down what it is asked to open.
class RecordingApplication final : public Application {
public:
    RecordingApplication(std::string product_name, const std::filesystem::path& data_folder);

    [[nodiscard]] const ApplicationInfo& info() const override { return _info; }
    void quit() override { _is_quitting = true; }
    void open_link(const std::string& link) override { _opened.push_back(link); }

    [[nodiscard]] bool is_quitting() const { return _is_quitting; }
    [[nodiscard]] const std::vector<std::string>& opened() const { return _opened; }

private:
    ApplicationInfo _info;
    bool _is_quitting = false;
    std::vector<std::string> _opened;
};

} // namespace tw
