/*
 * Times a single caption line: Show restarts its clock, Advance runs it, and an empty text_ means
 * that no line is up.
 */
#include "platform/speech/Captions.h"

#include <algorithm>
#include <cctype>

namespace engine {

void Captions::Show(std::string text, double seconds, std::uint64_t id) {
    text_ = std::move(text);
    shown_ = 0;
    duration_ = std::max(seconds, 0.0);
    id_ = id;
}

void Captions::Hold(std::uint64_t id, double seconds) {
    if (active() && id == id_) {
        // Counted from now, not from Show: a line up for 2 s and held for 3 more gets a duration
        // of 5.
        duration_ = shown_ + std::max(seconds, 0.0);
    }
}

void Captions::Advance(double realSeconds) {
    if (!active()) {
        return;
    }
    shown_ += std::max(realSeconds, 0.0);
    if (shown_ >= duration_) {
        Clear();
    }
}

void Captions::Clear() {
    text_.clear();
    shown_ = duration_ = 0;
    id_ = 0;
}

double Captions::EstimateSeconds(std::string_view text) {
    // About two and a half words a second, and a second more to take it in.
    int words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool letter = !std::isspace(static_cast<unsigned char>(c));
        words += letter && !inWord ? 1 : 0;
        inWord = letter;
    }
    // Three words give 2.2 s; a single word would give 1.4 and is raised to 1.5.
    return std::max(1.5, 1.0 + 0.4 * words);
}

} // namespace engine
