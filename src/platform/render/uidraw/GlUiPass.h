#pragma once

#include "platform/render/uidraw/GlyphAtlas.h"
#include "platform/render/uidraw/UiDrawList.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {

// Draws a UI draw list over the bound framebuffer, a draw call per batch (shapes and glyphs
// have a shader each; see BatchByKind), and keeps the glyph atlas's texture up to date. Made
// and used with the GL context current.
class GlUiPass {
public:
    explicit GlUiPass(bool gles);
    ~GlUiPass();
    GlUiPass(const GlUiPass&) = delete;
    GlUiPass& operator=(const GlUiPass&) = delete;

    // False when the shader did not build (nothing is then drawn).
    bool ready() const;
    // Draws the list's batches (none when it has not been batched). Returns the draw calls.
    // With `finish`, waits for the GPU before and after, so `seconds` is the pass's own time
    // with its GPU work (for benchmarks: it stalls the pipeline).
    struct Result {
        int drawCalls = 0;
        double seconds = 0;
    };
    Result Draw(const UiDrawList& list, GlyphAtlas& atlas, glm::ivec2 windowSize,
                bool finish = false);

private:
    struct Gl;
    std::unique_ptr<Gl> gl_;
};

} // namespace engine
