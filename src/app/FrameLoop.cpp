#include "app/FrameLoop.h"

#include "app/InputRecording.h"
#include "app/LaunchClock.h"
#include "autopilot/Autopilot.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/CanvasFit.h"

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

namespace brindor::app {

void FitCanvas(engine::InputSystem& input, engine::Window& window) {
    // The same fit the UI overlay draws with, so a tap lands on the widget under it.
    const engine::CanvasFit fit = engine::FitCanvasToWindow(window.drawableSize());
    input.SetCanvasTransform(fit.scale, fit.offset.x, fit.offset.y);
}

void FeedInput(LoopParts& p, std::int64_t frame, double dt) {
    if (p.autopilot) {
        p.input.ReplayFrame(p.autopilot->NextFrame());
    } else if (p.playback) {
        p.input.ReplayFrame(p.playback->FrameAt(frame));
    } else {
        p.input.BeginFrame(dt);
    }
    if (p.recorder) {
        p.recorder->Add(frame, p.input.frame());
    }
}

void RunHeadless(LoopParts p, int frames) {
    const double dt = p.runtime.clock().targetFrameSeconds();
    for (int i = 0; i < frames && !p.runtime.quitRequested(); ++i) {
        if (p.autopilot && p.autopilot->finished()) {
            break;
        }
        FeedInput(p, i, dt);
        p.runtime.Frame(dt);
    }
}

namespace {
// The start-up figures: when each scene's first frame was on screen, counted from launch.
void LogFirstFrameOf(const std::string& name, int frame) {
    char line[160];
    std::snprintf(line, sizeof line, "first frame of %s drawn %.0f ms after launch (frame %d)",
                  name.c_str(), MillisecondsSinceLaunch(), frame);
    engine::Log::Debug(line);
}
} // namespace

void RunWindowed(LoopParts p, int frames) {
    using Clock = std::chrono::steady_clock;
    FitCanvas(p.input, p.window);
    auto last = Clock::now();
    bool paused = false;
    int run = 0;
    std::set<int> firstDrawn;
    while (!p.runtime.quitRequested() && (frames < 0 || run < frames)) {
        const engine::WindowEvents events = p.window.PumpEvents();
        if (events.quit) {
            break;
        }
        if (events.resized) {
            FitCanvas(p.input, p.window);
        }
        if (events.focusLost && !paused) {
            // Out of focus the game holds still and silent, as a phone does in the background.
            paused = true;
            engine::AudioListener::pause = true;
            engine::Log::Info("window lost focus: the game waits");
        }
        if (events.focusGained && paused) {
            paused = false;
            engine::AudioListener::pause = false;
            last = Clock::now(); // the time away does not count
        }
        if (paused) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        const auto now = Clock::now();
        const bool fixedSteps = p.recorder || p.playback || p.autopilot;
        const double dt = fixedSteps ? p.runtime.clock().targetFrameSeconds()
                                     : std::chrono::duration<double>(now - last).count();
        last = now;
        FeedInput(p, run, dt);
        // The frame draws the scene active now; a switch comes after the drawing.
        const bool firstOfScene = firstDrawn.insert(p.runtime.scenes().activeBuildIndex()).second;
        const std::string drawn = firstOfScene ? p.runtime.scene().name() : std::string();
        p.runtime.Frame(dt);
        ++run;
        if (firstOfScene) {
            LogFirstFrameOf(drawn, run);
        }
        // Hold to the target frame rate when vsync has not already done so.
        const double target = p.runtime.clock().targetFrameSeconds();
        const double spent = std::chrono::duration<double>(Clock::now() - now).count();
        if (target > 0 && spent < target) {
            std::this_thread::sleep_for(std::chrono::duration<double>(target - spent));
        }
    }
}

} // namespace brindor::app
