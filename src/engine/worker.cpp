/*
 * Passes closures between threads: the queue swaps its list out under a lock and runs it unlocked,
 * while the worker's single thread sleeps on one condition variable that announces new jobs,
 * finished jobs and closing alike.
 */
#include "engine/worker.h"

#include "engine/log.h"

namespace tw {

void MainThreadQueue::post(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    _posted.push_back(std::move(work));
}

void MainThreadQueue::run_posted() {
    std::vector<std::function<void()>> posted;
    {
        const std::scoped_lock lock(_mutex);
        // Running from a local list lets work post more without deadlock; such additions wait for
        // the next call.
        posted.swap(_posted);
    }
    for (const auto& work : posted) {
        log::guarded("Posted work", work);
    }
}

Worker::~Worker() {
    {
        const std::scoped_lock lock(_mutex);
        _is_closing = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) {
        _thread.join();
    }
}

void Worker::run(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    if (!_thread.joinable()) {
        _thread = std::thread([this] { serve(); });
    }
    _changed.notify_all();
}

void Worker::wait_until_idle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty(); });
}

void Worker::serve() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _is_closing || !_jobs.empty(); });
        if (_jobs.empty()) {
            return;
        }
        // The emptied entry stays queued while the job runs unlocked, so wait_until_idle() returns
        // only after the job has ended and its captures are gone.
        auto job = std::move(_jobs.front());
        lock.unlock();
        log::guarded("A background job", job);
        job = nullptr;
        lock.lock();
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace tw
