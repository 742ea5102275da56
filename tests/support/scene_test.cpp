/*
 * Gives tests a captured log, a temporary folder and a scene that moves only when told to.
 * Capturing swaps the log's sink on construction and puts the former one back on destruction, so
 * captures that overlap must end in reverse order. Stepping starts the scene if need be, and
 * teardown fails a test that leaves untaken errors.
 */
#include "support/scene_test.h"

#include <algorithm>
#include <cstdlib>

namespace tw {

CapturedLog::CapturedLog() {
    // The sink holds this object's address, so the object must stay where it is until the
    // destructor replaces the sink.
    _previous = log::set_sink([this](log::Level level, std::string_view line) {
        _lines.emplace_back(line);
        if (level == log::Level::error) {
            _errors.emplace_back(line);
        }
    });
}

CapturedLog::~CapturedLog() {
    log::set_sink(std::move(_previous));
}

bool CapturedLog::contains(std::string_view text) const {
    return std::ranges::any_of(_lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

std::vector<std::string> CapturedLog::take_errors() {
    return std::exchange(_errors, {});
}

TemporaryFolder::TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "tilewright-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so afterwards `name` holds the real path.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("TemporaryFolder, could not create " + name);
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

testing::AssertionResult is_near(const Rect& actual, const Rect& expected) {
    constexpr float tolerance = 0.05F;
    if (glm::distance(actual._min, expected._min) < tolerance &&
        glm::distance(actual._size, expected._size) < tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is at " << actual._min.x << ", " << actual._min.y << " and "
                                       << actual._size.x << " by " << actual._size.y;
}

void SceneTest::TearDown() {
    EXPECT_EQ(_log.take_errors(), std::vector<std::string>{});
}

void SceneTest::step(int frames) {
    if (!_scene.is_started()) {
        _scene.start();
    }
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves first, so that the scene's step sees the new time.
        _clock.advance(frame_duration);
        _scene.step();
    }
}

void SceneTest::run_for(Seconds span) {
    step(round_to_int(span / frame_seconds));
}

} // namespace tw
