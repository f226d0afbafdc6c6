/*
 * Builds a street scene for trying out the renderer: ground and road, two rows of buildings, loose
 * props, a circling bus and a camera. Objects with a mesh go through one helper, whose last
 * argument decides whether the renderer may merge them into static batches; whatever moves or is
 * see-through passes false. Heights assume the ground at y = 0, so a box's centre sits at half its
 * height.
 */
#include "platform/render/demo/DemoScene.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

#include <cmath>

namespace engine {

namespace {

// Drives the demo bus slowly round a circle so the moving path shows in the picture.
struct Circler final : Component {
    float radius = 12;
    float speed = 0.2f; // radians per second
    float angle = 0;
    void OnFrame() override;
};

GameObject& Place(Scene& s, const char* name, const MeshPtr& mesh, glm::vec3 position,
                  glm::vec3 scale, Material material, bool isStatic) {
    GameObject& o = s.CreateObject(name);
    o.setLocalPosition(position);
    o.setLocalScale(scale);
    o.AddComponent<MeshRenderer>(mesh, material, isStatic);
    return o;
}

// Alpha is fixed at 1 here, so a see-through material has to be written out by hand, as the glass
// pane does.
Material Colour(float r, float g, float b, Texture t = Texture::None, glm::vec2 scale = {1, 1}) {
    Material m;
    m.color = {r, g, b, 1};
    m.texture = t;
    m.textureScale = scale;
    return m;
}

} // namespace

void Circler::OnFrame() {
    // A fixed step per call, whatever the frame's real length: 0.2 * 0.033 = 0.0066 radians, so a
    // full circle takes about 950 frames.
    angle += speed * 0.033f;
    GameObject& o = gameObject();
    o.setLocalPosition(
        {radius * std::sin(angle), o.localPosition().y, radius * std::cos(angle) - 20});
    // The angle points from the circle's centre to the bus; taking off 90 degrees lays its long z
    // side along the circle instead of across it.
    o.setLocalRotation(Heading(glm::degrees(angle) - 90));
}

void BuildRenderDemo(Scene& s) {
    if (Renderer::HasCurrent()) {
        Renderer::Current().SetSky("Day");
    }
    Place(s, "Ground", UnitPlane(), {0, 0, -100}, {600, 1, 600},
          Colour(0.42f, 0.55f, 0.32f, Texture::Grain, {60, 60}), true)
        .GetComponent<MeshRenderer>()
        ->castShadows = false;
    // The box's top ends up at y = 0.02, just above the ground plane, so the two surfaces don't
    // fight for the same depth.
    Place(s, "Road", UnitBox(), {0, 0.01f, -100}, {8, 0.02f, 600},
          Colour(0.45f, 0.45f, 0.47f, Texture::Stripes, {1, 60}), true);

    // Rows of buildings along the road, fading into the fog.
    const glm::vec3 tints[] = {
        {0.8f, 0.75f, 0.65f}, {0.6f, 0.65f, 0.75f}, {0.75f, 0.55f, 0.45f}, {0.85f, 0.85f, 0.8f}};
    for (int i = 0; i < 24; ++i) {
        const float z = 5.0f - i * 22.0f;
        // Heights cycle through 6, 14, 22, 10 and 18 metres.
        const float h = 6.0f + static_cast<float>((i * 7) % 5) * 4.0f;
        for (int side = -1; side <= 1; side += 2) {
            // The right side is one tint ahead, so facing buildings always differ: at i = 3 the
            // left takes tint 3 and the right tint 0.
            const glm::vec3 t = tints[(i + (side > 0 ? 1 : 0)) % 4];
            Place(s, "Building", UnitBox(), {side * 18.0f, h * 0.5f, z}, {12, h, 14},
                  Colour(t.r, t.g, t.b), true);
        }
    }

    // Primary-coloured props near the camera.
    Place(s, "RedBox", UnitBox(), {-4.5f, 1, -6}, {2, 2, 2}, Colour(0.85f, 0.12f, 0.1f), false);
    Place(s, "BlueBox", UnitBox(), {5, 0.75f, -9}, {1.5f, 1.5f, 1.5f}, Colour(0.15f, 0.3f, 0.9f),
          false);
    Place(s, "YellowDrum", UnitCylinder(), {-7, 1, -14}, {1.4f, 2, 1.4f}, Colour(0.95f, 0.8f, 0.1f),
          false);
    Place(s, "Post", UnitCylinder(), {7.5f, 2.5f, -3}, {0.4f, 5, 0.4f}, Colour(0.9f, 0.9f, 0.9f),
          true);
    GameObject& ramp = Place(s, "Ramp", UnitWedge(), {9, 1, -20}, {6, 2, 8},
                             Colour(0.55f, 0.55f, 0.6f, Texture::Checker, {2, 2}), true);
    // Turn a static object before the first frame is drawn, as here; its batch is not rebuilt
    // merely because it moved.
    ramp.setLocalRotation(Heading(30));
    Place(s, "Ball", UnitSphere(), {0, 3, -30}, {3, 3, 3}, Colour(0.2f, 0.75f, 0.35f), false);
    Place(s, "Glass", UnitBox(), {2.5f, 1.5f, -4}, {0.2f, 3, 3}, {{0.6f, 0.85f, 1.0f, 0.4f}},
          false);

    GameObject& bus = Place(s, "Bus", UnitBox(), {0, 1.6f, -20}, {2.5f, 3.2f, 11},
                            Colour(0.95f, 0.55f, 0.1f), false);
    bus.AddComponent<Circler>();

    GameObject& eye = s.CreateObject("Main Camera");
    eye.setLocalPosition({0, 6, 14});
    eye.LookAt({0, 2, -12});
    Camera& cam = eye.AddComponent<Camera>();
    // The last buildings, at z = -501, lie beyond this range from the camera at z = 14.
    cam.farClip = 400;
}

} // namespace engine
