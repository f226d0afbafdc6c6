#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/speech/Voice.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// A text to speak, and the word to stop it.
struct SpeechJob {
    std::uint64_t id = 0;
    std::string text;
    VoiceRequest voice;
    std::shared_ptr<std::atomic<bool>> cancelled;
};

// A text spoken: its clip, the voice it came out in and how long synthesis took.
struct SpeechResult {
    std::uint64_t id = 0;
    ClipRef clip;
    std::optional<VoiceInfo> voice;
    double synthesisSeconds = 0;
};

// The speech thread: starts espeak-ng (if it is not running yet), then speaks the jobs it is
// given one after another and keeps the results until they are taken. Jobs are cheap to post
// (a lock and a copy of the text); espeak-ng is only ever called from speech threads.
class SpeechWorker {
public:
    explicit SpeechWorker(std::string dataPath);
    ~SpeechWorker(); // drops what is waiting and lets the current job finish
    SpeechWorker(const SpeechWorker&) = delete;
    SpeechWorker& operator=(const SpeechWorker&) = delete;

    enum class State { Starting, Running, Failed };
    State state() const { return state_.load(); }
    // Waits until espeak-ng is running or has failed; true when it runs.
    bool WaitStarted();
    // Why it failed.
    std::string error() const;
    // The voices espeak-ng has (once started), and its sample rate.
    std::vector<VoiceInfo> voices() const;
    int sampleRate() const { return sampleRate_.load(); }

    void Post(SpeechJob job);
    // The jobs finished since the last call, in the order they finished.
    std::vector<SpeechResult> TakeResults();
    bool hasResults() const;
    // Waits until no job is waiting or being spoken; false if `timeout` passed first.
    bool WaitUntilIdle(std::chrono::milliseconds timeout);

private:
    void Run(const std::stop_token& stop, const std::string& dataPath);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_; // a job came, or stop
    std::condition_variable changed_;  // started, or went idle
    std::deque<SpeechJob> jobs_;
    std::vector<SpeechResult> results_;
    bool busy_ = false;
    std::string error_;
    std::vector<VoiceInfo> voices_;
    std::atomic<State> state_{State::Starting};
    std::atomic<int> sampleRate_{0};
    std::jthread thread_; // last: stopped and joined first
};

} // namespace engine
