#include "content/world/GroundCut.h"

#include <algorithm>
#include <utility>

namespace brindor::world {

namespace {

// Cuts closer than this are one, and points this close to an outline count as on it.
constexpr float kTolerance = 2e-3f;

std::vector<float> SortedCuts(std::vector<float> cuts) {
    std::sort(cuts.begin(), cuts.end());
    std::vector<float> out;
    for (float c : cuts) {
        if (out.empty() || c - out.back() > 0.5f * kTolerance) {
            out.push_back(c);
        }
    }
    return out;
}

// The cells between `cuts` (cell i runs from cuts[i] to cuts[i + 1]) that overlap lo..hi,
// as [first, last).
std::pair<std::size_t, std::size_t> Span(const std::vector<float>& cuts, float lo, float hi) {
    const auto upper = std::upper_bound(cuts.begin(), cuts.end(), lo + kTolerance);
    const auto lower = std::lower_bound(cuts.begin(), cuts.end(), hi - kTolerance);
    const std::size_t cells = cuts.size() - 1;
    const std::size_t first =
        upper == cuts.begin() ? 0 : static_cast<std::size_t>(upper - cuts.begin()) - 1;
    const std::size_t last = std::min(static_cast<std::size_t>(lower - cuts.begin()), cells);
    return {first, std::max(first, last)};
}

// A convex outline as the inward-facing lines of its sides.
struct Convex {
    std::vector<glm::vec2> corners;
    float winding = 1; // +1 counter-clockwise (x right, z down: as the outline is given)

    explicit Convex(const std::vector<glm::vec2>& outline) : corners(outline) {
        float area = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const glm::vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            area += a.x * b.y - a.y * b.x;
        }
        winding = area >= 0 ? 1.0f : -1.0f;
    }

    // True when `p` lies at least `margin` inside every side.
    bool Holds(glm::vec2 p, float margin) const {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const glm::vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            const glm::vec2 ab = b - a;
            const float len = glm::length(ab);
            if (len < 1e-6f) {
                continue;
            }
            const float inside = winding * (ab.x * (p.y - a.y) - ab.y * (p.x - a.x)) / len;
            if (inside < margin - kTolerance) {
                return false;
            }
        }
        return true;
    }
};

// What is known of one cell.
struct Cell {
    bool land = false;        // inside one of the land rectangles
    bool deep = false;        // at least the seam margin inside one cover
    float top = 0;            // the highest surface wholly over it (0: the ground itself)
    bool walled = false;      // that surface is a walled cover's
    float lowestNear = 1e30f; // the lowest surface over land within the margin beneath
};

} // namespace

std::vector<GroundRect> CutOut(const std::vector<GroundRect>& land,
                               const std::vector<GroundCover>& covers, CutMargins margins) {
    // Cut along the land's sides, and along each cover's corners and the lines the margins
    // put beside them.
    std::vector<float> xCuts, zCuts;
    for (const GroundRect& r : land) {
        xCuts.insert(xCuts.end(), {r.min.x, r.max.x});
        zCuts.insert(zCuts.end(), {r.min.y, r.max.y});
    }
    if (xCuts.empty()) {
        return {};
    }
    const float left = *std::min_element(xCuts.begin(), xCuts.end());
    const float right = *std::max_element(xCuts.begin(), xCuts.end());
    const float lowest = *std::min_element(zCuts.begin(), zCuts.end());
    const float highest = *std::max_element(zCuts.begin(), zCuts.end());
    for (const GroundCover& cover : covers) {
        for (glm::vec2 p : cover.outline) {
            for (float d : {0.0f, margins.seam, -margins.seam, margins.beneath, -margins.beneath}) {
                xCuts.push_back(std::clamp(p.x + d, left, right));
                zCuts.push_back(std::clamp(p.y + d, lowest, highest));
            }
        }
    }
    const std::vector<float> xs = SortedCuts(std::move(xCuts)), zs = SortedCuts(std::move(zCuts));
    if (xs.size() < 2 || zs.size() < 2) {
        return {};
    }
    const std::size_t nx = xs.size() - 1, nz = zs.size() - 1;
    std::vector<Cell> cells(nx * nz);
    auto at = [&](std::size_t i, std::size_t j) -> Cell& { return cells[j * nx + i]; };

    for (const GroundRect& r : land) {
        const auto [i0, i1] = Span(xs, r.min.x, r.max.x);
        const auto [j0, j1] = Span(zs, r.min.y, r.max.y);
        for (std::size_t j = j0; j < j1; ++j) {
            for (std::size_t i = i0; i < i1; ++i) {
                at(i, j).land = true;
            }
        }
    }
    for (const GroundCover& cover : covers) {
        if (cover.outline.size() < 3) {
            continue;
        }
        const Convex shape(cover.outline);
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (glm::vec2 p : cover.outline) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const auto [i0, i1] = Span(xs, lo.x, hi.x);
        const auto [j0, j1] = Span(zs, lo.y, hi.y);
        for (std::size_t j = j0; j < j1; ++j) {
            for (std::size_t i = i0; i < i1; ++i) {
                const glm::vec2 corners[4] = {
                    {xs[i], zs[j]}, {xs[i + 1], zs[j]}, {xs[i + 1], zs[j + 1]}, {xs[i], zs[j + 1]}};
                auto holds = [&](float margin) {
                    return std::all_of(std::begin(corners), std::end(corners),
                                       [&](glm::vec2 c) { return shape.Holds(c, margin); });
                };
                if (!holds(0)) {
                    continue;
                }
                Cell& c = at(i, j);
                c.deep = c.deep || holds(margins.seam);
                if (cover.top > c.top) {
                    c.top = cover.top;
                    c.walled = cover.walled;
                }
            }
        }
    }
    // Each surface over land lowers what the cells within the margin beneath see beside them.
    for (std::size_t j = 0; j < nz; ++j) {
        for (std::size_t i = 0; i < nx; ++i) {
            const Cell& c = at(i, j);
            if (!c.land) {
                continue;
            }
            const auto [i0, i1] = Span(xs, xs[i] - margins.beneath, xs[i + 1] + margins.beneath);
            const auto [j0, j1] = Span(zs, zs[j] - margins.beneath, zs[j + 1] + margins.beneath);
            for (std::size_t v = j0; v < j1; ++v) {
                for (std::size_t u = i0; u < i1; ++u) {
                    at(u, v).lowestNear = std::min(at(u, v).lowestNear, c.top);
                }
            }
        }
    }
    auto kept = [&](std::size_t i, std::size_t j) {
        const Cell& c = at(i, j);
        const bool hidden = c.deep && (c.walled || c.lowestNear >= c.top - 1e-4f);
        return c.land && !hidden;
    };

    // Runs along each row; a run the row before had too carries its rectangle on.
    struct Run {
        std::size_t i0, i1, j0;
    };
    std::vector<GroundRect> out;
    std::vector<Run> growing;
    auto anyKept = [&](std::size_t i0, std::size_t i1, std::size_t j0, std::size_t j1) {
        for (std::size_t v = j0; v < j1; ++v) {
            for (std::size_t u = i0; u < i1; ++u) {
                if (kept(u, v)) {
                    return true;
                }
            }
        }
        return false;
    };
    auto close = [&](const Run& r, std::size_t j) {
        GroundRect rect{{xs[r.i0], zs[r.j0]}, {xs[r.i1], zs[j]}};
        const float o = margins.overlap;
        rect.min.x -= r.i0 > 0 && anyKept(r.i0 - 1, r.i0, r.j0, j) ? o : 0;
        rect.max.x += r.i1 < nx && anyKept(r.i1, r.i1 + 1, r.j0, j) ? o : 0;
        rect.min.y -= r.j0 > 0 && anyKept(r.i0, r.i1, r.j0 - 1, r.j0) ? o : 0;
        rect.max.y += j < nz && anyKept(r.i0, r.i1, j, j + 1) ? o : 0;
        out.push_back(rect);
    };
    for (std::size_t j = 0; j <= nz; ++j) {
        std::vector<Run> row;
        for (std::size_t i = 0; j < nz && i < nx;) {
            if (!kept(i, j)) {
                ++i;
                continue;
            }
            std::size_t k = i;
            while (k < nx && kept(k, j)) {
                ++k;
            }
            row.push_back({i, k, j});
            i = k;
        }
        // Both lists run west to east; match equal runs.
        std::size_t g = 0;
        for (Run& r : row) {
            while (g < growing.size() && growing[g].i0 < r.i0) {
                close(growing[g++], j);
            }
            if (g < growing.size() && growing[g].i0 == r.i0 && growing[g].i1 == r.i1) {
                r.j0 = growing[g++].j0;
            }
        }
        while (g < growing.size()) {
            close(growing[g++], j);
        }
        growing = std::move(row);
    }
    return out;
}

} // namespace brindor::world
