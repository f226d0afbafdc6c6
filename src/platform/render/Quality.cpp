#include "platform/render/Quality.h"

#include <algorithm>

namespace engine {

const std::vector<QualityPreset>& QualityPresets() {
    // name, render scale, shadow map, smooth shadows, shadow distance, view distance, samples.
    // Even the lowest level keeps a small shadow map: it costs about a millisecond on a
    // software renderer and grounds every object.
    static const std::vector<QualityPreset> presets = {
        {"Lowest", 0.6f, 512, false, 30, 0.6f, 0},    {"Low", 0.75f, 512, false, 40, 0.75f, 0},
        {"Medium", 0.85f, 1024, false, 50, 0.85f, 0}, {"High", 1.0f, 1024, false, 60, 1.0f, 0},
        {"Higher", 1.0f, 2048, true, 80, 1.0f, 2},    {"Highest", 1.0f, 2048, true, 100, 1.0f, 4},
    };
    return presets;
}

int ClampQualityLevel(int level) {
    return std::clamp(level, 0, static_cast<int>(QualityPresets().size()) - 1);
}

int ClampMipmapLimit(int limit) {
    return std::clamp(limit, 0, kMaxMipmapLimit);
}

} // namespace engine
