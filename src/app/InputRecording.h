#pragma once

#include "platform/input/InputFrame.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brindor::app {

// A run's input as plain text, one event per line (see docs/replay.md):
//   frame 0 drive throttle=0 brake=0 steer=0 handbrake=0 reverse=0
//   frame 31 press ContinueButton
//   frame 120 down Horn
//   frame 150 up Horn
// `drive` values and held actions stay until changed; presses, releases and taps belong to
// their frame only.

// Collects frames of input and writes only what changed.
class InputRecorder {
public:
    void Add(std::int64_t frame, const engine::InputFrame& input);
    const std::string& text() const { return text_; }
    bool WriteTo(const std::filesystem::path& file, std::string& error) const;

private:
    std::string text_ =
        "# Brindor input recording: frame <n> drive|press|release|down|up|tap ...\n";
    std::optional<engine::DrivingControls> lastDriving_;
    std::uint32_t lastHeld_ = 0;
};

// A recording read back, giving each frame's input in turn. A recording is refused with the
// line's number when a frame number is beyond kMaxReplayFrame, when one frame has more than
// kMaxPressesPerFrame presses and releases, or when a handler name is longer than
// kMaxHandlerName; a file larger than kMaxReplayBytes, or that is not a regular file, is not
// read.
class InputPlayback {
public:
    static constexpr std::int64_t kMaxReplayFrame = 10'000'000; // 92 hours at 30 frames a second
    static constexpr int kMaxPressesPerFrame = 100;
    static constexpr std::size_t kMaxHandlerName = 64;
    static constexpr std::uintmax_t kMaxReplayBytes = 64 * 1024 * 1024;

    // Reads a recording; on a bad line `error` names the file, the line and what is wrong.
    static std::optional<InputPlayback> Parse(std::string_view text, std::string_view fileName,
                                              std::string& error);
    static std::optional<InputPlayback> Load(const std::filesystem::path& file, std::string& error);

    // The input of `frame`; call for frames in increasing order.
    engine::InputFrame FrameAt(std::int64_t frame);
    // The last frame that has an event.
    std::int64_t lastFrame() const { return lastFrame_; }

private:
    struct Event {
        enum Kind { Drive, Press, Release, Down, Up, Tap } kind;
        std::string handler;                // Press / Release
        engine::Action action{};            // Down / Up / Tap
        std::map<std::string, float> drive; // Drive: the fields given
    };
    std::multimap<std::int64_t, Event> events_;
    std::int64_t lastFrame_ = 0;
    engine::DrivingControls driving_;
    std::uint32_t held_ = 0;
    std::int64_t next_ = 0; // first frame not yet applied
};

// The action names used in recordings ("Horn", "LeftIndicator", ...).
std::string_view ActionName(engine::Action action);
std::optional<engine::Action> ActionFromName(std::string_view name);

} // namespace brindor::app
