/*
 * One thread loops over a time-ordered queue, sleeping until the earliest job is due and running
 * it with the lock released, so a job may queue more. The queue and both flags are shared under
 * one mutex. Stop empties the queue, wakes both sides and joins the thread.
 */
#include "platform/ads/DelayedWorker.h"

namespace engine::ads {

// The header declares thread_ last, so the mutex, queue and flags exist before Run touches them.
DelayedWorker::DelayedWorker() : thread_([this] { Run(); }) {}

DelayedWorker::~DelayedWorker() {
    Stop();
}

void DelayedWorker::After(Clock::duration delay, std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        jobs_.emplace(Clock::now() + delay, std::move(job));
    }
    wake_.notify_one();
}

void DelayedWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (jobs_.empty() && !busy_); });
}

void DelayedWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    idle_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void DelayedWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopping_) {
            return;
        }
        if (jobs_.empty()) {
            idle_.notify_all();
            wake_.wait(lock);
            continue;
        }
        const auto due = jobs_.begin()->first;
        if (Clock::now() < due) {
            // A job due sooner may arrive meanwhile, so the loop looks up the earliest again after
            // waking.
            wake_.wait_until(lock, due);
            continue;
        }
        auto job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        busy_ = true;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
    }
}

} // namespace engine::ads
