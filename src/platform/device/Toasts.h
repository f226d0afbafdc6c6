#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Short notices shown at the bottom centre of the screen, one at a time, each for the long
// duration of 3.5 s of real time; notices raised while one is up wait their turn.
class Toasts {
public:
    static constexpr float kLongDuration = 3.5f;

    void Show(std::string text);
    // Advances the notice on screen by real frame time.
    void Update(float realSeconds);

    // The notice on screen now and how long it has been up, or nothing.
    struct Visible {
        std::string text;
        float shownFor = 0;
    };
    std::optional<Visible> current() const;
    std::size_t waiting() const { return queue_.empty() ? 0 : queue_.size() - 1; }
    // Every notice ever shown, in order (the log keeps them too).
    const std::vector<std::string>& history() const { return history_; }
    void Clear();

private:
    std::deque<std::string> queue_;
    float shownFor_ = 0;
    std::vector<std::string> history_;
};

} // namespace engine
