#pragma once

#include <string>
#include <vector>

namespace engine {

// A graphics quality preset. Level 0 is the cheapest; higher levels look better.
struct QualityPreset {
    std::string name;
    float renderScale = 1;       // fraction of the window's resolution the scene is drawn at
    int shadowMapSize = 0;       // sun shadow map texels along a side; 0 = no cast shadows
    bool softShadows = false;    // filtered shadow edges instead of hard texel steps
    float shadowDistance = 60;   // metres in front of the camera that receive shadows
    float viewDistanceScale = 1; // multiplies the camera's far clipping distance
    int antiAliasing = 0;        // multisample count; 0 = off
};

// The presets behind quality levels 0..5: Lowest, Low, Medium, High, Higher, Highest.
const std::vector<QualityPreset>& QualityPresets();
int ClampQualityLevel(int level);

// How many mipmap levels are dropped from every texture: 0 = full resolution, 1 = half,
// 2 = quarter.
inline constexpr int kMaxMipmapLimit = 2;
int ClampMipmapLimit(int limit);

} // namespace engine
