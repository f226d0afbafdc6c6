#pragma once

// The one desktop window of a test program. SDL draws into an offscreen EGL surface unless the
// environment already chose a video driver (SDL_VIDEODRIVER=x11 under xvfb-run works too).

#include "platform/render/Window.h"

#include <cstdlib>
#include <string>

namespace test {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 180;

// One window for the whole test program: contexts are slow to make under the sanitizers. It
// stays open until the process ends, so the GL driver is never unloaded while the leak checker
// still wants to read its stacks.
inline engine::Window* SharedWindow(std::string* error = nullptr) {
    static engine::Window* window = nullptr;
    static std::string failure;
    if (!window && failure.empty()) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.vsync = false;
        engine::WindowResult r = engine::OpenWindow(o);
        window = r.window.release();
        failure = r.error;
    }
    if (error) {
        *error = failure;
    }
    return window;
}

} // namespace test
