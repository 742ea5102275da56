#pragma once

#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tw {

/// Keeps the log's lines for as long as it lives, in place of printing them.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog();

    [[nodiscard]] bool contains(std::string_view text) const;
    /// Forgets all but the errors.
    void clear() { _lines = std::vector<std::string>{}; }
    /// The error lines since the last call.
    std::vector<std::string> take_errors();

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    log::Sink _previous;
};

/// A fresh folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Whether two rectangles agree, corner and size, to a twentieth of a pixel.
[[nodiscard]] testing::AssertionResult is_near(const Rect& actual, const Rect& expected);

/// An empty scene on a virtual clock. The test fails when it leaves an error in the log that it has not taken.
class SceneTest : public testing::Test {
protected:
    void TearDown() override;

    /// Starts the scene first, when the test has not.
    void step(int frames = 1);
    void run_for(Seconds span);

    CapturedLog _log;
    VirtualClock _clock;
    Random _random{1};
    Scene _scene{_clock, _random};
};

} // namespace tw
