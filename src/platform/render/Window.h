#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Brindor";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
};

// What happened to the window since the last pump.
struct WindowEvents {
    bool quit = false;      // the user closed the window (or a quit was posted)
    bool focusLost = false; // the game should pause
    bool focusGained = false;
    bool resized = false; // size() holds the new drawable size
    glm::ivec2 size{0};
};

// Events the game (or a test) can post into the window's queue; they come back out of the
// next PumpEvents() exactly as if the system had sent them.
enum class WindowSignal { Quit, FocusLost, FocusGained, ToggleFullscreen };

// The game's window and its drawing context. Two kinds exist, chosen at start-up: a desktop
// window with an OpenGL context (OpenWindow) and a null twin for headless runs that has no
// window and no GL (OpenNullWindow). Both answer the same calls.
class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window opened last (and not yet closed).
    static Window& Current();
    static bool HasCurrent();

    // True when a GL context is current and frames can be drawn.
    virtual bool hasGraphics() const = 0;
    // Handles everything queued (F11 toggles fullscreen here) and reports what matters to the
    // game. Every raw event is also passed to onEvent, for input.
    virtual WindowEvents PumpEvents() = 0;
    // Size of the area drawn into, in pixels.
    virtual glm::ivec2 drawableSize() const = 0;
    virtual void SetFullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    void ToggleFullscreen() { SetFullscreen(!fullscreen()); }
    // Keeps the screen from dimming or locking while the game runs.
    virtual void SetKeepScreenOn(bool on) = 0;
    virtual bool keepScreenOn() const = 0;
    // Shows the frame drawn since the last call.
    virtual void Present() = 0;
    virtual void Post(WindowSignal signal) = 0;
    bool focused() const { return focused_; }
    // The GL implementation in use ("" for the null window).
    virtual std::string graphicsDescription() const { return {}; }
    // True when the context is OpenGL ES rather than desktop OpenGL.
    virtual bool isGLES() const { return false; }

    // Raw SDL events, for the input facility (never called by the null window).
    std::function<void(const SDL_Event&)> onEvent;

protected:
    bool focused_ = true;

private:
    Window* previous_ = nullptr;
};

struct WindowResult {
    std::unique_ptr<Window> window; // null on failure
    std::string error;              // one sentence for the player when window is null
};

// Opens a desktop window with an OpenGL 3.3 core context (OpenGL ES 3.0 if that is all there
// is). Also works without a display server when SDL_VIDEODRIVER=offscreen.
WindowResult OpenWindow(const WindowOptions& options = {});
// The headless twin: no window and no GL; it reports the requested size.
std::unique_ptr<Window> OpenNullWindow(const WindowOptions& options = {});

} // namespace engine
