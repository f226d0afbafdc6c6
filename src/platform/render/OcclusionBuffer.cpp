#include "platform/render/OcclusionBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
// How much nearer than a box its occluders must be, as a share of its depth: room for rounding.
constexpr float kDepthMargin = 1e-4f;
// How far inside a box's outline a pixel must lie to count as covered, in pixels.
constexpr float kEdgeMargin = 1e-3f;

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The convex outline of a few points, counter-clockwise (monotone chain).
int Hull(std::array<glm::vec2, 8> p, std::array<glm::vec2, 16>& out) {
    std::sort(p.begin(), p.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    int k = 0;
    for (int i = 0; i < 8; ++i) {
        while (k >= 2 && Cross(out[k - 1] - out[k - 2], p[i] - out[k - 2]) <= 0) {
            --k;
        }
        out[k++] = p[i];
    }
    for (int i = 6, lower = k + 1; i >= 0; --i) {
        while (k >= lower && Cross(out[k - 1] - out[k - 2], p[i] - out[k - 2]) <= 0) {
            --k;
        }
        out[k++] = p[i];
    }
    return k - 1; // the last point repeats the first
}

// Where the horizontal line at `y` crosses a convex outline: [lo, hi], empty when lo > hi.
glm::vec2 Span(const std::array<glm::vec2, 16>& hull, int n, float y) {
    glm::vec2 s{kFar, -kFar};
    for (int i = 0; i < n; ++i) {
        const glm::vec2 a = hull[i], b = hull[(i + 1) % n];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) {
            continue;
        }
        if (a.y == b.y) {
            s = {std::min({s.x, a.x, b.x}), std::max({s.y, a.x, b.x})};
        } else {
            const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            s = {std::min(s.x, x), std::max(s.y, x)};
        }
    }
    return s;
}

// A face's plane as 1 / depth over the pixels (exact for a plane, since the reciprocal of view
// depth is affine on the screen), taken at the farther side of each pixel: for the pixel whose
// lower left corner is (x, y), a * x + b * y + c. At or below 0 the plane runs behind the eye.
struct InverseDepth {
    float a, b, c;
    static InverseDepth FarSide(float a, float b, float c) {
        // The far side is where 1 / depth is least: one pixel on where it falls.
        return {a, b, c + std::min(a, 0.0f) + std::min(b, 0.0f)};
    }
};

} // namespace

void OcclusionBuffer::Begin(const glm::mat4& view, const glm::mat4& projection, float nearClip) {
    view_ = view;
    scale_ = {projection[0][0], projection[1][1]};
    near_ = nearClip;
    boxesDrawn_ = 0;
    if (levels_.empty()) {
        int w = kWidth, h = kHeight;
        while (true) {
            levels_.push_back({w, h, std::vector<float>(static_cast<std::size_t>(w * h))});
            if (w == 1 && h == 1) {
                break;
            }
            w = (w + 1) / 2;
            h = (h + 1) / 2;
        }
    }
    std::fill(levels_[0].inverseDepth.begin(), levels_[0].inverseDepth.end(), 0.0f);
}

glm::vec2 OcclusionBuffer::PixelOf(glm::vec3 eye) const {
    return (glm::vec2(eye.x, eye.y) * scale_ / -eye.z * 0.5f + 0.5f) * glm::vec2(kWidth, kHeight);
}

bool OcclusionBuffer::AddBox(const glm::mat4& localToWorld, glm::vec3 centre, glm::vec3 size) {
    // Corner i has its x, y, z at the high side where bits 0, 1, 2 of i are set.
    std::array<glm::vec3, 8> eye; // view space
    std::array<glm::vec2, 8> pixel;
    float farthest = 0;
    const glm::mat4 toView = view_ * localToWorld;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local =
            centre + size * (glm::vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1) - 0.5f);
        eye[i] = glm::vec3(toView * glm::vec4(local, 1));
        const float depth = -eye[i].z;
        if (!(depth >= near_) || !std::isfinite(depth)) {
            return false;
        }
        farthest = std::max(farthest, depth);
        pixel[i] = PixelOf(eye[i]);
    }
    const float nearest = 1 / farthest; // as 1 / depth: what the box's farthest corner allows

    // The faces turned to the eye, each as its plane's 1/depth over the pixels.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    const glm::vec3 middle = 0.5f * (eye[0] + eye[7]);
    std::array<InverseDepth, 3> planes;
    int front = 0;
    for (const auto& f : kFaces) {
        const glm::vec3 a = eye[f[0]];
        glm::vec3 n = glm::cross(eye[f[1]] - a, eye[f[3]] - a);
        const glm::vec3 faceMiddle = 0.5f * (a + eye[f[2]]);
        if (glm::dot(n, faceMiddle - middle) < 0) {
            n = -n; // outwards
        }
        const float d = glm::dot(n, a); // the plane is n . p = d; below 0 the eye is outside
        if (!(d < 0) || front == 3) {
            continue;
        }
        // A point p = t (u / sx, v / sy, -1) at ndc (u, v) lies on the plane where
        // 1 / t = (n.x u / sx + n.y v / sy - n.z) / d, with u = 2 x / width - 1.
        const float nx = n.x / scale_.x, ny = n.y / scale_.y;
        planes[static_cast<std::size_t>(front++)] = InverseDepth::FarSide(
            2 * nx / (kWidth * d), 2 * ny / (kHeight * d), (-nx - ny - n.z) / d);
    }
    if (front == 0) {
        return false; // the eye is inside the box, or the box is flat
    }

    std::array<glm::vec2, 16> hull;
    const int n = Hull(pixel, hull);
    float yLo = kFar, yHi = -kFar;
    for (int i = 0; i < n; ++i) {
        yLo = std::min(yLo, hull[i].y);
        yHi = std::max(yHi, hull[i].y);
    }
    Level& l = levels_[0];
    const int y0 = std::max(0, static_cast<int>(std::ceil(yLo + kEdgeMargin)));
    const int y1 = std::min(l.height, static_cast<int>(std::floor(yHi - kEdgeMargin)));
    bool any = false;
    // A pixel counts as covered only when all of it lies inside the outline, so that no gap
    // between two occluders narrower than a pixel is filled in.
    glm::vec2 below = Span(hull, n, static_cast<float>(y0));
    for (int y = y0; y < y1; ++y) {
        const glm::vec2 above = Span(hull, n, static_cast<float>(y + 1));
        const float lo = std::max(below.x, above.x) + kEdgeMargin;
        const float hi = std::min(below.y, above.y) - kEdgeMargin;
        below = above;
        const int x0 = std::max(0, static_cast<int>(std::ceil(lo)));
        const int x1 = std::min(l.width, static_cast<int>(std::floor(hi)));
        std::array<float, 3> row;
        for (int p = 0; p < front; ++p) {
            const InverseDepth& f = planes[static_cast<std::size_t>(p)];
            row[static_cast<std::size_t>(p)] = f.b * static_cast<float>(y) + f.c;
        }
        float* at = &l.inverseDepth[static_cast<std::size_t>(Index(l, 0, y))];
        for (int x = x0; x < x1; ++x) {
            // The farthest of the faces' planes over the pixel, but no farther than the box.
            float inv = planes[0].a * static_cast<float>(x) + row[0];
            for (int p = 1; p < front; ++p) {
                inv = std::min(inv, planes[static_cast<std::size_t>(p)].a * static_cast<float>(x) +
                                        row[static_cast<std::size_t>(p)]);
            }
            at[x] = std::max(at[x], std::max(inv, nearest));
        }
        any = any || x0 < x1;
    }
    boxesDrawn_ += any ? 1 : 0;
    return any;
}

void OcclusionBuffer::Finish() {
    for (std::size_t k = 1; k < levels_.size(); ++k) {
        const Level& fine = levels_[k - 1];
        Level& coarse = levels_[k];
        for (int y = 0; y < coarse.height; ++y) {
            const int fy0 = 2 * y, fy1 = std::min(2 * y + 1, fine.height - 1);
            for (int x = 0; x < coarse.width; ++x) {
                const int fx0 = 2 * x, fx1 = std::min(2 * x + 1, fine.width - 1);
                const auto at = [&](int fx, int fy) {
                    return fine.inverseDepth[static_cast<std::size_t>(Index(fine, fx, fy))];
                };
                coarse.inverseDepth[static_cast<std::size_t>(Index(coarse, x, y))] = std::min(
                    std::min(at(fx0, fy0), at(fx1, fy0)), std::min(at(fx0, fy1), at(fx1, fy1)));
            }
        }
    }
}

bool OcclusionBuffer::MayBeVisible(const Bounds& box) const {
    if (boxesDrawn_ == 0 || box.empty()) {
        return true;
    }
    // The corners in view space: the lowest one and the box's three edges from it.
    const glm::vec3 origin = glm::vec3(view_ * glm::vec4(box.min, 1));
    const glm::vec3 size = box.max - box.min;
    const glm::vec3 edges[3] = {glm::vec3(view_[0]) * size.x, glm::vec3(view_[1]) * size.y,
                                glm::vec3(view_[2]) * size.z};
    glm::vec2 lo{kFar}, hi{-kFar};
    float nearest = kFar;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 v = origin + ((i & 1) ? edges[0] : glm::vec3(0)) +
                            ((i & 2) ? edges[1] : glm::vec3(0)) +
                            ((i & 4) ? edges[2] : glm::vec3(0));
        const float depth = -v.z;
        if (!(depth >= near_)) {
            return true;
        }
        const glm::vec2 pixel = PixelOf(v);
        if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) {
            return true;
        }
        lo = glm::min(lo, pixel);
        hi = glm::max(hi, pixel);
        nearest = std::min(nearest, depth);
    }
    return !RectHidden(lo, hi, 1 / (nearest * (1 - kDepthMargin)));
}

bool OcclusionBuffer::Covered(glm::vec2 ndcMin, glm::vec2 ndcMax, float farthest) const {
    if (boxesDrawn_ == 0) {
        return false;
    }
    const glm::vec2 size(kWidth, kHeight);
    return RectHidden((ndcMin * 0.5f + 0.5f) * size, (ndcMax * 0.5f + 0.5f) * size,
                      1 / (farthest * (1 - kDepthMargin)));
}

bool OcclusionBuffer::RectHidden(glm::vec2 lo, glm::vec2 hi, float limit) const {
    // The pixels the rectangle may touch, and one more all round.
    const Level& fine = levels_[0];
    if (hi.x < 0 || hi.y < 0 || lo.x >= static_cast<float>(fine.width) ||
        lo.y >= static_cast<float>(fine.height)) {
        return false; // off the picture: not this test's to decide
    }
    int x0 = static_cast<int>(std::floor(std::max(lo.x, -1.0f))) - 1;
    int y0 = static_cast<int>(std::floor(std::max(lo.y, -1.0f))) - 1;
    int x1 = static_cast<int>(std::floor(std::min(hi.x, static_cast<float>(fine.width)))) + 1;
    int y1 = static_cast<int>(std::floor(std::min(hi.y, static_cast<float>(fine.height)))) + 1;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, fine.width - 1);
    y1 = std::min(y1, fine.height - 1);
    // Start from the finest level at which the rectangle spans at most four texels each way;
    // a texel there that is not wholly nearer is looked at again in its finer texels.
    std::size_t k = 0;
    while (k + 1 < levels_.size() && ((x1 >> k) - (x0 >> k) >= 4 || (y1 >> k) - (y0 >> k) >= 4)) {
        ++k;
    }
    const Rect r{x0, y0, x1, y1};
    for (int y = y0 >> k; y <= y1 >> k; ++y) {
        for (int x = x0 >> k; x <= x1 >> k; ++x) {
            if (!Hidden(k, x, y, r, limit)) {
                return false;
            }
        }
    }
    return true;
}

bool OcclusionBuffer::Hidden(std::size_t k, int x, int y, const Rect& r, float limit) const {
    const Level& l = levels_[k];
    if (l.inverseDepth[static_cast<std::size_t>(Index(l, x, y))] > limit) {
        return true;
    }
    if (k == 0) {
        return false;
    }
    const Level& fine = levels_[k - 1];
    const int s = static_cast<int>(k - 1);
    const int fx0 = std::max(2 * x, r.x0 >> s),
              fx1 = std::min({2 * x + 1, r.x1 >> s, fine.width - 1});
    const int fy0 = std::max(2 * y, r.y0 >> s),
              fy1 = std::min({2 * y + 1, r.y1 >> s, fine.height - 1});
    for (int fy = fy0; fy <= fy1; ++fy) {
        for (int fx = fx0; fx <= fx1; ++fx) {
            if (!Hidden(k - 1, fx, fy, r, limit)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace engine
