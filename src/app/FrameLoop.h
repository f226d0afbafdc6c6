#pragma once

#include <filesystem>
#include <optional>

namespace engine {
class Runtime;
class InputSystem;
class Window;
class Renderer;
} // namespace engine

namespace brindor::app {

struct LoopParts {
    engine::Runtime& runtime;
    engine::InputSystem& input;
    engine::Window& window;
    engine::Renderer& renderer;
};

// Runs frames of the target frame time as fast as possible (no window): `frames` of them, or
// until the game quits.
void RunHeadless(LoopParts parts, int frames);

// Runs the game in its window at the target frame rate until the player quits (or `frames`
// have run, when not negative). While the window is out of focus the game holds still.
void RunWindowed(LoopParts parts, int frames);

// Places the 1280×720 canvas in the window, centred and scaled to fit, and tells input.
void FitCanvas(engine::InputSystem& input, engine::Window& window);

} // namespace brindor::app
