#include "platform/render/SkyDome.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <iterator>

namespace engine {

MeshData SkyDomeData() {
    // It stops 10 degrees below the horizon, where its colour has reached the ground's: the
    // screen below is cleared to that colour, so the dome's pixels there (a third of the view
    // or more, nearly always under the ground anyway) cost nothing.
    static constexpr float elevations[] = {-10, -8, -4, -1.5f, 0,  1.5f, 4, 8,
                                           13,  20, 30, 45,    60, 75,   90};
    constexpr int segments = 32;
    MeshData m;
    for (float e : elevations) {
        const float el = glm::radians(e);
        for (int i = 0; i <= segments; ++i) {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / segments;
            Vertex v;
            v.position = {std::cos(el) * std::sin(a), std::sin(el), std::cos(el) * std::cos(a)};
            m.vertices.push_back(v);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    const auto rings = static_cast<std::uint32_t>(std::size(elevations));
    for (std::uint32_t r = 0; r + 1 < rings; ++r) {
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            const std::uint32_t a = r * row + i, b = a + 1, c = a + row, d = c + 1;
            m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
        }
    }
    return m;
}

MeshData SunDiscData() {
    constexpr int segments = 16;
    MeshData m;
    m.vertices.push_back(Vertex{});
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / segments;
        Vertex v;
        v.position = {std::cos(a), std::sin(a), 0};
        m.vertices.push_back(v);
    }
    for (std::uint32_t i = 1; i <= static_cast<std::uint32_t>(segments); ++i) {
        m.indices.insert(m.indices.end(), {0u, i, i + 1});
    }
    return m;
}

} // namespace engine
