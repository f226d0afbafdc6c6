#pragma once

// The one desktop window of this test program, drawn by llvmpipe into an offscreen EGL
// surface (unless the environment chose another video driver). It stays open until the
// process ends: making and dropping GL contexts is slow under the sanitizers, and the driver
// must not be unloaded while the leak checker still reads its stacks.

#include "../support/SharedTestWindow.h"

namespace test {

// Half the canvas: every virtual pixel is half a window pixel.
inline constexpr int kWindowWidth = 640;
inline constexpr int kWindowHeight = 360;

inline engine::Window* OverlayWindow(std::string* error = nullptr) {
    return SharedTestWindow(kWindowWidth, kWindowHeight, error);
}

} // namespace test
