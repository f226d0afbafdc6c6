// The desktop window: SDL2 with an OpenGL context that libepoxy resolves.
#include "platform/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {

namespace {

// A user event type of our own carries posted signals through SDL's queue.
Uint32 SignalEventType() {
    // The static asks SDL for a number on the first call and keeps it, so Post and Handle agree on
    // the same event type for the whole run.
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

// Owns the SDL window, its GL context and one hold on SDL's video subsystem, all taken over from
// OpenWindow. Input arrives through PumpEvents, which lets Handle turn each SDL event into flags
// of one WindowEvents.
class SdlWindow final : public Window {
public:
    // The context must already be current on the calling thread, because glGetString reads from
    // the current context.
    SdlWindow(SDL_Window* window, SDL_GLContext context, bool gles)
        : window_(window), context_(context), gles_(gles) {
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // glGetString may return null, and building a std::string from null is undefined, so a
        // question mark takes its place.
        description_ = std::string(renderer ? renderer : "?") + " / " + (version ? version : "?");
        // Read back from SDL, so the cached flag starts from the state the window really has.
        // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test
        // catches it too.
        fullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        // SDL stops the screen saver by default; the game asks for that explicitly.
        SDL_EnableScreenSaver();
    }

    // The context goes before the window it was made for, and the video subsystem last. SDL counts
    // subsystem users, so this quit balances the one init in OpenWindow.
    ~SdlWindow() override {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool hasGraphics() const override { return true; }

    // Empties the whole queue into one result: three size changes in one pump still give a single
    // resized flag. Each event goes through Handle first and then, unfiltered, to onEvent if that
    // is set.
    WindowEvents PumpEvents() override {
        WindowEvents out;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            Handle(e, out);
            if (onEvent) {
                onEvent(e);
            }
        }
        // Read after the loop, so it reflects a fullscreen toggle handled during this same pump.
        out.size = drawableSize();
        return out;
    }

    // Gives pixels rather than window units. With high DPI allowed, a 1280 x 720 window on a
    // display scaled by 2 can report 2560 x 1440.
    glm::ivec2 drawableSize() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return {w, h};
    }

    void SetFullscreen(bool on) override {
        // SDL returns 0 on success; on a refusal the flag keeps its old value, so fullscreen()
        // still tells the truth.
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
            fullscreen_ = on;
        }
    }
    bool fullscreen() const override { return fullscreen_; }

    void SetKeepScreenOn(bool on) override {
        if (on) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
    bool keepScreenOn() const override { return SDL_IsScreenSaverEnabled() == SDL_FALSE; }

    void Present() override {
        // Swapping an offscreen surface does nothing by itself; the flush makes sure the frame
        // is really drawn (and software renderers draw it here).
        glFlush();
        SDL_GL_SwapWindow(window_);
    }

    // The signal travels as the event's code and is decoded in Handle when the queue is pumped.
    // SDL copies the event into its queue, so a local is enough.
    void Post(WindowSignal signal) override {
        SDL_Event e{};
        e.type = SignalEventType();
        e.user.code = static_cast<Sint32>(signal);
        SDL_PushEvent(&e);
    }

    std::string graphicsDescription() const override { return description_; }
    bool isGLES() const override { return gles_; }

private:
    void Handle(const SDL_Event& e, WindowEvents& out) {
        // The registered type is known only at run time and cannot be a case label, so it is
        // tested before the switch.
        if (e.type == SignalEventType()) {
            switch (static_cast<WindowSignal>(e.user.code)) {
            case WindowSignal::Quit:
                out.quit = true;
                break;
            case WindowSignal::FocusLost:
                LoseFocus(out);
                break;
            case WindowSignal::FocusGained:
                GainFocus(out);
                break;
            case WindowSignal::ToggleFullscreen:
                ToggleFullscreen();
                out.resized = true;
                break;
            }
            return;
        }
        switch (e.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_KEYDOWN:
            // Key repeat is ignored, otherwise holding F11 would flip the mode back and forth.
            if (e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) {
                ToggleFullscreen();
                out.resized = true;
            }
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            // Minimising can bring both of these events; the check in LoseFocus lets only the
            // first one report a loss. Restoring and regaining focus pair up in the same way.
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                LoseFocus(out);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                GainFocus(out);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                out.resized = true;
                break;
            case SDL_WINDOWEVENT_CLOSE:
                out.quit = true;
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }

    // Reports only a change of state. A loss followed by a gain within one pump sets both flags in
    // the result.
    void LoseFocus(WindowEvents& out) {
        if (focused_) {
            focused_ = false;
            out.focusLost = true;
        }
    }
    void GainFocus(WindowEvents& out) {
        if (!focused_) {
            focused_ = true;
            out.focusGained = true;
        }
    }

    SDL_Window* window_;
    SDL_GLContext context_;
    bool gles_;
    bool fullscreen_ = false;
    std::string description_;
};

std::string Failure(const std::string& what) {
    return "Could not open a game window (" + what +
           "); run with --headless to play without a display.";
}

// Asks for a context of one kind; returns null (and leaves the window) when refused.
SDL_GLContext TryContext(SDL_Window* window, int profile, int major, int minor) {
    // SDL reads these attributes when the context is created, so they must be set before that
    // call.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
    return SDL_GL_CreateContext(window);
}

} // namespace

// On success the SdlWindow owns everything opened here. Each failing path undoes the steps before
// it and returns a null window with the reason in the error.
WindowResult OpenWindow(const WindowOptions& options) {
    WindowResult result;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        result.error = Failure(std::string("no display: ") + SDL_GetError());
        return result;
    }
    // Drops attributes left from earlier use. The buffer sizes below must be set before the window
    // is created, since they steer the choice of its pixel format.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Desktop GL first; the profile is set again before each context attempt.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!window) {
        result.error = Failure(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return result;
    }
    bool gles = false;
    SDL_GLContext context = TryContext(window, SDL_GL_CONTEXT_PROFILE_CORE, 3, 3);
    if (!context) {
        // The second attempt reuses the same window, and gles becomes true only if this ES context
        // is really created.
        context = TryContext(window, SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
        gles = context != nullptr;
    }
    if (!context) {
        // The message is built before the cleanup, so later SDL calls cannot replace the error
        // text.
        result.error = Failure(std::string("no OpenGL 3.3 or OpenGL ES 3.0: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return result;
    }
    SDL_GL_MakeCurrent(window, context);
    // Vsync is a wish: some drivers (Xvfb, offscreen) refuse it, which is harmless.
    if (options.vsync) {
        SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    result.window = std::make_unique<SdlWindow>(window, context, gles);
    return result;
}

} // namespace engine
