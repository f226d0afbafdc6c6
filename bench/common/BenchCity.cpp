/*
 * Fills a scene with a city computed from loop indices, not random numbers, so each build with the
 * same arguments gives the same layout. The cars and drums are handed to one Traffic component,
 * which moves them by its own clock of 1/30 s per OnFrame.
 */
#include "BenchCity.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Occluder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <cmath>
#include <vector>

namespace bench {

namespace {

using namespace engine;

constexpr int kGrid = 40;         // 40 × 40 = 1,600 buildings
constexpr int kMovingBoxes = 300; // cars
constexpr int kMovingDrums = 150; // and barrels rolling about

// Cars drive along the streets of the grid, wrapping round at the edge.
struct Traffic final : Component {
    // Not owned. An object's index here sets its place along the street, so the push order
    // matters.
    std::vector<GameObject*> cars;
    float t = 0;
    void OnFrame() override {
        t += 1.0f / 30;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            glm::vec3 p = cars[i]->localPosition();
            // Neighbours in the list are 13 units apart and move 10 units a second, wrapping at
            // 800. With i = 100 and t = 2, 1320 wraps to 520, and z becomes 120.
            p.z =
                std::fmod(static_cast<float>(i) * 13.0f + t * 10.0f, kGrid * 20.0f) - kGrid * 10.0f;
            cars[i]->setLocalPosition(p);
        }
    }
};

Material Tint(glm::vec3 c) {
    Material m;
    m.color = glm::vec4(c, 1);
    return m;
}

} // namespace

void BuildBenchCity(Scene& s, bool staticBuildings) {
    GameObject& ground = s.CreateObject("Ground");
    ground.setLocalScale({kGrid * 20.0f + 100, 1, kGrid * 20.0f + 100});
    Material grass = Tint({0.4f, 0.55f, 0.3f});
    grass.texture = Texture::Grain;
    grass.textureScale = {80, 80};
    ground.AddComponent<MeshRenderer>(UnitPlane(), grass, true).castShadows = false;
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            GameObject& b = s.CreateObject("Building");
            // From 5 to 23 in steps of 3: i = 1, j = 2 gives 65 % 7 = 2, so h = 11. Half of it as
            // y stands the block on the ground.
            const float h = 5.0f + static_cast<float>((i * 31 + j * 17) % 7) * 3.0f;
            b.setLocalPosition({(i - kGrid / 2) * 20.0f + 4, h * 0.5f, (j - kGrid / 2) * 20.0f});
            b.setLocalScale({10, h, 12});
            const float k = 0.55f + 0.1f * static_cast<float>((i + j) % 4);
            b.AddComponent<MeshRenderer>(UnitBox(), Tint({k, k * 0.95f, k * 0.9f}),
                                         staticBuildings);
            // Solid blocks, as the world's buildings are: they hide what stands behind them.
            b.AddComponent<Occluder>();
        }
    }
    Traffic& traffic = s.CreateObject("Traffic").AddComponent<Traffic>();
    for (int i = 0; i < kMovingBoxes + kMovingDrums; ++i) {
        const bool drum = i >= kMovingBoxes;
        GameObject& c = s.CreateObject(drum ? "Drum" : "Car");
        // Building columns are centred 4 above a multiple of 20 and the lanes 8 below one, so
        // traffic passes between the 10-wide blocks.
        const float x = static_cast<float>(i % kGrid - kGrid / 2) * 20.0f - 8;
        c.setLocalPosition({x, drum ? 0.6f : 0.8f, 0});
        c.setLocalScale(drum ? glm::vec3(1, 1.2f, 1) : glm::vec3(1.8f, 1.5f, 4.2f));
        c.AddComponent<MeshRenderer>(
            drum ? UnitCylinder() : UnitBox(),
            Tint({0.2f + 0.6f * static_cast<float>(i % 3) / 2, 0.3f, 0.7f}), false);
        traffic.cars.push_back(&c);
    }
    GameObject& eye = s.CreateObject("Camera");
    // Just outside the last building row, centred at z = 380, and in line with the lane at x = -8.
    eye.setLocalPosition({-8, 12, kGrid * 10.0f - 10});
    eye.LookAt({-8, 0, 0});
    eye.AddComponent<Camera>().farClip = 600;
}

} // namespace bench
