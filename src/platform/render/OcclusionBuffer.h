#pragma once

// A small depth picture of the nearer occluders, drawn on the CPU each frame, that tells which
// boxes lie wholly behind them. Every doubtful case answers "may be visible".

#include "platform/render/Mesh.h"

#include <vector>

namespace engine {

class OcclusionBuffer {
public:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 144;

    // Starts a picture through a camera: `projection` is a symmetric perspective whose near
    // plane lies `nearClip` in front of the eye. Empty: nothing is hidden.
    void Begin(const glm::mat4& view, const glm::mat4& projection, float nearClip);
    // Draws a solid box (`centre`, `size` in the space `localToWorld` places). Returns false,
    // drawing nothing, when a corner lies behind the near plane or the box covers no whole
    // pixel.
    bool AddBox(const glm::mat4& localToWorld, glm::vec3 centre, glm::vec3 size);
    // Builds the pyramid; call after the last box and before MayBeVisible.
    void Finish();

    // False only when every pixel the box may cover (and one round it) holds an occluder
    // nearer than the box's nearest corner. Whole texels of the coarser levels answer for
    // their pixels where they can.
    bool MayBeVisible(const Bounds& worldBox) const;
    // True only when every pixel of a rectangle of the screen (corners in normalised device
    // coordinates, -1..1) and one pixel round it holds an occluder nearer than `farthest`
    // (view-space depth): what lies on the far plane there, such as the sky, cannot be seen.
    bool Covered(glm::vec2 ndcMin, glm::vec2 ndcMax, float farthest) const;

    // View-space depth of a pixel of the finest level (+infinity where no occluder is).
    float DepthAt(int x, int y) const {
        return 1 / levels_[0].inverseDepth[static_cast<std::size_t>(Index(levels_[0], x, y))];
    }
    int boxesDrawn() const { return boxesDrawn_; }

private:
    struct Level {
        int width = 0, height = 0;
        // 1 / the farthest depth of the pixels below (0: nothing), row by row from the bottom;
        // kept as the reciprocal, which is affine on the screen and so drawn without dividing.
        std::vector<float> inverseDepth;
    };
    struct Rect {
        int x0, y0, x1, y1; // pixels of the finest level, inclusive
    };
    static int Index(const Level& l, int x, int y) { return y * l.width + x; }
    // Where a view-space point in front of the eye falls on the finest level, in pixels.
    glm::vec2 PixelOf(glm::vec3 eye) const;
    // Whether every pixel of the rectangle from `lo` to `hi` (finest level's pixels), and one
    // round it, holds an occluder nearer than `limit`, given as 1 / depth.
    bool RectHidden(glm::vec2 lo, glm::vec2 hi, float limit) const;
    // Whether the part of texel (x, y) of level k inside `r` is all nearer than `limit`, given
    // as 1 / depth.
    bool Hidden(std::size_t k, int x, int y, const Rect& r, float limit) const;

    glm::mat4 view_{1};
    glm::vec2 scale_{1}; // projection's x and y scale
    float near_ = 0;
    std::vector<Level> levels_;
    int boxesDrawn_ = 0;
};

} // namespace engine
