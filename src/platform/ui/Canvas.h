#pragma once

#include <glm/glm.hpp>

namespace engine {

// The virtual canvas every UI element is laid out on, whatever the window's real size: the
// renderer scales it to the window. Origin top-left, x to the right, y downwards.
inline constexpr glm::vec2 kCanvasSize{1280.0f, 720.0f};

// A rectangle on the canvas, in virtual pixels.
struct ScreenRect {
    glm::vec2 min{0};  // top-left corner
    glm::vec2 size{0}; // never negative

    glm::vec2 max() const { return min + size; }
    glm::vec2 centre() const { return min + size * 0.5f; }
    // Edges on the left and top belong to the rectangle, those on the right and bottom do not,
    // so two rectangles side by side never both contain a point.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
    }
};

} // namespace engine
