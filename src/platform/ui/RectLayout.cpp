#include "platform/ui/RectLayout.h"

#include "platform/scene/Scene.h"

namespace engine {

namespace {

// Maps a point in an element's unscaled local pixels (from its top-left) to the canvas.
struct Frame2D {
    glm::vec2 origin{0};
    glm::vec2 scale{1};
    glm::vec2 size = kCanvasSize; // unscaled size of the element
};

Frame2D FrameOf(const RectLayout* layout) {
    if (!layout) {
        return {};
    }
    const Frame2D parent = FrameOf(layout->parentLayout());
    const glm::vec2 ownScale = glm::vec2(layout->gameObject().localScale());
    // The pivot's place in the parent's local pixels; the element scales about it.
    const glm::vec2 pivotInParent = layout->anchor * parent.size + layout->offset;
    const glm::vec2 topLeftInParent = pivotInParent - layout->pivot * layout->size * ownScale;
    return {parent.origin + parent.scale * topLeftInParent, parent.scale * ownScale, layout->size};
}

void CollectDrawOrder(const GameObject& o, std::vector<RectLayout*>& out) {
    if (!o.activeInHierarchy() || o.destroyed()) {
        return;
    }
    for (const auto& c : o.components()) {
        if (auto* layout = dynamic_cast<RectLayout*>(c.get())) {
            out.push_back(layout);
        }
    }
    for (const GameObject* child : o.children()) {
        CollectDrawOrder(*child, out);
    }
}

} // namespace

const RectLayout* RectLayout::parentLayout() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (const auto* layout = o->GetComponent<RectLayout>()) {
            return layout;
        }
    }
    return nullptr;
}

ScreenRect RectLayout::screenRect() const {
    const Frame2D f = FrameOf(this);
    glm::vec2 a = f.origin;
    glm::vec2 b = f.origin + f.size * f.scale;
    // A negative scale mirrors the element; its rectangle stays the same set of pixels.
    return {glm::min(a, b), glm::abs(b - a)};
}

std::vector<RectLayout*> DrawOrder(const Scene& scene) {
    std::vector<RectLayout*> out;
    for (const auto& o : scene.objects()) {
        if (!o->parent()) {
            CollectDrawOrder(*o, out);
        }
    }
    return out;
}

} // namespace engine
