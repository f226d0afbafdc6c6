#include "platform/render/uidraw/LayerFold.h"

namespace engine {

namespace {

// Filled all over, with one alpha from top to bottom (so blends of it shade in a straight
// line too).
bool Filled(const ShapeQuad& q) {
    return q.rim <= 0 && q.radial < 0 && q.top.a == q.bottom.a;
}

PixelBox Intersect(const PixelBox& a, const PixelBox& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

} // namespace

glm::vec4 BlendOver(glm::vec4 over, glm::vec4 under) {
    const float a = over.a + under.a * (1 - over.a);
    if (a <= 0) {
        return glm::vec4(0);
    }
    const glm::vec3 rgb =
        (glm::vec3(over) * over.a + glm::vec3(under) * under.a * (1 - over.a)) / a;
    return {rgb, a};
}

bool PaintFolded(UiPainter& painter, const ShapeQuad& under, const ShapeQuad& body) {
    if (!Filled(under) || !Filled(body)) {
        return false;
    }
    const PixelBox box = Intersect(SolidBox(under), SolidBox(body));
    // In bytes, as the quads carry it: an opaque body covers whatever is under it.
    const bool opaque = ToBytes(body.top).a == 255 && ToBytes(body.bottom).a == 255;
    // The soft layer goes out as four strips round the box (three more quads); a see-through
    // body as four strips and the box (four more).
    const float extraQuads = opaque ? 3 : 7;
    if (box.area() < extraQuads * kPixelsPerQuad) {
        return false;
    }
    painter.ShapeAround(under, box);
    if (opaque) {
        painter.Shape(body);
        return true;
    }
    painter.ShapeAround(body, box);
    auto blended = [&](float y) {
        return BlendOver(ShapeColourAt(body, y), ShapeColourAt(under, y));
    };
    painter.ShapeWithin(body, box, blended(box.min.y), blended(box.max.y));
    return true;
}

} // namespace engine
