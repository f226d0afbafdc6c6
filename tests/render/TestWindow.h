/*
 * Requests the render tests' window at one agreed size, 320 by 180.
 */
#pragma once

#include "../support/SharedTestWindow.h"

namespace test {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 180;

inline engine::Window* SharedWindow(std::string* error = nullptr) {
    return SharedTestWindow(kWidth, kHeight, error);
}

} // namespace test
