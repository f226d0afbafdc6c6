// Pictures of the world for a person to look at: a bus's chase view at the depot, in the
// city, on the highway, at the airport, in the port and at the hotel, then the repair garage,
// the menu's showroom and the route props.
//   brindor_world_shots [out-folder] [--quality N] [--size WxH]
// Needs a display, or SDL_VIDEODRIVER=offscreen.
#include "content/world/BusVisuals.h"
#include "content/world/FreeDrive.h"
#include "content/world/Garages.h"
#include "content/world/RouteProps.h"
#include "content/world/World.h"
#include "platform/animation/Animator.h"
#include "platform/cameras/ChaseCamera.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// One picture taken from a bus spawn point; `name` becomes the file name, so two places must not
// share it.
struct Place {
    const char* name;
    // The number in the marker's object name: 6 looks up "BusSpawnPoint[6]" under
    // "BusSpawnPoints".
    int spawnPoint;
    float back; // metres to move the bus back along its lane, to frame the view
};

// Spawn points chosen for what lies ahead of them.
constexpr Place kPlaces[] = {
    {"depot", 0, 0},    {"city", 6, 0}, {"highway", 17, 0},
    {"airport", 34, 0}, {"port", 3, 0}, {"hotel", 25, 0},
};

// Views out over the edge of the world: a bus on the grass near it, facing out.
struct EdgeView {
    const char* name;
    glm::vec3 at;
    // Degrees about +Y, with 0 facing -Z and -90 facing +X. A heading h faces (-sin h, -cos h) in
    // x and z, so 150 gives about (-0.5, 0.87), out over the south-west corner.
    float heading;
};
constexpr EdgeView kEdgeViews[] = {
    {"edge-east", {1420, 0.4f, 150}, -90},
    {"edge-north", {300, 0.4f, -1420}, 0},
    {"edge-south-west", {-1250, 0.4f, 1420}, 150},
};

// A failed save is reported on stderr and returned as false rather than ending the run, so the
// remaining views are still taken.
bool Save(engine::Renderer& r, const std::filesystem::path& file) {
    std::string error;
    if (!r.SaveScreenshot(file, &error)) {
        std::fprintf(stderr, "%s: %s\n", file.string().c_str(), error.c_str());
        return false;
    }
    std::printf("%s  (%d draw calls, %d objects in view, %d triangles)\n", file.string().c_str(),
                r.stats().drawCalls, r.stats().objectsDrawn, r.stats().triangles);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = "/tmp/brindor-world";
    int quality = 3;
    engine::WindowOptions options;
    options.title = "Brindor world";
    options.width = 1280;
    options.height = 720;
    // A flag takes the argument after it, and `++i` steps over that value so it isn't read as the
    // folder. Of several folder arguments the last one wins.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quality" && i + 1 < argc) {
            quality = std::atoi(argv[++i]);
        } else if (a == "--size" && i + 1 < argc) {
            // Writes straight into the options, so "1920x1080" sets both sides, while "1920" alone
            // changes the width and leaves the height at 720.
            std::sscanf(argv[++i], "%dx%d", &options.width, &options.height);
        } else {
            out = a;
        }
    }
    // Makes missing parent folders too and accepts one that already exists, so the tool can be run
    // again on the same folder.
    std::filesystem::create_directories(out);
    engine::WindowResult opened = engine::OpenWindow(options);
    if (!opened.window) {
        std::fprintf(stderr, "%s\n", opened.error.c_str());
        return 1;
    }
    // Declared before the physics and the renderer, which are built on it, so that both are
    // destroyed before it. `opened` comes earlier still and outlives all three.
    engine::Runtime runtime;
    engine::PhysicsWorld physics(runtime);
    runtime.AddService(physics);
    engine::Renderer renderer(runtime, *opened.window);
    renderer.SetQualityLevel(quality);
    runtime.AddService(renderer);

    // Filled by the scene's builder through a reference capture, so its pointers are usable only
    // after `OpenNow(0)` below. `repair` and `menu` depend on `OpenNow(1)` in the same way.
    brindor::world::FreeDrive drive;
    runtime.scenes().Register(
        0, "World", [&](engine::Scene& s) { drive = brindor::world::BuildFreeDrive(s, 0); });
    brindor::world::RepairGarage repair;
    brindor::world::MenuGarage menu;
    // Both garages share one scene, each with its own camera, so the code taking the pictures must
    // switch one camera off when it uses the other.
    runtime.scenes().Register(1, "Garages", [&](engine::Scene& s) {
        repair = brindor::world::BuildRepairGarage(s);
        menu = brindor::world::BuildMenuGarage(s);
    });
    runtime.scenes().Register(2, "Props", [&](engine::Scene& s) {
        using namespace brindor::world;
        renderer.SetSky("Day");
        engine::GameObject& ground = s.CreateObject("Ground");
        ground.setLocalScale({200, 1, 200});
        engine::Material m;
        m.color = {0.45f, 0.47f, 0.5f, 1};
        m.texture = engine::Texture::Grain;
        m.textureScale = {40, 40};
        ground.AddComponent<engine::MeshRenderer>(engine::UnitPlane(), m, true).castShadows = false;
        s.Spawn(CheckpointRingPrefab(), {-14, 0, -18}, engine::Heading(20));
        s.Spawn(ParkingBayPrefab(), {-4, 0, -14}, engine::Heading(0));
        s.Spawn(StopShelterPrefab(), {6, 0, -16}, engine::Heading(-15));
        // Four passengers in a row at x = 3.0, 4.2, 5.4 and 6.6, each turned 20 degrees further
        // than the last. Even ones idle and odd ones walk, with a different second argument to
        // `Play` for each (0 to 0.75), so one picture shows several poses.
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& p = s.Spawn(PassengerPrefab(i), {3.0f + 1.2f * i, 0, -11.0f},
                                            engine::Heading(180 + 20.0f * i));
            p.GetComponent<engine::Animator>()->Play(i % 2 ? PropParts::kWalk : PropParts::kIdle,
                                                     0.25f * i);
        }
        s.Spawn(ForkliftPrefab(), {13, 0, -10}, engine::Heading(-60));
        s.Spawn(BarrierPrefab(), {-12, 0, -6}, engine::Heading(0));
        engine::GameObject& eye = s.CreateObject("Eye");
        eye.setPosition({0, 7, 6});
        // Must follow `setPosition`, since the direction is worked out from where the eye stands.
        // From 7 up and 18 back, the aim drops 5.5, a downward tilt of about 17 degrees.
        eye.LookAt({0, 1.5f, -12});
        eye.AddComponent<engine::Camera>().farClip = 300;
    });

    runtime.scenes().OpenNow(0);
    engine::GameObject* markers = runtime.scene().Find("BusSpawnPoints");
    auto* body = drive.bus->GetComponent<engine::Rigidbody>();
    auto* chase = drive.camera->GetComponent<engine::ChaseCamera>();
    bool ok = true;
    for (const Place& place : kPlaces) {
        engine::GameObject* marker =
            markers->FindChild("BusSpawnPoint[" + std::to_string(place.spawnPoint) + "]");
        // Placed 5 cm above the marker, to settle onto the ground during the frames run below.
        drive.bus->setPosition(marker->position() + glm::vec3(0, 0.05f, 0));
        drive.bus->setRotation(marker->rotation());
        // Moving the bus doesn't stop it: without these resets it would carry the speed and spin
        // gathered at the last place into this view.
        body->setVelocity({0, 0, 0});
        body->setAngularVelocity({0, 0, 0});
        // Comes after the move, so the camera takes up its place behind the bus at once instead of
        // chasing it across the map.
        chase->Snap();
        // 40 frames of 1/30 s give about 1.3 s of world time for the bus and camera to settle
        // before the picture. The fixed step keeps that time the same however slowly the frames
        // are drawn.
        for (int f = 0; f < 40; ++f) {
            opened.window->PumpEvents();
            runtime.Frame(1.0 / 30);
        }
        // `Save` stands left of `&&` so that it runs even after an earlier failure; the other way
        // round, one failed picture would skip all the later ones.
        ok = Save(renderer, out / (std::string(place.name) + ".png")) && ok;
    }
    for (const EdgeView& view : kEdgeViews) {
        // These positions carry their own height, so no lift is added as there is for the markers.
        // The rest repeats the steps above: stop the bus, snap the camera, let both settle.
        drive.bus->setPosition(view.at);
        drive.bus->setRotation(engine::Heading(view.heading));
        body->setVelocity({0, 0, 0});
        body->setAngularVelocity({0, 0, 0});
        chase->Snap();
        for (int f = 0; f < 40; ++f) {
            opened.window->PumpEvents();
            runtime.Frame(1.0 / 30);
        }
        ok = Save(renderer, out / (std::string(view.name) + ".png")) && ok;
    }

    // The bus, its body, the chase camera and the markers belong to the first scene and are not
    // used from here on.
    runtime.scenes().OpenNow(1);
    // The workshop as a repair shows it: its camera over the chase views, one wreck on the lift.
    repair.set->SetActive(true);
    repair.camera->SetActive(true);
    repair.damagedBus[2]->SetActive(true);
    menu.camera->SetActive(false);
    // No bus has to come to rest here, so three frames do instead of forty.
    for (int f = 0; f < 3; ++f) {
        runtime.Frame(1.0 / 30);
    }
    ok = Save(renderer, out / "repair-garage.png") && ok;
    repair.camera->SetActive(false);
    menu.camera->SetActive(true);
    // The one menu camera is moved to three of the end markers in turn, giving menu-garage-0,
    // menu-garage-3 and menu-garage-6. Frames are run after each move so that the picture is drawn
    // from the new place.
    for (int i : {0, 3, 6}) {
        menu.camera->setPosition(menu.endMarker[static_cast<std::size_t>(i)]->position());
        menu.camera->setRotation(menu.endMarker[static_cast<std::size_t>(i)]->rotation());
        for (int f = 0; f < 3; ++f) {
            runtime.Frame(1.0 / 30);
        }
        ok = Save(renderer, out / ("menu-garage-" + std::to_string(i) + ".png")) && ok;
    }

    runtime.scenes().OpenNow(2);
    for (int f = 0; f < 10; ++f) {
        runtime.Frame(1.0 / 30);
    }
    ok = Save(renderer, out / "route-props.png") && ok;
    // Zero only when all 14 pictures were saved: six places, three edges, the repair garage, three
    // menu views and the props. A script can rely on the exit code without reading the output.
    return ok ? 0 : 1;
}
