/*
 * Builds one car body out of boxes and hangs it on any number of cars, each with its own paint.
 * The mesh is made on first use and shared, and only the tint in the Look differs from car to car.
 */
#include "content/world/CarLooks.h"

#include "content/world/MeshKit.h"
#include "content/world/Palette.h"
#include "platform/traffic/TrafficBuilder.h"

namespace brindor::world {

const engine::MeshPtr& CarBodyMesh() {
    static const engine::MeshPtr mesh = [] {
        const glm::vec3 s = engine::kCarSize;
        MeshKit kit;
        const glm::vec4 white{1}, glass = Rgb(40, 44, 52), tyre = Rgb(24, 24, 26);
        kit.Box({0, 0.62f, 0}, {s.x, 0.72f, s.z}, white);
        // The cabin: its glass all round under a white roof.
        kit.Band({0, 1.15f, 0.25f}, {s.x - 0.17f, 0.42f, 0.52f * s.z}, glass);
        // The layers overlap so that no gap shows: the body ends at 0.98, the glass runs from 0.94
        // to 1.36 and the roof starts at 1.35.
        kit.Box({0, 1.4f, 0.25f}, {s.x - 0.2f, 0.1f, 0.52f * s.z}, white);
        // Lamps front and back, tyres as one bar under each axle.
        kit.Box({0, 0.72f, -0.5f * s.z - 0.01f}, {s.x - 0.3f, 0.14f, 0.04f}, Rgb(255, 250, 220));
        kit.Box({0, 0.76f, 0.5f * s.z + 0.01f}, {s.x - 0.3f, 0.12f, 0.04f}, Rgb(200, 20, 20));
        for (float z : {-1.35f, 1.35f}) {
            // Centred at half its height, the bar rests on the ground, and it sticks out 2 cm on
            // each side of the body.
            kit.Box({0, 0.33f, z}, {s.x + 0.04f, 0.66f, 0.66f}, tyre);
        }
        return engine::MakeMesh(std::move(kit.data), "car");
    }();
    return mesh;
}

void DressCar(engine::GameObject& car, glm::vec4 paint) {
    Look look;
    look.tint = paint;
    AttachMesh(car, CarBodyMesh(), look);
}

} // namespace brindor::world
