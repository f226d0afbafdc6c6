#pragma once

#include "platform/scene/Runtime.h"

#include <functional>

namespace test {

// A runtime with one scene built in code and opened at once.
struct UiScene {
    engine::Runtime rt;

    explicit UiScene(std::function<void(engine::Scene&)> build) {
        rt.scenes().Register(0, "ui", std::move(build));
        rt.scenes().OpenNow(0);
    }
    engine::Scene& scene() { return rt.scene(); }
    // Frames of `seconds` of real time each.
    void Run(int frames, double seconds = 1.0 / 30) {
        for (int i = 0; i < frames; ++i) {
            rt.Frame(seconds);
        }
    }
};

} // namespace test
