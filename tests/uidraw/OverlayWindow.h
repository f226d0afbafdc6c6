#pragma once

// The one desktop window of this test program, drawn by llvmpipe into an offscreen EGL
// surface (unless the environment chose another video driver). It stays open until the
// process ends: making and dropping GL contexts is slow under the sanitizers, and the driver
// must not be unloaded while the leak checker still reads its stacks.

#include "platform/render/Window.h"

#include <cstdlib>
#include <string>

namespace test {

// Half the canvas: every virtual pixel is half a window pixel.
inline constexpr int kWindowWidth = 640;
inline constexpr int kWindowHeight = 360;

inline engine::Window* OverlayWindow(std::string* error = nullptr) {
    static engine::Window* window = nullptr;
    static std::string failure;
    if (!window && failure.empty()) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowOptions o;
        o.width = kWindowWidth;
        o.height = kWindowHeight;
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
