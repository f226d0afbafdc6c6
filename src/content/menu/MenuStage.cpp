/*
 * Builds the backdrop of the main menu as one set of objects far from the origin. Yard, props and
 * turntable are children of the root and use its local coordinates, while the camera is placed in
 * world coordinates and so adds kStagePlace itself. The bus is a child of the turntable, whose
 * Spinner turns both. The returned struct carries pointers to the root, camera and turntable for
 * the caller to use.
 */
#include "content/menu/MenuStage.h"

#include "content/world/BusVisuals.h"
#include "content/world/MeshKit.h"
#include "content/world/Palette.h"
#include "content/world/RouteProps.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace brindor::content::menu {

namespace {

// Far from the showroom at the origin, so neither camera sees the other's set.
constexpr glm::vec3 kStagePlace{0, 0, 600};
// A full turn takes about 26 seconds (360 / 14).
constexpr float kTurnDegreesPerSecond = 14;

// Walks once round from (radius, 0) without repeating the first point; 48 corners lie 7.5 degrees
// apart.
std::vector<glm::vec2> Circle(float radius, int corners) {
    std::vector<glm::vec2> points;
    for (int k = 0; k < corners; ++k) {
        const float t = 6.2831853f * static_cast<float>(k) / static_cast<float>(corners);
        points.push_back({radius * std::cos(t), radius * std::sin(t)});
    }
    return points;
}

} // namespace

MenuStage BuildMenuStage(engine::Scene& s, int busModel) {
    using world::Rgb;
    MenuStage stage;
    engine::GameObject& root = s.CreateObject("MenuStage");
    root.setPosition(kStagePlace);
    stage.root = &root;

    // The yard: a wide apron, a ring of light round the turntable, lamp posts and a low wall
    // of crates behind.
    world::MeshKit ground, props;
    ground.Polygon(Circle(90, 48), 0, Rgb(70, 74, 86), 6);
    // Lies 0.03 above the apron so the two surfaces don't flicker through each other. The
    // turntable's radius of 7.8 leaves a rim 0.8 wide showing.
    ground.Polygon(Circle(8.6f, 48), 0.03f, Rgb(250, 190, 60), 2);
    for (int i = 0; i < 10; ++i) {
        // The angle runs from 27 to about 140 degrees, which puts the posts on an arc behind the
        // turntable as the camera sees it.
        const float a = 3.1415926f * (0.15f + 0.07f * static_cast<float>(i));
        const glm::vec3 at{-26 * std::cos(a) - 4, 0, -26 * std::sin(a) + 2};
        props.Cylinder(at + glm::vec3(0, 3, 0), 0.15f, 6, world::palette::kDarkSteel, 8);
        props.Box(at + glm::vec3(0, 6.1f, 0), {1.2f, 0.25f, 0.5f}, world::palette::kLamp);
    }
    for (int i = 0; i < 7; ++i) {
        const float x = -21.0f + 7.0f * static_cast<float>(i);
        const glm::vec4 tint = i % 2 ? Rgb(40, 96, 170) : Rgb(196, 60, 52);
        // Centres sit at half the height, so this crate stands on the ground and the one above
        // starts at its top, 2.6. Steps of 7 leave gaps of 0.8.
        props.Box({x, 1.3f, -24}, {6.2f, 2.6f, 2.4f}, tint);
        props.Box({x + 1.5f, 3.9f, -24}, {3.0f, 2.6f, 2.4f}, Rgb(210, 160, 50));
    }
    world::Look look;
    look.texture = engine::Texture::Grain;
    look.castShadows = false;
    world::PlaceStatic(s, &root, "Yard", ground, look);
    world::Look lit;
    world::PlaceStatic(s, &root, "YardProps", props, lit);

    engine::GameObject& table = s.CreateObject("Turntable", &root);
    world::MeshKit disc;
    disc.Cylinder(glm::vec3(0, 0.06f, 0), 7.8f, 0.12f, Rgb(150, 156, 168), 40);
    disc.Cylinder(glm::vec3(0, 0.13f, 0), 7.2f, 0.02f, Rgb(110, 116, 128), 40);
    world::AttachMesh(table, engine::MakeMesh(std::move(disc.data), "turntable"));
    table.AddComponent<world::Spinner>().degreesPerSecond = kTurnDegreesPerSecond;
    engine::GameObject& bus =
        world::BuildBusModel(s, std::clamp(busModel, 0, world::kBusModelCount - 1), false, &table);
    bus.setName("MenuBus");
    // The top of the upper disc: 0.13 plus half its thickness of 0.02.
    bus.setLocalPosition({0, 0.14f, 0});
    stage.turntable = &table;

    // From the front left and a little above, the bus right of the middle, clear of the
    // buttons on the left.
    engine::GameObject& cam = s.CreateObject("MenuCamera");
    cam.setPosition(kStagePlace + glm::vec3(-10, 4.6f, 21));
    cam.LookAt(kStagePlace + glm::vec3(-5.2f, 1.2f, 0));
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 50;
    // The camera looks back towards the origin, so this limit must stay well under 600 to keep the
    // showroom out, yet reach the apron's far edge about 111 away.
    camera.farClip = 250;
    stage.camera = &cam;
    return stage;
}

} // namespace brindor::content::menu
