#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The caption line of what is being spoken, for players who cannot hear it: each spoken text
// replaces the line and stays up while it is spoken and a moment after. The UI draws text().
class Captions {
public:
    // The player's setting: false hides captions (speech still tracks them).
    static inline bool show = true;

    // Puts `text` up for `seconds`; `id` names it for Hold.
    void Show(std::string text, double seconds, std::uint64_t id = 0);
    // Keeps the line `id` (if it is still up) until `seconds` from now.
    void Hold(std::uint64_t id, double seconds);
    // Moves on by real time; the line comes down when its time is up.
    void Advance(double realSeconds);
    void Clear();

    // A line is up (whether or not captions are shown).
    bool active() const { return !text_.empty(); }
    // What to draw now: the line, or nothing when none is up or captions are hidden.
    std::string_view text() const { return show ? std::string_view(text_) : std::string_view(); }
    // Seconds the line has been up, and how long it stays up in all.
    double timeShown() const { return shown_; }
    double duration() const { return duration_; }
    std::uint64_t id() const { return id_; }

    // How long a text takes to read or speak when nothing better is known.
    static double EstimateSeconds(std::string_view text);

private:
    std::string text_;
    double shown_ = 0;
    double duration_ = 0;
    std::uint64_t id_ = 0;
};

} // namespace engine
