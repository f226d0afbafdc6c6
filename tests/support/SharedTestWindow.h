#pragma once

// The one desktop window of a test program. SDL draws into an offscreen EGL surface unless the
// environment already chose a video driver (SDL_VIDEODRIVER=x11 under xvfb-run works too).

#include "platform/render/Window.h"

#include <cstdlib>
#include <string>

namespace test {

// One window for the whole test program, of the size first asked for: contexts are slow to make
// under the sanitizers. It stays open until the process ends, so the GL driver is never
// unloaded while the leak checker still wants to read its stacks.
inline engine::Window* SharedTestWindow(int width, int height, std::string* error = nullptr) {
    static engine::Window* window = nullptr;
    static std::string failure;
    if (!window && failure.empty()) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowOptions o;
        o.width = width;
        o.height = height;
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
