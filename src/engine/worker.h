#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tw {

/// Work that other threads leave for the main thread, which runs it at the start of its next frame.
class MainThreadQueue {
public:
    /// Safe from any thread.
    void post(std::function<void()> work);
    /// Runs what has been posted so far, in order. Main thread only.
    void run_posted();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _posted;
};

/// One background thread that runs jobs in the order given. It starts with the first job, and its destructor
/// finishes those that wait.
class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    void run(std::function<void()> job);
    void wait_until_idle();

private:
    void serve();

    std::mutex _mutex;
    std::condition_variable _changed;
    /// The running job stays at the front until it ends.
    std::deque<std::function<void()>> _jobs;
    bool _is_closing = false;
    std::thread _thread;
};

} // namespace tw
