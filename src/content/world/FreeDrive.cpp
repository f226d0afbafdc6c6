/*
 * Sets up a drivable scene and a driver that can follow a lane in it. The builder makes the world
 * first, because the bus takes its place and heading from a spawn marker and the minimap needs
 * both. LaneDriver hands its controls to the vehicle once at the start, then rewrites them every
 * physics step from the bus's position and speed.
 */
#include "content/world/FreeDrive.h"

#include "content/world/BusVisuals.h"
#include "content/world/GarageBuses.h"
#include "content/world/World.h"
#include "platform/cameras/BusCameras.h"
#include "platform/minimap/Minimap.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/traffic/LanePath.h"
#include "platform/traffic/TrafficFocus.h"
#include "platform/vehicle/BusBuilder.h"
#include "platform/vehicle/BusVehicle.h"

#include <cmath>

namespace brindor::world {

FreeDrive BuildFreeDrive(engine::Scene& scene, int model) {
    const WorldData& data = GameWorldData();
    // Without a current renderer the scene is still built, just with no sky set.
    if (engine::Renderer::HasCurrent()) {
        engine::Renderer::Current().SetSky(data.sky);
    }
    const BuiltWorld world = BuildWorld(scene, data);
    FreeDrive out;
    // There must be at least one spawn marker, as front() on an empty list is undefined.
    const engine::GameObject& start = *world.spawnMarkers.front();
    out.bus = &engine::BuildBus(scene, world::BusProfileFor(model), start.position(),
                                start.eulerAngles().y, "Bus");
    AddBusVisual(*out.bus, model);
    out.bus->AddComponent<engine::TrafficFocus>(); // far traffic leaves the physics solve
    auto& marker = out.bus->AddComponent<engine::MinimapMarker>();
    marker.icon = "bus";
    marker.colour = {1, 1, 1, 1};
    const engine::BusCameraRig rig = engine::BuildBusCameras(scene, out.bus);
    for (engine::GameObject* view : rig.views()) {
        if (auto* cam = view ? view->GetComponent<engine::Camera>() : nullptr) {
            cam->farClip = 700;
        }
    }
    out.camera = rig.main;
    auto& map = scene.CreateObject("Minimap").AddComponent<engine::Minimap>();
    map.setTarget(out.bus);
    AddWorldToMinimap(map, world);
    return out;
}

void BuildFreeDrive(engine::Scene& scene) {
    BuildFreeDrive(scene, 0);
}

void LaneDriver::OnStart() {
    if (auto* v = gameObject().GetComponent<engine::BusVehicle>()) {
        // The vehicle keeps a pointer to this member, so later writes reach it without another
        // call, and this component must outlive that use.
        v->controls = &controls;
    }
    if (lane) {
        along_ = lane->Project(gameObject().position());
    }
}

void LaneDriver::OnPhysicsStep() {
    auto* v = gameObject().GetComponent<engine::BusVehicle>();
    if (!lane || !v) {
        return;
    }
    const glm::vec3 p = gameObject().position();
    // The last distance along the lane goes in with the position, so each step's result feeds the
    // next.
    along_ = lane->Project(p, along_, 20, 60);
    const glm::vec3 target = lane->PointAt(along_ + lookAhead);
    // Steer towards the point ahead: the angle between the bus's heading and the point.
    const glm::vec3 local = gameObject().InverseTransformPoint(target);
    // The bus faces -Z, so a point dead ahead gives 0 and one to its right a positive angle.
    // Steering reaches full lock at 1 / 2.2 radians, about 26 degrees.
    const float angle = std::atan2(local.x, -local.z);
    controls.steer = glm::clamp(angle * 2.2f, -1.0f, 1.0f);
    // Slow for bends further on.
    const glm::vec3 d0 = lane->DirectionAt(along_), d1 = lane->DirectionAt(along_ + 30);
    // 0 on a straight, 1 for a turn of 90 degrees or more. At the default 11 m/s, a bend of 1/3 or
    // more brings the wanted speed down to 3.3 m/s.
    const float bend = 1 - glm::clamp(glm::dot(d0, d1), 0.0f, 1.0f);
    const float want = speed * (1 - 0.7f * glm::clamp(bend * 3, 0.0f, 1.0f));
    const float now = v->forwardSpeed();
    // Full throttle from 2.5 m/s too slow. Up to 1.5 m/s too fast the bus coasts, which keeps it
    // from switching between throttle and brake around the wanted speed.
    controls.throttle = now < want ? glm::clamp((want - now) * 0.4f, 0.0f, 1.0f) : 0;
    controls.brake = now > want + 1.5f ? glm::clamp((now - want) * 0.3f, 0.0f, 1.0f) : 0;
    controls.reverseGear = false;
    controls.handbrake = false;
}

} // namespace brindor::world
