#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {
class Runtime;
class InputSystem;
class Window;
class Renderer;
} // namespace engine

namespace brindor::autopilot {
class Autopilot;
}

namespace brindor::app {

class InputRecorder;
class InputPlayback;

struct LoopParts {
    engine::Runtime& runtime;
    engine::InputSystem& input;
    engine::Window& window;
    engine::Renderer& renderer;
    InputRecorder* recorder = nullptr;         // writes down each frame's input
    InputPlayback* playback = nullptr;         // plays recorded input instead of the live one
    autopilot::Autopilot* autopilot = nullptr; // drives instead of the live input
};

// Gives the input facility this frame's input (live or played back) and records it.
void FeedInput(LoopParts& parts, std::int64_t frame, double dt);

// Runs frames of the target frame time as fast as possible (no window): `frames` of them, or
// until the game quits (or the autopilot is done).
void RunHeadless(LoopParts parts, int frames);

// Runs the game in its window at the target frame rate until the player quits (or `frames`
// have run, when not negative). While the window is out of focus the game holds still. A run
// that records or replays steps a fixed frame time, so a recording plays back the same.
void RunWindowed(LoopParts parts, int frames);

// Places the 1280×720 canvas in the window, centred and scaled to fit, and tells input.
void FitCanvas(engine::InputSystem& input, engine::Window& window);

} // namespace brindor::app
