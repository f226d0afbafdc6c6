// Renders the HUD demo (the UI pass over the renderer's demo place) and writes a PNG of it:
//   brindor_hud_demo [out.png] [--size WxH] [--quality N] [--frames N] [--check-scene]
// A notice and a caption are up and the engine button (or, in the picture tests' scene, the
// "Go" button) has the keyboard focus. Needs a display, or SDL_VIDEODRIVER=offscreen.
#include "content/demo/HudDemo.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/uidraw/UiOverlay.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/speech/SpeechService.h"
#include "platform/ui/Button.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// Builds one of two scenes, runs it for a fixed number of frames and saves the resulting picture.
// If no window opens, the run ends with 1 before a runtime exists. A failed save also gives 1, but
// by way of status, so the teardown at the end of the inner block still happens. An argument that
// matches no option becomes the output path, and the last such one wins.
int main(int argc, char** argv) {
    std::string out = "hud-demo.png";
    int quality = 3, frames = 12;
    bool checkScene = false;
    engine::WindowOptions options;
    options.title = "Brindor HUD demo";
    options.vsync = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quality" && i + 1 < argc) {
            quality = std::atoi(argv[++i]);
        } else if (a == "--frames" && i + 1 < argc) {
            // Text that is no number reads as 0, and with zero frames the loop below is skipped.
            frames = std::atoi(argv[++i]);
        } else if (a == "--check-scene") {
            checkScene = true;
        } else if (a == "--size" && i + 1 < argc) {
            // A value without the x part, such as 800, sets the width and leaves the height at its
            // default.
            std::sscanf(argv[++i], "%dx%d", &options.width, &options.height);
        } else {
            out = a;
        }
    }
    engine::WindowResult opened = engine::OpenWindow(options);
    if (!opened.window) {
        std::fprintf(stderr, "%s\n", opened.error.c_str());
        return 1;
    }
    // The inner block destroys what uses the window before the window itself goes. Locals go in
    // reverse order: the overlay before the renderer, the renderer before the runtime.
    int status = 0;
    {
        engine::Runtime runtime;
        engine::Device device;
        runtime.AddService(device);
        runtime.AddService(engine::Speech()); // moves the caption on
        engine::InputSystem input(runtime);
        engine::Renderer renderer(runtime, *opened.window);
        renderer.SetQualityLevel(quality);
        runtime.AddService(renderer);
        engine::UiOverlay ui(runtime, renderer);

        runtime.scenes().Register(0, "HudDemo",
                                  checkScene ? brindor::content::BuildHudCheckScene
                                             : brindor::content::BuildHudDemo);
        runtime.scenes().OpenNow(0);
        if (engine::GameObject* button = runtime.scene().Find(checkScene ? "Go" : "EngineStart")) {
            input.focus().SetFocus(button->GetComponent<engine::Button>());
        }
        device.ShowToast(checkScene ? "Fuel tank refilled" : "Not enough cash for a refuel");
        engine::Speech().captions().Show(checkScene
                                             ? "Turn left at the lights"
                                             : "Drive to the bus stand and pick up the passengers",
                                         30);
        // The step is a fixed thirtieth of a second however long drawing takes, so the default 12
        // frames make 0.4 seconds of scene time.
        for (int i = 0; i < frames; ++i) {
            opened.window->PumpEvents();
            runtime.Frame(1.0 / 30);
        }
        std::string error;
        if (!renderer.SaveScreenshot(out, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            status = 1;
        } else {
            const engine::UiOverlayStats& s = ui.stats();
            std::printf("%s: %dx%d, %d widgets (%d labels), %d quads (%d glyphs), %d draw call\n",
                        out.c_str(), options.width, options.height, s.widgets, s.labels, s.quads,
                        s.glyphQuads, s.drawCalls);
        }
        // The runtime is declared first and outlives the renderer, so the renderer leaves its
        // services before being destroyed.
        runtime.RemoveService(renderer);
    }
    return status;
}
