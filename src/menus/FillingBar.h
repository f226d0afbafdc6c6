#pragma once

namespace engine {
class Sprite;
}

namespace brindor {

// The bar of the splash and the loading screens: one fixed step a frame, whatever the frame
// time or the game-time scale, so it is full on its 400th step (0.0025 a step).
class FillingBar {
public:
    static constexpr int kSteps = 400;

    // Empties the bar and counts its steps from here.
    void Start(engine::Sprite* bar);
    // One frame's step once started. Returns true in the frame the bar reads exactly full,
    // once.
    bool Step(engine::Sprite* bar);

    bool started() const { return started_; }
    int steps() const { return steps_; }

private:
    int steps_ = 0;
    bool started_ = false;
};

} // namespace brindor
