// Renders the renderer's demo scene and writes a PNG of it:
//   brindor_render_demo [out.png] [--quality N] [--size WxH] [--frames N]
// Needs a display, or SDL_VIDEODRIVER=offscreen.
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/demo/DemoScene.h"
#include "platform/scene/Runtime.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    std::string out = "render-demo.png";
    int quality = 3, frames = 3;
    engine::WindowOptions options;
    options.title = "Brindor render demo";
    // Words that match no option become the output path, the last one winning.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quality" && i + 1 < argc) {
            quality = std::atoi(argv[++i]);
        } else if (a == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (a == "--size" && i + 1 < argc) {
            // A size without its second number, such as "640", changes only the width and leaves
            // the height at 720.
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
    engine::Runtime runtime;
    // The renderer keeps references to the runtime and the window, so it is declared after both
    // and destroyed before them.
    engine::Renderer renderer(runtime, *opened.window);
    renderer.SetQualityLevel(quality);
    runtime.AddService(renderer);
    runtime.scenes().Register(0, "RenderDemo", engine::BuildRenderDemo);
    runtime.scenes().OpenNow(0);
    // Time advances by a fixed 1/30 second per frame, so the picture depends on the frame count
    // and not on the machine's speed.
    for (int i = 0; i < frames; ++i) {
        opened.window->PumpEvents();
        runtime.Frame(1.0 / 30);
    }
    std::string error;
    // This draws the scene once more without showing it, so a picture is written even with
    // --frames 0.
    if (!renderer.SaveScreenshot(out, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %s, quality %d, %d draw calls, %d objects in view\n", out.c_str(),
                opened.window->graphicsDescription().c_str(), quality, renderer.stats().drawCalls,
                renderer.stats().objectsDrawn);
    return 0;
}
