/*
 * Computes greyscale textures on the CPU. MakeTextureImage samples a pattern at each texel's
 * centre, turns its lightness into a byte and writes that to red, green and blue at full alpha.
 * The grain sums three layers of Noise, which blends the Hash values of four lattice corners.
 * Nothing is kept between calls, so the same kind and size give the same picture.
 */
#include "platform/render/Textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A repeatable hash of a lattice point, 0..1.
float Hash(int x, int y) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Value noise on a lattice of `cells` per side, wrapped so the texture tiles.
float Noise(float x, float y, int cells) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    // The curve is flat at 0 and 1, so neighbouring cells meet without a crease.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto h = [cells](int i, int j) {
        // The second modulo brings negative indices into range: with 8 cells, -1 becomes 7 and 8
        // becomes 0.
        return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells);
    };
    const float a = h(x0, y0), b = h(x0 + 1, y0), c = h(x0, y0 + 1), d = h(x0 + 1, y0 + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

Image MakeTextureImage(Texture kind, int size) {
    size = std::max(size, 1);
    Image img(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
            float l = 1;
            switch (kind) {
            case Texture::None:
                break;
            case Texture::Checker:
                l = ((static_cast<int>(u * 8) + static_cast<int>(v * 8)) % 2) ? 0.55f : 1.0f;
                break;
            case Texture::Stripes:
                // A light line down the middle (along v) of a darker band: a lane marking.
                l = std::abs(u - 0.5f) < 0.035f ? 1.0f : 0.5f;
                break;
            case Texture::Grain: {
                // Each layer's frequency equals its cell count, which makes it tile. The weights
                // add up to 1, so l runs from 0.575 to 0.925 and is not clipped.
                const float n = 0.5f * Noise(u * 8, v * 8, 8) + 0.3f * Noise(u * 32, v * 32, 32) +
                                0.2f * Noise(u * 64, v * 64, 64);
                l = 0.75f + 0.35f * (n - 0.5f);
                break;
            }
            }
            const std::uint8_t b = Byte(l);
            img.set(x, y, {b, b, b, 255});
        }
    }
    return img;
}

int TextureSize(Texture kind) {
    return kind == Texture::Grain ? 512 : 256;
}

} // namespace engine
