#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace engine::ads {

// One background thread that runs jobs after a real-time delay, in due order (jobs due at the
// same moment run in the order given). It plays the ad server: answers arrive from it, off the
// game thread.
class DelayedWorker {
public:
    using Clock = std::chrono::steady_clock;

    DelayedWorker();
    // Stops the thread; jobs not yet run are dropped.
    ~DelayedWorker();
    DelayedWorker(const DelayedWorker&) = delete;
    DelayedWorker& operator=(const DelayedWorker&) = delete;

    void After(Clock::duration delay, std::function<void()> job);
    // Blocks until every job handed over so far has run.
    void WaitIdle();
    void Stop();

    std::thread::id threadId() const { return thread_.get_id(); }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::multimap<Clock::time_point, std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace engine::ads
