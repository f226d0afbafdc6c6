#include "content/HudParkingBar.h"

#include "content/HudWidgets.h"

namespace brindor::content {

using namespace hud;

CourseHud BuildParkingBar(engine::GameObject& hudRoot) {
    engine::GameObject* panel = hudRoot.FindChild("mainPanel");
    engine::GameObject& parent = panel ? *panel : hudRoot;
    // In the park prompt's place in the centre band: the prompt is spoken on the way to a
    // bay, the bar shows once the bus stands in it.
    auto& strip =
        Box(parent, "parkingSprite", {{0.5f, 0}, {0, 356}, {480, 64}}, colour::kHudBox, "panel");
    Text(strip.gameObject(), "Text", {{0.5f, 0}, {0, 4}, {440, 26}}, "PARKING", font::kCaption);
    Box(strip.gameObject(), "Track", {{0.5f, 1}, {0, -10}, {440, 20}}, colour::kTrack, "bar_track");
    auto& bar = Box(strip.gameObject(), "parkingBar", {{0.5f, 1}, {0, -10}, {440, 20}},
                    colour::kGreen, "bar_fill");
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.setFillAmount(0);
    strip.gameObject().SetActive(false);
    return {&strip.gameObject(), &bar, &hudRoot};
}

} // namespace brindor::content
