// Drawing checked on real pictures: a GL context (llvmpipe will do) draws small scenes built in
// code and the tests look at the pixels.
#include "RenderFixture.h"

#include <cstdio>
#include <filesystem>
#include <stb_image.h>

namespace {

using namespace engine;
using namespace test;

// The alpha of 1 makes these opaque. One channel stands far above the rest (0.9 against 0.1 in
// kRed), so a face can still be recognised by channel ratios after lighting has dimmed it.
constexpr glm::vec4 kRed{0.9f, 0.1f, 0.1f, 1};
constexpr glm::vec4 kBlue{0.1f, 0.2f, 0.9f, 1};
constexpr glm::vec4 kGrass{0.35f, 0.6f, 0.3f, 1};

// Compares channels with each other, so brightness matters little. The floor of 0.35 rejects
// near-black pixels, where ratios mean nothing. (0.5, 0.3, 0.1) fails, since 0.5 is below twice
// the green.
bool Reddish(glm::vec3 c) {
    return c.r > 0.35f && c.r > 2 * c.g && c.r > 2 * c.b;
}
// Green is not looked at, so a pale sky such as (0.3, 0.6, 0.8) passes as well as kBlue. Tests
// that must tell a blue object from the sky also put a limit on red.
bool Bluish(glm::vec3 c) {
    return c.b > 0.2f && c.b > 1.5f * c.r;
}
// Each channel of `c` lies between those of `a` and `b`, give or take `slack`.
bool Between(glm::vec3 c, glm::vec3 a, glm::vec3 b, float slack = 0.04f) {
    // The limits are taken per channel, so it does not matter which of the two colours is
    // brighter. Reds of 0.8 and 0.2 with the default slack allow 0.16 to 0.84.
    const glm::vec3 lo = glm::min(a, b) - slack, hi = glm::max(a, b) + slack;
    return glm::all(glm::greaterThanEqual(c, lo)) && glm::all(glm::lessThanEqual(c, hi));
}

// Samples one picture at the top, the centre and the bottom, where sky, box and ground must
// appear. The eye looks straight at the box's middle, so the centre pixel falls on its front face.
// Moving either means choosing new sample points.
TEST_F(RenderTest, DrawsALitPlaceUnderItsSky) {
    Open([](Scene& s) {
        Put(s, "ground", UnitPlane(), {0, 0, -50}, {400, 1, 400}, kGrass, true);
        Put(s, "box", UnitBox(), {0, 1, -10}, {2, 2, 2}, kRed);
        Eye(s, {0, 2, 0}, {0, 1, -10});
    });
    const Image img = Shot(2);
    const SkyMaterial& sky = renderer().sky();

    // Starting from the opposite extremes lets the first sample set both limits. Every fourth
    // pixel each way is enough to tell a drawn picture from one flat colour.
    glm::vec3 lo(1), hi(0);
    for (int y = 0; y < kHeight; y += 4) {
        for (int x = 0; x < kWidth; x += 4) {
            lo = glm::min(lo, Colour(img, x, y));
            hi = glm::max(hi, Colour(img, x, y));
        }
    }
    EXPECT_GT(Difference(lo, hi), 0.3f) << "the picture is blank";

    // Row 0 is the top of the picture. Mean reaches 2 pixels to each side by default, so row 3
    // reads rows 1 to 5 and stays inside the image.
    const glm::vec3 top = Mean(img, kWidth / 2, 3);
    EXPECT_TRUE(Bluish(top)) << top.r << " " << top.g << " " << top.b;
    EXPECT_TRUE(Between(top, sky.horizonColor, sky.zenithColor))
        << top.r << " " << top.g << " " << top.b;
    const glm::vec3 box = Mean(img, kWidth / 2, kHeight / 2);
    EXPECT_TRUE(Reddish(box)) << box.r << " " << box.g << " " << box.b;
    const glm::vec3 ground = Mean(img, kWidth / 2, kHeight - 5);
    EXPECT_GT(ground.g, ground.r);
    EXPECT_GT(ground.g, ground.b);
    EXPECT_TRUE(renderer().stats().hadCamera);
    EXPECT_GE(renderer().stats().objectsDrawn, 2);
}

// Looking level at an empty world: the zenith side above, the horizon ahead, the ground below.
TEST_F(RenderTest, SkyGradientFollowsEachPreset) {
    // A level view puts the horizon on the middle row, which the comparison with horizonColor
    // below depends on.
    Open([](Scene& s) { Eye(s, {0, 0, 0}, {0, 0, -1}); });
    ASSERT_GE(SkyPresets().size(), 6u);
    for (std::size_t i = 0; i < SkyPresets().size(); ++i) {
        const SkyMaterial& sky = SkyPresets()[i];
        SCOPED_TRACE(sky.name);
        ASSERT_TRUE(renderer().SetSky(static_cast<int>(i)));
        const Image img = Shot();
        const glm::vec3 top = Mean(img, kWidth / 2, 2);
        const glm::vec3 middle = Mean(img, kWidth / 2, kHeight / 2, 1);
        const glm::vec3 bottom = Mean(img, kWidth / 2, kHeight - 3);
        EXPECT_TRUE(Between(top, sky.horizonColor, sky.zenithColor))
            << top.r << " " << top.g << " " << top.b;
        // A sky painted wholly in the horizon colour would pass the check above. This one asks the
        // top to be more than half way to the zenith: if the two colours differ by 0.6, the top
        // must differ from the horizon by over 0.3.
        EXPECT_GT(Difference(top, sky.horizonColor),
                  0.5f * Difference(sky.zenithColor, sky.horizonColor));
        EXPECT_LT(Difference(middle, sky.horizonColor), 0.03f);
        EXPECT_LT(Difference(bottom, sky.groundColor), 0.03f);

        ASSERT_TRUE(renderer().SetSky(sky.name));
        EXPECT_EQ(Shot().rgba, img.rgba) << "by name and by index give the same sky";
    }
}

// Both cameras stand at one point and face opposite walls, so the colour at the centre tells which
// of them drew the frame.
TEST_F(RenderTest, DrawsThroughTheEnabledCameraWithTheHighestDepth) {
    Camera* ahead = nullptr;
    Camera* behind = nullptr;
    Open([&](Scene& s) {
        Put(s, "red wall", UnitBox(), {0, 0, -10}, {40, 40, 1}, kRed);
        Put(s, "blue wall", UnitBox(), {0, 0, 10}, {40, 40, 1}, kBlue);
        ahead = &Eye(s, {0, 0, 0}, {0, 0, -1}, "ahead");
        behind = &Eye(s, {0, 0, 0}, {0, 0, 1}, "behind");
        behind->depth = 1;
    });
    struct Step {
        const char* name;
        std::function<void()> change;
        Camera* expected;
    };
    // The steps build on each other and cannot be reordered freely: each starts from the state the
    // last one left. The array must also come after Open, because `expected` copies the camera
    // pointers as they are at this point, while the lambdas refer to the variables.
    const Step steps[] = {
        {"higher depth wins", [] {}, behind},
        {"disabled camera is skipped", [&] { behind->setEnabled(false); }, ahead},
        {"enabled again", [&] { behind->setEnabled(true); }, behind},
        {"inactive object is skipped", [&] { behind->gameObject().SetActive(false); }, ahead},
        {"raised above the other",
         [&] {
             // The rival is switched back on first, so that the other camera has to win by depth,
             // 2 against 1, and not for want of competition.
             behind->gameObject().SetActive(true);
             ahead->depth = 2;
         },
         ahead},
        {"no camera at all",
         [&] {
             ahead->setEnabled(false);
             behind->setEnabled(false);
         },
         nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // Asked before a frame is drawn, so the choice must follow the change at once.
        EXPECT_EQ(renderer().ActiveCamera(), step.expected);
        const glm::vec3 c = Mean(Shot(), kWidth / 2, kHeight / 2);
        if (step.expected == ahead) {
            EXPECT_TRUE(Reddish(c));
        } else if (step.expected == behind) {
            // Bluish lets red reach two thirds of blue, which a pale sky could meet, hence the
            // tighter limit on red.
            EXPECT_TRUE(Bluish(c) && c.r < 0.1f) << c.r << " " << c.g << " " << c.b;
        } else {
            EXPECT_FALSE(renderer().stats().hadCamera);
            EXPECT_LT(glm::length(c), 0.05f) << "nothing to draw through: a black frame";
        }
    }
}

// Switches the component and then its object off and on, for a moving and a static mesh, since
// static ones are merged into batches and must still respond singly. The eye looks level, so with
// the box gone the centre shows the horizon colour.
TEST_F(RenderTest, EnabledFlagSwitchesDrawingOnAndOff) {
    for (bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic ? "static" : "moving");
        MeshRenderer* box = nullptr;
        // The second pass registers under the same number and the builder sets `box` again, so the
        // pointer refers to the scene now open.
        rt_.scenes().Register(0, "toggle", [&](Scene& s) {
            box = &Put(s, "box", UnitBox(), {0, 0, -6}, {2, 2, 2}, kRed, isStatic);
            Eye(s, {0, 0, 0}, {0, 0, -1});
        });
        rt_.scenes().OpenNow(0);
        // Each call draws a new frame, so the result shows the latest change. skyShows goes
        // through here too.
        auto centre = [&] { return Mean(Shot(), kWidth / 2, kHeight / 2); };
        auto skyShows = [&] { return Difference(centre(), renderer().sky().horizonColor) < 0.03f; };
        EXPECT_TRUE(Reddish(centre()));
        box->setEnabled(false);
        EXPECT_TRUE(skyShows());
        box->setEnabled(true);
        EXPECT_TRUE(Reddish(centre()));
        box->gameObject().SetActive(false);
        EXPECT_TRUE(skyShows());
        box->gameObject().SetActive(true);
        // Changed on the live component without reopening the scene, so a static mesh may not keep
        // the colour it was merged with.
        box->material.color = kBlue;
        const glm::vec3 recoloured = centre();
        EXPECT_TRUE(Bluish(recoloured) && recoloured.r < 0.2f) << "a new colour shows at once";
    }
}

TEST_F(RenderTest, FarClipDistanceChangesAtRunTime) {
    Camera* eye = nullptr;
    Open([&](Scene& s) {
        Put(s, "far block", UnitBox(), {0, 0, -150}, {60, 60, 2}, kRed);
        eye = &Eye(s, {0, 0, 0}, {0, 0, -1});
    });
    // The check below tells block from sky by red against blue, so it needs a sky whose horizon is
    // not redder than it is blue.
    renderer().SetSky("Noon");
    struct Case {
        float far;
        bool seen;
    };
    // The block is 2 m thick around 150 m, so its face is 149 m away. The last case puts the far
    // plane exactly on that face and expects it gone. The distances go up and down to try both
    // directions in one open scene.
    for (const Case c : {Case{300, true}, Case{100, false}, Case{1000, true}, Case{149, false}}) {
        SCOPED_TRACE(c.far);
        eye->farClip = c.far;
        const glm::vec3 centre = Mean(Shot(), kWidth / 2, kHeight / 2);
        // Only red against blue is compared, not Reddish, because fog may have faded a block this
        // far off.
        EXPECT_EQ(centre.r > centre.b, c.seen) << centre.r << " " << centre.g << " " << centre.b;
    }
}

TEST_F(RenderTest, FogFadesDistantThingsIntoTheHorizon) {
    Camera* eye = nullptr;
    Open([&](Scene& s) {
        // The far box is the near one scaled by 13 and mirrored to the right: faces at 14 m and
        // 182 m, offsets of 2 and 26, so both lie 1/7 off the axis and look equally large. Only
        // distance is left to explain a difference in colour.
        Put(s, "near", UnitBox(), {-2, 0, -15}, {2, 2, 2}, kRed);
        Put(s, "far", UnitBox(), {26, 0, -195}, {26, 26, 26}, kRed);
        eye = &Eye(s, {0, 0, 0}, {0, 0, -1});
        eye->farClip = 300;
    });
    const Image img = Shot();
    const glm::ivec2 nearAt = Project(*eye, {-2, 0, -14}), farAt = Project(*eye, {26, 0, -182});
    const glm::vec3 nearC = Mean(img, nearAt.x, nearAt.y, 1), farC = Mean(img, farAt.x, farAt.y, 1);
    const glm::vec3 fog = renderer().sky().horizonColor;
    EXPECT_TRUE(Reddish(nearC));
    // If the near box is 0.8 away from the fog colour, the far one must be within 0.48 of it.
    EXPECT_LT(glm::distance(farC, fog), 0.6f * glm::distance(nearC, fog))
        << "far " << farC.r << " " << farC.g << " " << farC.b;
}

// A slab above the ground in an overhead sun darkens the ground below it, at every quality level.
TEST_F(RenderTest, SunCastsShadowsAtEveryQualityLevel) {
    Camera* eye = nullptr;
    Open([&](Scene& s) {
        Put(s, "ground", UnitPlane(), {0, 0, -10}, {100, 1, 100}, {0.8f, 0.8f, 0.8f, 1}, true);
        // With the sun overhead the shadow covers x from -2 to 2 and z from -12 to -8. The samples
        // at x = 0 and x = 5 lie well inside and outside it. The eye, at 1.2 m, looks in beneath
        // the slab.
        Put(s, "slab", UnitBox(), {0, 3, -10}, {4, 0.3f, 4}, kBlue);
        eye = &Eye(s, {0, 1.2f, 0}, {0, 0, -10});
    });
    // A copy, so the preset itself keeps its own sun.
    SkyMaterial overhead = *FindSky("Day");
    overhead.sunDirection = {0, 1, 0};
    renderer().SetSky(overhead);
    for (int level = 0; level < static_cast<int>(QualityPresets().size()); ++level) {
        SCOPED_TRACE(QualityPresets()[static_cast<std::size_t>(level)].name);
        renderer().SetQualityLevel(level);
        const Image img = Shot();
        const glm::ivec2 under = Project(*eye, {0, 0, -10}), beside = Project(*eye, {5, 0, -10});
        const float shaded = glm::length(Mean(img, under.x, under.y, 1));
        const float lit = glm::length(Mean(img, beside.x, beside.y, 1));
        EXPECT_LT(shaded, 0.75f * lit) << "shaded " << shaded << ", lit " << lit;
    }
}

// Culling static things piece by piece must not change the picture: under a low sun in the
// east a wall out of sight still throws its shadow into the view, a plank (one face, turned up
// to the sun) casts too, and a bar whose middle lies outside the view shows where it pokes in.
TEST_F(RenderTest, StaticThingsOutOfSightStillCastAndShowTheirEdges) {
    Camera* eye = nullptr;
    Open([&](Scene& s) {
        Put(s, "ground", UnitPlane(), {0, 0, -30}, {120, 1, 120}, {0.8f, 0.8f, 0.8f, 1}, true);
        Put(s, "wall", UnitBox(), {30, 10, -20}, {2, 20, 8}, kBlue, true);
        Put(s, "plank", UnitPlane(), {-6, 3, -12}, {3, 1, 3}, kBlue, true);
        Put(s, "bar", UnitBox(), {-40, 1, -20}, {44, 2, 1}, kRed, true);
        eye = &Eye(s, {0, 6, 0}, {0, 0, -20});
    });
    SkyMaterial low = *FindSky("Day");
    // Shadows fall towards -X, 1/0.7 or about 1.43 m for each metre of height. The wall's 20 m top
    // reaches from x = 29 to about 0.4, across the sample at x = 10. The plank, 3 m up, shades x
    // from about -11.8 to -8.8. The brighter samples differ only in z, beyond either shadow.
    low.sunDirection = {1, 0.7f, 0};
    renderer().SetSky(low);
    renderer().SetQualityLevel(3);
    const Image img = Shot();
    auto inFrame = [](glm::ivec2 p) {
        return p.x >= 0 && p.x < kWidth && p.y >= 0 && p.y < kHeight;
    };
    // These two guard the setup: with the wall or the bar's middle in view, the test could pass
    // without trying what it is for.
    ASSERT_FALSE(inFrame(Project(*eye, {29, 0, -16}))) << "the wall's nearest corner is in view";
    ASSERT_FALSE(inFrame(Project(*eye, {-40, 1, -20}))) << "the bar's middle is in view";
    auto brightness = [&](glm::vec3 at) {
        const glm::ivec2 p = Project(*eye, at);
        // EXPECT, as the fatal ASSERT form cannot be used in a lambda that returns a value.
        EXPECT_TRUE(inFrame(p));
        return glm::length(Mean(img, p.x, p.y, 1));
    };
    EXPECT_LT(brightness({10, 0, -20}), 0.75f * brightness({10, 0, -28})) << "the wall's shadow";
    EXPECT_LT(brightness({-10.3f, 0, -12}), 0.75f * brightness({-10.3f, 0, -16}))
        << "the plank's shadow";
    // The bar's end faces away from the sun: red, if dark.
    const glm::ivec2 end = Project(*eye, {-18.5f, 1, -19.5f});
    ASSERT_TRUE(inFrame(end));
    const glm::vec3 bar = Mean(img, end.x, end.y, 1);
    // This face points along +Z, at right angles to the sun, so the ratios are checked without
    // Reddish's brightness floor.
    EXPECT_TRUE(bar.r > 2 * bar.g && bar.r > 2 * bar.b) << bar.r << " " << bar.g << " " << bar.b;
}

// Scrolling a texture by whole repeats gives the same picture; by half a repeat, another.
TEST_F(RenderTest, TextureOffsetScrollsTheTexture) {
    for (bool isStatic : {false, true}) {
        SCOPED_TRACE(isStatic ? "static" : "moving");
        MeshRenderer* wall = nullptr;
        rt_.scenes().Register(0, "scroll", [&](Scene& s) {
            wall = &Put(s, "belt", UnitBox(), {0, 0, -5}, {6, 4, 0.2f}, {1, 1, 1, 1}, isStatic);
            wall->material.texture = Texture::Stripes;
            wall->material.textureScale = {4, 1};
            Eye(s, {0, 0, 0}, {0, 0, -1});
        });
        rt_.scenes().OpenNow(0);
        auto changed = [](const Image& a, const Image& b) {
            int n = 0;
            for (int x = 40; x < kWidth - 40; ++x) {
                // Each comparison adds 0 or 1, counting the pixels on the middle row that changed
                // visibly. Forty columns at either side are left out.
                n += Difference(Colour(a, x, kHeight / 2), Colour(b, x, kHeight / 2)) > 0.1f;
            }
            return n;
        };
        const Image start = Shot();
        wall->material.textureOffset = {0.5f, 0};
        const Image half = Shot();
        // Offsets are set from the original position, not added up: this is one whole repeat from
        // `start`. Up to two pixels may differ, which leaves room for rounding at stripe edges.
        wall->material.textureOffset = {1.0f, 0};
        const Image whole = Shot();
        EXPECT_GT(changed(start, half), 20);
        EXPECT_LE(changed(start, whole), 2);
    }
}

TEST_F(RenderTest, EveryQualityLevelDrawsAtItsRenderScale) {
    Open([](Scene& s) {
        Put(s, "box", UnitBox(), {0, 0, -6}, {2, 2, 2}, kRed);
        Eye(s, {0, 0, 0}, {0, 0, -1});
    });
    ASSERT_GE(QualityPresets().size(), 6u);
    // The first and last levels are out of range on purpose. The expected size comes from the
    // preset the renderer reports, not from `level`, so they too must end on a usable preset.
    for (int level = -1; level <= static_cast<int>(QualityPresets().size()); ++level) {
        renderer().SetQualityLevel(level);
        const QualityPreset& q = renderer().quality();
        SCOPED_TRACE(q.name);
        const Image img = Shot();
        // Adding 0.5 before the cast rounds to the nearest pixel: 90.5 becomes 91. Only the
        // scene's internal size scales; Shot still expects a picture of the full window size.
        const glm::ivec2 expected(static_cast<int>(kWidth * q.renderScale + 0.5f),
                                  static_cast<int>(kHeight * q.renderScale + 0.5f));
        EXPECT_EQ(renderer().stats().sceneSize, expected);
        EXPECT_TRUE(Reddish(Mean(img, kWidth / 2, kHeight / 2)));
        EXPECT_TRUE(Bluish(Mean(img, kWidth / 2, 3)));
    }
}

// Dropping mipmap levels coarsens a texture seen close up: with one texel per lookup it
// changes between fewer neighbouring pixels.
TEST_F(RenderTest, MipmapLimitDropsTextureDetail) {
    Open([](Scene& s) {
        MeshRenderer& wall = Put(s, "grain", UnitBox(), {0, 0, -1.5f}, {6, 4, 0.2f}, {1, 1, 1, 1});
        wall.material.texture = Texture::Grain;
        Eye(s, {0, 0, 0}, {0, 0, -1});
    });
    // Counts neighbouring pixels on a row that differ at all, on every eighth row of the middle
    // half. Each dropped level halves the texture's resolution, so a texel spreads over more
    // pixels and fewer neighbours differ.
    auto detail = [&](int limit) {
        renderer().SetMipmapLimit(limit);
        const Image img = Shot();
        int changes = 0;
        for (int y = kHeight / 4; y < 3 * kHeight / 4; y += 8) {
            for (int x = 1; x < kWidth; ++x) {
                changes += Colour(img, x, y) != Colour(img, x - 1, y);
            }
        }
        return changes;
    };
    // Evaluated from left to right, which leaves the limit at 2 for the checks below.
    const int full = detail(0), half = detail(1), quarter = detail(2);
    EXPECT_GT(full, half * 1.2f);
    EXPECT_GT(half, quarter * 1.2f);
    EXPECT_EQ(renderer().mipmapLimit(), 2);
    // Out of range: the limit must still read 2 afterwards.
    renderer().SetMipmapLimit(7);
    EXPECT_EQ(renderer().mipmapLimit(), 2);
    // Exact equality works because nothing in the scene moves between the shots.
    EXPECT_EQ(detail(0), full) << "back to full detail";
}

TEST_F(RenderTest, ScreenshotsHoldTheFrame) {
    Open([](Scene& s) {
        Put(s, "box", UnitBox(), {1, 0, -6}, {2, 2, 2}, kRed);
        Eye(s, {0, 0, 0}, {0, 0, -1});
    });
    const Image now = Shot();

    int calls = 0;
    Image next;
    renderer().CaptureNextFrame([&](const Image& img) {
        ++calls;
        next = img;
    });
    // Two frames for one request: the callback must run once and then be dropped. The scene is
    // still, so its picture equals the earlier one byte for byte.
    rt_.Frame(1.0 / 30);
    rt_.Frame(1.0 / 30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(next.rgba, now.rgba);

    const auto path = std::filesystem::temp_directory_path() / "brindor-render-test" / "shot.png";
    // Clears a file left by an earlier run, which could otherwise pass for the new one.
    std::filesystem::remove(path);
    std::string error;
    ASSERT_TRUE(renderer().SaveScreenshot(path, &error)) << error;
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels gives the same RGBA layout as Image, and PNG is lossless, so the bytes
    // can be compared exactly, row order included.
    unsigned char* png = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    EXPECT_TRUE(std::equal(now.rgba.begin(), now.rgba.end(), png));
    stbi_image_free(png);
    std::filesystem::remove_all(path.parent_path());

    // Directories cannot be created under /proc, even by root, so this save fails whatever rights
    // the test runs with.
    EXPECT_FALSE(renderer().SaveScreenshot("/proc/no/such/dir/shot.png", &error));
    EXPECT_FALSE(error.empty());
}

// Static meshes merge into batches (drawn a piece of ground at a time) and moving copies of one
// mesh draw together, so the number of draw calls does not grow with the number of meshes.
TEST_F(RenderTest, DrawCallsDoNotGrowWithTheNumberOfMeshes) {
    // Opens a scene with `count` boxes, draws one frame and returns its draw calls. The stats stay
    // those of the last scene opened, which the check on objectsDrawn uses.
    auto drawCalls = [&](int count, bool isStatic) {
        rt_.scenes().Register(0, "many", [=](Scene& s) {
            // Stacked ten by ten by ten within one piece of ground.
            for (int i = 0; i < count; ++i) {
                // The digits of `i` give the place: 537 goes to column 7, layer 5, row 3, or
                // (10.8, 7.5, -5.7). A step of 1.4 leaves 0.4 between unit boxes.
                const glm::vec3 at(1.0f + (i % 10) * 1.4f, 0.5f + (i / 100) * 1.4f,
                                   -1.5f - (i / 10 % 10) * 1.4f);
                Put(s, "box", UnitBox(), at, {1, 1, 1}, kRed, isStatic);
            }
            Eye(s, {7, 20, 25}, {7, 5, -8});
        });
        rt_.scenes().OpenNow(0);
        Shot();
        return renderer().stats().drawCalls;
    };
    for (bool isStatic : {true, false}) {
        SCOPED_TRACE(isStatic ? "static" : "moving");
        const int few = drawCalls(10, isStatic);
        const int many = drawCalls(1000, isStatic);
        EXPECT_EQ(few, many);
        // Counts meshes, not batches, so it also shows that the equal draw calls did not come from
        // leaving boxes out.
        EXPECT_EQ(renderer().stats().objectsDrawn, 1000);
    }
}

TEST_F(RenderTest, SeeThroughMaterialsBlendWithWhatIsBehind) {
    Open([](Scene& s) {
        Put(s, "box", UnitBox(), {0, 0, -10}, {4, 4, 4}, kRed);
        // Half the pane's colour over half the box's gives about 0.5 in both red and blue before
        // lighting. If either hid the other, one of the two would be near 0.1, below the 0.25
        // asked for.
        Put(s, "pane", UnitBox(), {0, 0, -5}, {4, 4, 0.1f}, {0.1f, 0.2f, 0.9f, 0.5f});
        Eye(s, {0, 0, 0}, {0, 0, -1});
    });
    const glm::vec3 c = Mean(Shot(), kWidth / 2, kHeight / 2);
    EXPECT_GT(c.r, 0.25f);
    EXPECT_GT(c.b, 0.25f);
}

} // namespace
