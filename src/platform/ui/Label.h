#pragma once

#include "platform/ui/Graphic.h"

#include <cstddef>
#include <string>

namespace engine {

enum class TextAlign { Left, Centre, Right };

// A text widget. `text` is UTF-8. A typewriter on the same object limits how much of it shows;
// the renderer draws visibleText().
class Label : public Graphic {
public:
    explicit Label(std::string initial = {}) : text(std::move(initial)) {}

    std::string text;
    int fontSize = 24; // virtual pixels
    TextAlign alignment = TextAlign::Centre;

    // Characters (code points) in the full text.
    std::size_t characterCount() const;
    // The first visibleCharacterLimit() characters, or all of them when unlimited.
    std::string visibleText() const;

    static constexpr std::size_t kUnlimited = static_cast<std::size_t>(-1);
    std::size_t visibleCharacterLimit() const { return limit_; }
    void setVisibleCharacterLimit(std::size_t n) { limit_ = n; }

private:
    std::size_t limit_ = kUnlimited;
};

} // namespace engine
