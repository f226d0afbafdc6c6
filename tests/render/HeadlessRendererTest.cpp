// The renderer on the null window: no GL, every setting kept.
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(HeadlessRenderer, KeepsSettingsAndDrawsNothing) {
    // Window and runtime are declared before the renderer that refers to them, so they outlive it.
    auto window = OpenNullWindow();
    Runtime rt;
    Renderer r(rt, *window);
    rt.AddService(r);
    EXPECT_FALSE(r.drawsFrames());
    EXPECT_EQ(&Renderer::Current(), &r);

    EXPECT_EQ(r.sky().name, "Day");
    EXPECT_TRUE(r.SetSky("Sunset"));
    EXPECT_EQ(r.sky().name, "Sunset");
    EXPECT_FALSE(r.SetSky("Mars"));
    EXPECT_FALSE(r.SetSky(-1));
    // The size is the first index past the end; with -1 it covers both edges of the valid range.
    EXPECT_FALSE(r.SetSky(static_cast<int>(SkyPresets().size())));
    EXPECT_EQ(r.sky().name, "Sunset") << "an unknown sky leaves the sky as it was";
    EXPECT_TRUE(r.SetSky(6));
    EXPECT_EQ(r.sky().name, SkyPresets()[6].name);

    // Out of range requests are pulled to the nearest end and not refused: quality runs from 0 to
    // 5, the mipmap limit from 0 to 2.
    struct Clamp {
        int asked, level;
    };
    for (const Clamp c : {Clamp{-3, 0}, Clamp{0, 0}, Clamp{3, 3}, Clamp{5, 5}, Clamp{99, 5}}) {
        r.SetQualityLevel(c.asked);
        EXPECT_EQ(r.qualityLevel(), c.level) << c.asked;
    }
    for (const Clamp c : {Clamp{-1, 0}, Clamp{1, 1}, Clamp{2, 2}, Clamp{3, 2}}) {
        r.SetMipmapLimit(c.asked);
        EXPECT_EQ(r.mipmapLimit(), c.level) << c.asked;
    }

    EXPECT_EQ(r.graphicsMemoryMB(), -1);
    EXPECT_GT(r.systemMemoryMB(), 0);

    Camera* cam = nullptr;
    // The build function writes to cam when scene 0 opens. After scene 1 is loaded the pointer
    // must not be followed.
    rt.scenes().Register(0, "a",
                         [&](Scene& s) { cam = &s.CreateObject("eye").AddComponent<Camera>(); });
    rt.scenes().Register(1, "b", [](Scene&) {});
    rt.scenes().OpenNow(0);
    rt.RunFrames(2);
    EXPECT_EQ(r.ActiveCamera(), cam);
    EXPECT_TRUE(r.stats().hadCamera);
    Image img;
    // Both ways of taking a picture must fail here, and the screenshot must also say why.
    EXPECT_FALSE(r.CaptureNow(img));
    std::string error;
    EXPECT_FALSE(r.SaveScreenshot("never.png", &error));
    EXPECT_NE(error.find("headless"), std::string::npos) << error;

    // Changed away from the default first, or the reset to Day would not show.
    r.SetSky("Night");
    rt.scenes().LoadScene(1);
    rt.RunFrames(1);
    EXPECT_EQ(r.sky().name, "Day") << "each scene starts under the default sky";
    EXPECT_EQ(r.ActiveCamera(), nullptr);
    // The renderer leaves the runtime before it is destroyed at the end of the test.
    rt.RemoveService(r);
}

// Presets rise in quality level by level.
TEST(QualityPresets, RiseLevelByLevel) {
    const auto& p = QualityPresets();
    ASSERT_GE(p.size(), 6u);
    // Neighbouring levels may be equal in a setting but may not drop; the strict checks after the
    // loop make sure the lowest and highest differ in render scale.
    for (std::size_t i = 1; i < p.size(); ++i) {
        SCOPED_TRACE(p[i].name);
        EXPECT_GE(p[i].renderScale, p[i - 1].renderScale);
        EXPECT_GE(p[i].shadowMapSize, p[i - 1].shadowMapSize);
        EXPECT_GE(p[i].shadowDistance, p[i - 1].shadowDistance);
        EXPECT_GE(p[i].viewDistanceScale, p[i - 1].viewDistanceScale);
        EXPECT_GE(p[i].antiAliasing, p[i - 1].antiAliasing);
    }
    EXPECT_LT(p.front().renderScale, p.back().renderScale);
    EXPECT_GT(p.back().antiAliasing, 0);
    EXPECT_EQ(p.back().renderScale, 1.0f);
}

} // namespace
