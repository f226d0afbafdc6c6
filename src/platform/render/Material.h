#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// The procedural textures the renderer makes at start-up (256 × 256, repeating, with mipmaps).
enum class Texture : std::uint8_t {
    None,    // plain colour
    Checker, // 8 × 8 light and dark squares
    Stripes, // a light line down the middle of a darker band: lane markings, belts
    Grain,   // soft noise: asphalt, grass, concrete
};
inline constexpr int kTextureKinds = 4;

// A colour material. Every renderer holds its own copy, so changing one object's material
// (for example scrolling its texture) changes only that object.
struct Material {
    glm::vec4 color{1}; // multiplied with the texture and the mesh's vertex colours
    Texture texture = Texture::None;
    glm::vec2 textureScale{1};  // repeats across the mesh's texture coordinates
    glm::vec2 textureOffset{0}; // shifts the texture; animate it to scroll
    bool transparent() const { return color.a < 0.999f; }
    bool operator==(const Material&) const = default;
};

} // namespace engine
