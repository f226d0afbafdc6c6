#pragma once

namespace engine {

// Turns an on/off steering input (keys, on-screen left/right buttons) into a smooth steering
// value: it swings towards full lock while a direction is held and back to the centre when
// let go, so the bus can be driven with keys without jerking the wheel.
//
// It runs on real time: it stands for the player's hand, which should feel the same during
// the game's moments of slow motion; while the game is paused no physics step reads it.
class SteeringRamp {
public:
    float turnSeconds = 0.35f;  // from the centre to full lock
    float centreSeconds = 0.2f; // from full lock back to the centre

    // One frame: direction -1 (left), 0 or 1 (right). Returns the new value, -1..1.
    float Advance(int direction, float realSeconds);
    float value() const { return value_; }
    void Reset() { value_ = 0; }

private:
    float value_ = 0;
};

} // namespace engine
