#pragma once

// Ground rectangles with the paving laid over them cut out: what is left of a set of
// rectangles once the convex outlines covering them are taken away, as rectangles again, so
// nothing is drawn where something else always hides it.

#include <glm/glm.hpp>
#include <vector>

namespace brindor::world {

struct GroundRect {
    glm::vec2 min{0}, max{0};
};

// Something laid flat over the ground, seen from above.
struct GroundCover {
    std::vector<glm::vec2> outline; // convex
    float top = 0;                  // height of its surface above the ground
    // Its sides run down to the ground (a kerbed slab), so no view passes beneath its edges.
    bool walled = false;
};

// How far the ground runs on under the edges of what covers it.
struct CutMargins {
    // Under every edge: two covers that meet never quite meet to the bit.
    float seam = 0.25f;
    // Under the edge of a floating cover where the surface beside it is lower: a low view
    // across that edge passes beneath the cover and must still find ground there.
    float beneath = 3.0f;
    // Over the neighbours a rectangle left meets: where one's corner lies on another's side
    // the two would otherwise leave a crack between them.
    float overlap = 0.05f;
};

// The parts of `land` (rectangles that do not overlap) still seen or seen through once the
// `covers` are laid: the land is cut into cells along every cover's corners, and a cell is
// dropped when it lies at least `seam` inside one cover and, unless the highest cover over
// it is walled, no surface within `beneath` of it is lower. The cells left are merged into
// rectangles along rows, and rows of equal runs into one, each reaching `overlap` over the
// rectangles beside it.
std::vector<GroundRect> CutOut(const std::vector<GroundRect>& land,
                               const std::vector<GroundCover>& covers, CutMargins margins = {});

} // namespace brindor::world
