/*
 * Runs speech synthesis on one background thread, with callers exchanging jobs and results through
 * queues guarded by one mutex. Run starts espeak-ng, publishes the outcome, then loops: it takes
 * the oldest job, synthesises it without holding the lock and stores a result. Post wakes that
 * loop through wake_, while changed_ releases the callers blocked in WaitStarted and
 * WaitUntilIdle.
 */
#include "platform/speech/SpeechWorker.h"

#include "platform/speech/Espeak.h"

namespace engine {

SpeechWorker::SpeechWorker(std::string dataPath)
    : thread_([this, path = std::move(dataPath)](std::stop_token stop) { Run(stop, path); }) {}

SpeechWorker::~SpeechWorker() {
    {
        std::lock_guard lock(mutex_);
        for (SpeechJob& job : jobs_) {
            *job.cancelled = true;
        }
        jobs_.clear();
    }
    thread_.request_stop();
    wake_.notify_all();
}

void SpeechWorker::Run(const std::stop_token& stop, const std::string& dataPath) {
    Espeak& espeak = Espeak::Instance();
    std::string error;
    const bool started = espeak.Start(dataPath, error);
    {
        // Voices, error and state change under one lock, so a caller released by WaitStarted finds
        // the voice list already filled in.
        std::lock_guard lock(mutex_);
        error_ = error;
        voices_ = espeak.voices();
        sampleRate_ = espeak.sampleRate();
        state_ = started ? State::Running : State::Failed;
        if (!started) {
            // Jobs queued during the start end here without a result; Post drops later ones.
            jobs_.clear();
        }
    }
    changed_.notify_all();
    if (!started) {
        return;
    }
    for (;;) {
        SpeechJob job;
        {
            std::unique_lock lock(mutex_);
            // Cleared after the previous result was stored, so once the worker is idle, that
            // result is ready for TakeResults.
            busy_ = false;
            if (jobs_.empty()) {
                changed_.notify_all(); // idle
            }
            // After a stop request this wait still returns true if jobs are queued, so the
            // destructor empties the queue before asking to stop.
            if (!wake_.wait(lock, stop, [&] { return !jobs_.empty(); })) {
                return; // stopped
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        if (job.cancelled && *job.cancelled) {
            continue;
        }
        const auto begin = std::chrono::steady_clock::now();
        std::vector<float> samples = espeak.Synthesise(job.text, job.voice, job.cancelled.get());
        SpeechResult result;
        result.id = job.id;
        result.voice = espeak.Select(job.voice);
        // Without samples the result is still stored, with a null clip, so the job's id comes
        // back.
        if (!samples.empty()) {
            result.clip = std::make_shared<AudioClip>("speech: " + job.text, std::move(samples), 1,
                                                      espeak.sampleRate());
        }
        result.synthesisSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        std::lock_guard lock(mutex_);
        results_.push_back(std::move(result));
    }
}

bool SpeechWorker::WaitStarted() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return state_ != State::Starting; });
    return state_ == State::Running;
}

std::string SpeechWorker::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

std::vector<VoiceInfo> SpeechWorker::voices() const {
    std::lock_guard lock(mutex_);
    return voices_;
}

void SpeechWorker::Post(SpeechJob job) {
    if (!job.cancelled) {
        job.cancelled = std::make_shared<std::atomic<bool>>(false);
    }
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Failed) {
            return;
        }
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<SpeechResult> SpeechWorker::TakeResults() {
    std::vector<SpeechResult> out;
    std::lock_guard lock(mutex_);
    out.swap(results_);
    return out;
}

bool SpeechWorker::hasResults() const {
    std::lock_guard lock(mutex_);
    return !results_.empty();
}

bool SpeechWorker::WaitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] {
        // A failed start counts as idle, but a worker still starting does not, even with no jobs.
        return state_ == State::Failed || (state_ == State::Running && jobs_.empty() && !busy_);
    });
}

} // namespace engine
