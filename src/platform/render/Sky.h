#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An environment sky: a gradient from the ground below the horizon to the zenith, a sun disc,
// and the light it casts. The fog fades distant things into the horizon colour.
struct SkyMaterial {
    std::string name;
    glm::vec3 zenithColor{0.25f, 0.45f, 0.8f};
    glm::vec3 horizonColor{0.7f, 0.8f, 0.9f};
    glm::vec3 groundColor{0.35f, 0.33f, 0.3f}; // below the horizon and the light from below
    glm::vec3 sunColor{1.0f, 0.95f, 0.85f};
    glm::vec3 sunDirection{0.4f, 0.8f, 0.3f}; // towards the sun
    float sunIntensity = 1.0f;
    float ambientIntensity = 0.55f; // how much the sky lights what the sun does not
    float fogDensity = 1.0f;        // 0 = no fog; 1 = fully fogged at the view distance
};

// The built-in skies, by index: Day, Morning, Noon, Sunset, Dusk, Overcast, Night.
const std::vector<SkyMaterial>& SkyPresets();
// A built-in sky by name (case-sensitive), or null.
const SkyMaterial* FindSky(std::string_view name);

} // namespace engine
