/*
 * Builds the table of built-in skies on the first call to SkyPresets and keeps it unchanged for
 * the rest of the program. FindSky searches that same table from the front, so the pointer it
 * returns stays valid and needs no freeing.
 */
#include "platform/render/Sky.h"

namespace engine {

namespace {

SkyMaterial Make(std::string name, glm::vec3 zenith, glm::vec3 horizon, glm::vec3 ground,
                 glm::vec3 sun, glm::vec3 sunDir, float sunIntensity, float ambient, float fog) {
    SkyMaterial s;
    s.name = std::move(name);
    s.zenithColor = zenith;
    s.horizonColor = horizon;
    s.groundColor = ground;
    s.sunColor = sun;
    // The table can give rough directions because they are brought to unit length here: Day's
    // (0.45, 0.75, 0.35) has length 0.94 and becomes about (0.48, 0.80, 0.37). A zero vector has
    // no direction and must not be passed.
    s.sunDirection = glm::normalize(sunDir);
    s.sunIntensity = sunIntensity;
    s.ambientIntensity = ambient;
    s.fogDensity = fog;
    return s;
}

} // namespace

const std::vector<SkyMaterial>& SkyPresets() {
    // The position in this list is the preset's index, so inserting or reordering entries changes
    // what existing indices select.
    static const std::vector<SkyMaterial> skies = {
        Make("Day", {0.22f, 0.45f, 0.82f}, {0.68f, 0.8f, 0.92f}, {0.36f, 0.34f, 0.3f},
             {1.0f, 0.95f, 0.85f}, {0.45f, 0.75f, 0.35f}, 1.0f, 0.55f, 0.9f),
        Make("Morning", {0.35f, 0.5f, 0.78f}, {0.95f, 0.78f, 0.6f}, {0.35f, 0.3f, 0.27f},
             {1.0f, 0.82f, 0.6f}, {-0.7f, 0.35f, 0.4f}, 0.9f, 0.5f, 1.0f),
        Make("Noon", {0.12f, 0.35f, 0.8f}, {0.6f, 0.76f, 0.95f}, {0.38f, 0.36f, 0.32f},
             {1.0f, 1.0f, 0.95f}, {0.15f, 0.95f, 0.2f}, 1.1f, 0.5f, 0.7f),
        Make("Sunset", {0.2f, 0.22f, 0.45f}, {0.98f, 0.55f, 0.3f}, {0.3f, 0.22f, 0.2f},
             {1.0f, 0.6f, 0.35f}, {0.8f, 0.18f, -0.5f}, 0.85f, 0.45f, 1.0f),
        Make("Dusk", {0.08f, 0.1f, 0.25f}, {0.45f, 0.35f, 0.5f}, {0.15f, 0.13f, 0.15f},
             {0.7f, 0.55f, 0.7f}, {-0.6f, 0.12f, -0.7f}, 0.5f, 0.5f, 1.0f),
        Make("Overcast", {0.55f, 0.58f, 0.62f}, {0.75f, 0.77f, 0.78f}, {0.35f, 0.35f, 0.35f},
             {0.8f, 0.8f, 0.82f}, {0.2f, 0.9f, 0.3f}, 0.45f, 0.85f, 1.2f),
        Make("Night", {0.01f, 0.02f, 0.06f}, {0.07f, 0.1f, 0.18f}, {0.04f, 0.04f, 0.05f},
             {0.55f, 0.62f, 0.8f}, {0.3f, 0.6f, -0.6f}, 0.35f, 0.6f, 1.0f),
    };
    return skies;
}

const SkyMaterial* FindSky(std::string_view name) {
    for (const auto& s : SkyPresets()) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

} // namespace engine
