/*
 * Builds two indoor sets around the bus models: a workshop with one wreck per model, and a
 * showroom with all the buses in a row. Each builder collects static shapes into mesh kits, turns
 * them into scene objects, adds the buses and a camera, and returns pointers to what the game
 * switches or moves. The workshop and its camera start switched off, while the showroom is left
 * on. Objects stay owned by the scene, so the returned pointers are valid only while it keeps
 * them.
 */
#include "content/world/Garages.h"

#include "content/world/BusEffects.h"
#include "content/world/BusVisuals.h"
#include "content/world/MeshKit.h"
#include "content/world/Palette.h"
#include "content/world/RouteProps.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/FrameClock.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace brindor::world {

namespace {

// The workshop stands far outside the world, where nothing else is drawn near it.
constexpr glm::vec3 kWorkshop{6000, 0, 6000};

// The room is centred on the origin with its floor at ground level, and `size` is the clear space
// inside. The floor goes into a kit of its own because StaticPart gives a whole kit one texture.
void Room(MeshKit& kit, MeshKit& floor, glm::vec3 size, glm::vec4 wall, glm::vec4 ground) {
    const float hx = 0.5f * size.x, hz = 0.5f * size.z, h = size.y;
    floor.Quad({-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}, 0.01f, ground, 2);
    // The walls are 0.4 thick and centred 0.2 beyond the half size, so their inner faces lie
    // exactly on it.
    kit.Box({0, 0.5f * h, -hz - 0.2f}, {size.x, h, 0.4f}, wall);
    kit.Box({0, 0.5f * h, hz + 0.2f}, {size.x, h, 0.4f}, wall);
    kit.Box({-hx - 0.2f, 0.5f * h, 0}, {0.4f, h, size.z}, wall);
    kit.Box({hx + 0.2f, 0.5f * h, 0}, {0.4f, h, size.z}, wall);
    // The extra 0.8 carries the roof over the tops of the walls on all sides.
    kit.Box({0, h + 0.2f, 0}, {size.x + 0.8f, 0.4f, size.z + 0.8f}, wall * 0.8f);
    // Beams start 4 m in and repeat every 6 m: a room 30 wide has them at -11, -5, 1, 7 and 13.
    for (float x = -hx + 4; x < hx; x += 6) {
        kit.Box({x, h - 0.4f, 0}, {0.3f, 0.6f, size.z}, palette::kDarkSteel);
        kit.Box({x, h - 0.9f, 0}, {1.4f, 0.12f, 0.5f * size.z}, palette::kLamp);
    }
    // A dado band of darker paint round the walls.
    kit.Box({0, 0.6f, -hz + 0.01f}, {size.x, 1.2f, 0.04f}, wall * 0.6f);
    kit.Box({0, 0.6f, hz - 0.01f}, {size.x, 1.2f, 0.04f}, wall * 0.6f);
}

// Rooms are lit by the sun through their roofs: the shell casts no shadow.
engine::GameObject& StaticPart(engine::Scene& s, engine::GameObject* parent, const char* name,
                               MeshKit& kit, engine::Texture texture = engine::Texture::None,
                               bool castShadows = false) {
    Look look;
    look.texture = texture;
    look.castShadows = castShadows;
    return PlaceStatic(s, parent, name, kit, look).gameObject();
}

} // namespace

void Scroll_Mapping::OnFrame() {
    // Scaling by the frame time keeps the scroll speed the same at any frame rate.
    Offset += engine::FrameClock::Current().deltaTime() * ScrollSpeed;
    if (auto* r = gameObject().GetComponent<engine::MeshRenderer>()) {
        r->material.textureOffset = {0.01f, -Offset};
    }
}

// To show a wreck the caller switches on the set, one of the damaged buses and the camera. The
// camera is not a child of the set and has to be switched by itself.
RepairGarage BuildRepairGarage(engine::Scene& s) {
    RepairGarage g;
    engine::GameObject& set = s.CreateObject("BusGarage");
    set.setPosition(kWorkshop);
    g.set = &set;
    MeshKit room, floor;
    Room(room, floor, {30, 9, 24}, Rgb(214, 210, 198), Rgb(190, 194, 198));
    // The lift the bus stands on, tool benches, tyre stacks, an oil drum or two.
    room.Box({0, 0.15f, 0}, {4, 0.3f, 14}, Rgb(230, 180, 40));
    for (float x : {-2.6f, 2.6f}) {
        for (float z : {-5.0f, 5.0f}) {
            room.Box({x, 1.3f, z}, {0.35f, 2.6f, 0.35f}, Rgb(200, 60, 40));
        }
    }
    for (float z : {-8.0f, -4.0f, 0.0f, 4.0f}) {
        room.Box({-13.5f, 0.9f, z}, {1.6f, 0.1f, 3.2f}, Rgb(150, 100, 60));
        room.Box({-13.5f, 0.45f, z}, {1.5f, 0.9f, 3.0f}, Rgb(40, 90, 150));
        room.Box({-14.6f, 2.2f, z}, {0.1f, 1.6f, 3.2f}, Rgb(60, 60, 64)); // tool board
    }
    // The remainder picks the level and the whole division the stack: i = 4 is the second tyre of
    // the second stack, at y 0.64 and z -7.8.
    for (int i = 0; i < 6; ++i) {
        room.Cylinder({12.5f, 0.22f + 0.42f * static_cast<float>(i % 3), -9.0f + 1.2f * (i / 3)},
                      0.5f, 0.38f, Rgb(26, 26, 28), 14);
    }
    room.Cylinder({12, 0.45f, 8}, 0.3f, 0.9f, palette::kRed, 10);
    room.Cylinder({12.8f, 0.45f, 8.5f}, 0.3f, 0.9f, palette::kSignBlue, 10);
    room.Box({0, 6.5f, -11.9f}, {10, 1.4f, 0.1f}, Rgb(40, 120, 200)); // the workshop's sign
    room.Box({0, 6.5f, -11.95f}, {8, 0.4f, 0.05f}, palette::kWhite);
    StaticPart(s, &set, "Workshop", room, engine::Texture::Grain);
    StaticPart(s, &set, "Workshop floor", floor, engine::Texture::Checker);
    // A warning beacon turning over the lift, and two mechanics waiting.
    engine::GameObject& beacon = s.CreateObject("Beacon", &set);
    beacon.setLocalPosition({0, 8.2f, -6});
    MeshKit lamp;
    // The lamp sits off the axis so that the turning can be seen; the round post alone would look
    // still.
    lamp.Box({0.3f, 0, 0}, {0.5f, 0.3f, 0.3f}, Rgb(255, 140, 20));
    lamp.Cylinder(glm::mat4(1), 0.2f, 0.4f, palette::kDarkSteel, 8);
    AttachMesh(beacon, engine::MakeMesh(std::move(lamp.data), "beacon"));
    beacon.AddComponent<Spinner>().degreesPerSecond = 240;
    // Spawn is given world positions, hence the added workshop origin, whereas the buses below use
    // positions local to the set.
    s.Spawn(PassengerPrefab(5), kWorkshop + glm::vec3(-5, 0, 3), engine::Heading(60), &set);
    s.Spawn(PassengerPrefab(7), kWorkshop + glm::vec3(5, 0, -4), engine::Heading(-120), &set);
    for (int i = 0; i < kBusModelCount; ++i) {
        engine::GameObject& bus = BuildBusModel(s, i, true, &set);
        bus.setName("DamagedBus" + std::to_string(i));
        bus.setLocalPosition({0, 0.3f, 0});
        bus.setLocalRotation(engine::Heading(0));
        // All the wrecks stand on the same spot, so no more than one should be switched on at a
        // time.
        bus.SetActive(false);
        g.damagedBus[static_cast<std::size_t>(i)] = &bus;
    }
    set.SetActive(false);

    engine::GameObject& cam = s.CreateObject("BusGarageCamera");
    // The eye has to stay inside the shell, which reaches 15 and 12 from the middle. At z -11 it
    // is 1 m from the wall.
    cam.setPosition(kWorkshop + glm::vec3(-9, 4.2f, -11));
    cam.LookAt(kWorkshop + glm::vec3(0, 1.6f, 0));
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.depth = 10;
    camera.farClip = 120;
    cam.SetActive(false);
    g.camera = &cam;
    return g;
}

// The buses and the camera are roots of their own, so switching off the set leaves both in place.
// The set stays at the origin, which lets world and local positions agree in the code below.
MenuGarage BuildMenuGarage(engine::Scene& s) {
    MenuGarage g;
    engine::GameObject& set = s.CreateObject("BusGarage");
    g.set = &set;
    const float spacing = 11;
    // Centres the row on x = 0: with a spacing of 11 the first bus is at -27.5 and the last at
    // 27.5.
    auto slot = [&](int i) {
        return spacing * (static_cast<float>(i) - 0.5f * (kBusModelCount - 1));
    };
    const float rowLength = spacing * (kBusModelCount - 1);
    // The hall runs back from the row (its back wall 28 m behind it) and deep in front, so the
    // wide views have room.
    MeshKit room, floor, shell, ground;
    // Room builds round the origin, so the hall goes into temporary kits and is shifted 8 m as it
    // is appended. It then spans z -32 to 48, and shapes added afterwards are given in final
    // positions.
    Room(shell, ground, {rowLength + 40, 12, 80}, Rgb(120, 128, 146), Rgb(150, 154, 164));
    room.Append(shell, glm::translate(glm::mat4(1), {0, 0, 8}));
    floor.Append(ground, glm::translate(glm::mat4(1), {0, 0, 8}));
    // Rims of light where each bus stands, pillars and banners along the back wall.
    for (int i = 0; i < kBusModelCount; ++i) {
        const float x = slot(i);
        std::vector<glm::vec2> rim;
        for (int k = 0; k < 32; ++k) {
            const float t = 6.2831853f * static_cast<float>(k) / 32.0f;
            rim.push_back({x + 7.0f * std::cos(t), -4 + 7.0f * std::sin(t)});
        }
        // The height places the disc just above the floor's 0.01. The belt at 0.04 and the buses
        // at 0.06 follow, and keeping these levels apart stops the surfaces from flickering
        // through each other.
        floor.Polygon(rim, 0.02f, Rgb(170, 210, 240), 2);
        room.Box({x, 11.2f, -4}, {6, 0.2f, 14}, palette::kLamp);
        room.Box({x - 0.5f * spacing, 6, -31.5f}, {0.8f, 12, 0.8f}, Rgb(90, 94, 104));
        room.Box({x, 8, -31.7f}, {spacing - 2, 3, 0.1f},
                 i % 2 ? Rgb(30, 80, 150) : Rgb(200, 40, 50));
    }
    StaticPart(s, &set, "Showroom", room, engine::Texture::Grain);
    StaticPart(s, &set, "Showroom floor", floor, engine::Texture::Grain);

    // A moving belt the buses stand on, its stripes scrolling along the row.
    engine::GameObject& belt = s.CreateObject("ScrollingFloor", &set);
    belt.setLocalPosition({0, 0.04f, -4});
    // The quarter turn lays the belt's local Z along the row, so the Z scale is its length, 91 m
    // in a hall 95 m wide, and the X scale its width.
    belt.setLocalRotation(engine::Heading(90));
    belt.setLocalScale({5, 1, rowLength + 36});
    MeshKit strip;
    strip.Quad({-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, 0, glm::vec4(1), 1);
    Look stripes;
    stripes.texture = engine::Texture::Stripes;
    stripes.textureScale = {1, 14};
    stripes.tint = Rgb(90, 170, 230);
    stripes.castShadows = false;
    AttachMesh(belt, engine::MakeMesh(std::move(strip.data), "belt"), stripes);
    belt.AddComponent<Scroll_Mapping>();
    g.floor = &belt;

    engine::GameObject& buses = s.CreateObject("Buses");
    g.buses = &buses;
    for (int i = 0; i < kBusModelCount; ++i) {
        engine::GameObject& bus = BuildBusModel(s, i, false, &buses);
        bus.setName("Bus" + std::to_string(i));
        bus.setLocalPosition({slot(i), 0.06f, -4});
        bus.setLocalRotation(engine::Heading(205));
        g.bus[static_cast<std::size_t>(i)] = &bus;
    }

    // Camera places: in front of each bus, then the whole row, then from high up.
    const glm::vec3 look = glm::normalize(glm::vec3(-0.25f, -0.22f, -1));
    engine::GameObject& markers = s.CreateObject("EndMarkers", &set);
    // The 8 here and the 6 below are one place per bus plus two wide views. They must change along
    // with kBusModelCount.
    for (int i = 0; i < 8; ++i) {
        engine::GameObject& m = s.CreateObject("EndMarker" + std::to_string(i), &markers);
        glm::vec3 at;
        glm::vec3 dir = look;
        if (i < kBusModelCount) {
            // The sideways offset makes up for the slanted view: over the 16 m to the row the line
            // of sight moves 4 to the left and 3.5 down, and so meets the bus near its middle,
            // about 0.5 above the ground.
            at = {slot(i) + 3.5f, 4.0f, 12.0f};
        } else if (i == 6) {
            at = {0, 6.5f, 40.0f};
            dir = glm::normalize(glm::vec3(0, -0.2f, -1));
        } else {
            at = {0, 11.5f, 36.0f};
            dir = glm::normalize(glm::vec3(0, -0.3f, -1));
        }
        m.setPosition(at);
        m.LookAt(at + dir);
        g.endMarker[static_cast<std::size_t>(i)] = &m;
    }
    engine::GameObject& cam = s.CreateObject("GarageCamera");
    // Starts at the first marker, facing bus 0, so the markers must be made before the camera.
    cam.setPosition(g.endMarker[0]->position());
    cam.setRotation(g.endMarker[0]->rotation());
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.farClip = 200;
    camera.fieldOfView = 55;
    g.camera = &cam;
    return g;
}

} // namespace brindor::world
