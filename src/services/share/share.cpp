/*
 * Opens the platform's share sheet with a fixed text, alone or with a picture of the screen. For a
 * picture, a routine captures the screen, has a worker encode it to a file in the cache folder,
 * and waits frame by frame before it opens the sheet. Both ways end in _on_done, which also
 * reports a picture that failed.
 */
#include "services/share/share.h"

#include "engine/log.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"
#include "engine/worker.h"
#include "platform/platform_services.h"
#include "platform/sharing/share_sheet.h"

#include <future>

namespace tw {
namespace {

constexpr const char* subject = "Subject goes here";
constexpr const char* greeting = "Hello world!";

/// Encoding takes several frames' time.
std::future<void> save_in_background(Worker& worker, Bitmap picture, std::filesystem::path file) {
    // A packaged task can only be moved; behind a shared pointer the job that holds it can be
    // copied, and the task lives as long as the job does.
    const auto task =
        std::make_shared<std::packaged_task<void()>>([picture = std::move(picture), file = std::move(file)] {
            std::filesystem::create_directories(file.parent_path());
            picture.save_png(file, Bitmap::Channels::rgb);
        });
    std::future<void> saved = task->get_future();
    worker.run([task] { (*task)(); });
    return saved;
}

} // namespace

Share::Share(const PlatformServices& platform, const std::filesystem::path& cache_folder)
    : _platform(platform), _picture_file(cache_folder / "shared img.png") {}

void Share::share_text() {
    open_sheet({});
}

void Share::share_picture() {
    // Every screenshot is written to the same _picture_file, so a second routine must not start
    // while one is running.
    if (!_sharing.is_running()) {
        start_routine(take_screenshot_and_share(), _sharing);
    }
}

Routine Share::take_screenshot_and_share() {
    co_await end_of_frame();
    try {
        std::future<void> saved =
            save_in_background(_platform._background, _platform._capture_screen(scene()), _picture_file);
        do {
            // Waiting on the future itself would block the frame loop, so it is only polled, once
            // a frame.
            co_await next_frame();
        } while (saved.wait_for(0s) != std::future_status::ready);
        // Rethrows here whatever the worker's task threw, so that a failed save reaches the catch
        // below instead of opening the sheet.
        saved.get();
        open_sheet(_picture_file);
    } catch (const std::exception& error) {
        log::error("TakeScreenshotAndShare, exception: {}", error.what());
        _on_done.emit({._has_picture = true});
    }
}

void Share::open_sheet(const std::filesystem::path& picture) {
    // The answer may come after this component is gone, so the handle is checked before the signal
    // is used, and the path is captured by copy.
    _platform._share_sheet.share(
        {subject, greeting, picture}, [self = Handle{this}, picture](const ShareResult& result) {
            log::info("Share result: {}, selected app: {}", result._is_shared ? "Shared" : "NotShared", result._target);
            if (self) {
                self->_on_done.emit({._is_shared = result._is_shared,
                                     ._has_picture = !picture.empty(),
                                     ._target = result._target,
                                     ._copy = result._copy});
            }
        });
}

} // namespace tw
