/*
 * Draws batched UI quads with OpenGL, using three programs built from one vertex shader: boxes,
 * boxes with a radial sweep, and glyphs. The constructor makes the programs, the vertex array and
 * the atlas texture. Draw then uploads changed atlas rows, enlarges the index buffer if needed,
 * streams the vertices and issues one indexed call per batch. The Gl struct holds the handles and
 * remembers what has been uploaded, so later calls send only what is new.
 */
#include "platform/render/uidraw/GlUiPass.h"

#include "platform/render/GlProgram.h"
#include "platform/render/GlShaders.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <epoxy/gl.h>
#include <string>
#include <vector>

namespace engine {

namespace {

// GLSL ES has no noperspective, nor needs it: the UI's quads lie flat on the screen, so both
// ways of interpolating agree (desktop GL skips the divide by w).
const char* kPrelude = R"(
#ifdef GL_ES
#define SCREEN_LINEAR
#else
#define SCREEN_LINEAR noperspective
#endif
)";

// One vertex shader for the three programs: each works out per quad what its fragments
// would otherwise each work out again (the inner box, a reciprocal, the sweep's end).
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec3 aKind;
uniform vec2 uWindow;
SCREEN_LINEAR out vec2 vLocal;
SCREEN_LINEAR out vec4 vColour;
#ifdef GLYPH
// Coverage as a straight line in the atlas value: x slope, y offset.
flat out vec2 vRamp;
#else
// The box the corners round off (half size less the corner), the corner radius, and half
// the rim's width (a distance no shape reaches when it has none).
flat out vec4 vShape;
flat out float vEdge; // 1 / (2 × edge width)
#endif
#ifdef SWEPT
// The end of a radial fill's sweep as a direction (y up); whether it is past half a turn.
flat out vec3 vSweep;
#endif
void main() {
    vLocal = aLocal;
    vColour = aColour;
#ifdef GLYPH
    float scale = aShape.x / (2.0 * aShape.y);
    vRamp = vec2(scale, (aShape.z - 0.5019608 * aShape.x) / (2.0 * aShape.y) + 0.5);
#else
    vShape = vec4(aShape.xy - aShape.z, aShape.z, aShape.w > 0.0 ? aShape.w * 0.5 : 4096.0);
    vEdge = 0.5 / max(aKind.z, 0.5);
#endif
#ifdef SWEPT
    float turn = aKind.y * 6.2831853;
    vSweep = vec3(sin(turn), cos(turn), aKind.y > 0.5 ? 1.0 : 0.0);
#endif
    gl_Position = vec4(aPosition.x / uWindow.x * 2.0 - 1.0, 1.0 - aPosition.y / uWindow.y * 2.0,
                       0.0, 1.0);
}
)";

// The signed distance to a rounded box (a circle when the corner is half the side),
// optionally hollowed to a rim (a shape without one has a rim wider than any distance, which
// leaves the distance as it is) and swept clockwise from the top. The sweep is tested without
// an angle: a point is on the swept side of the end when the cross product with the end's
// direction says so, and right of the centre covers the first half turn.
const char* kShapeFragment = R"(
SCREEN_LINEAR in vec2 vLocal;
SCREEN_LINEAR in vec4 vColour;
flat in vec4 vShape;
flat in float vEdge;
#ifdef SWEPT
flat in vec3 vSweep;
#endif
out vec4 fragColour;
void main() {
    vec2 q = abs(vLocal) - vShape.xy;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    d = abs(d + vShape.w) - vShape.w;
    float coverage = clamp(0.5 - d * vEdge, 0.0, 1.0);
#ifdef SWEPT
    vec2 p = vec2(vLocal.x, -vLocal.y);
    float right = step(0.0, p.x);
    float before = step(0.0, vSweep.x * p.y - vSweep.y * p.x);
    coverage *= vSweep.z > 0.5 ? max(right, before) : right * before;
#endif
    fragColour = vec4(vColour.rgb, vColour.a * coverage);
}
)";

// The atlas's distance field, with its edge blurred and pushed out for shadows.
const char* kGlyphFragment = R"(
uniform sampler2D uAtlas;
SCREEN_LINEAR in vec2 vLocal;
SCREEN_LINEAR in vec4 vColour;
flat in vec2 vRamp;
out vec4 fragColour;
void main() {
    float coverage = clamp(texture(uAtlas, vLocal).r * vRamp.x + vRamp.y, 0.0, 1.0);
    fragColour = vec4(vColour.rgb, vColour.a * coverage);
}
)";

std::string Source(const char* body, const char* define = nullptr) {
    // The define has to come before the body, whose #ifdef blocks select the variant. Both stages
    // of the swept program need it: a fragment shader reading vSweep would not link with a vertex
    // shader that lacks it.
    return std::string(kPrelude) + (define ? std::string("#define ") + define + "\n" : "") + body;
}

} // namespace

struct GlUiPass::Gl {
    GLuint shapes = 0, swept = 0, glyphs = 0;
    // GL ignores a uniform set at location -1.
    GLint shapesWindow = -1, sweptWindow = -1, glyphsWindow = -1;
    GLuint vao = 0, vertices = 0, indices = 0, atlas = 0;
    // How many quads the index buffer covers so far; it only grows.
    std::size_t indexQuads = 0;
    // False until the first upload has given the texture its storage; from then on changed rows
    // are enough.
    bool atlasMade = false;
};

GlUiPass::GlUiPass(bool gles) : gl_(std::make_unique<Gl>()) {
    Gl& g = *gl_;
    const std::string header = glsl::Header(gles);
    g.shapes = LinkProgram(header, Source(kVertex), Source(kShapeFragment));
    g.swept = LinkProgram(header, Source(kVertex, "SWEPT"), Source(kShapeFragment, "SWEPT"));
    g.glyphs = LinkProgram(header, Source(kVertex, "GLYPH"), Source(kGlyphFragment));
    if (!g.shapes || !g.swept || !g.glyphs) {
        // The remaining handles stay 0, which the glDelete calls in the destructor ignore, and
        // ready() keeps Draw from using them.
        return;
    }
    g.shapesWindow = glGetUniformLocation(g.shapes, "uWindow");
    g.sweptWindow = glGetUniformLocation(g.swept, "uWindow");
    g.glyphsWindow = glGetUniformLocation(g.glyphs, "uWindow");
    // glUniform1i acts on the program in use, so the glyph program must be bound first. Unit 0 is
    // where Draw binds the atlas.
    glUseProgram(g.glyphs);
    glUniform1i(glGetUniformLocation(g.glyphs, "uAtlas"), 0);
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vertices);
    glGenBuffers(1, &g.indices);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    // The index buffer binding is stored in the vertex array, so Draw gets it back by binding the
    // array alone. The vertex buffer is instead captured by each glVertexAttribPointer call below,
    // and must be bound before them.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    // With a buffer bound, GL takes the pointer argument as a byte offset into it.
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, local)));
    glEnableVertexAttribArray(2);
    // Normalised, so the shader sees each colour byte as 0 to 1: 255 arrives as 1.0 and 51 as 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, shape)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, kind)));
    glBindVertexArray(0);

    glGenTextures(1, &g.atlas);
    glBindTexture(GL_TEXTURE_2D, g.atlas);
    // The default minifying filter expects mipmaps, and only level 0 is uploaded; without this the
    // texture would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlUiPass::~GlUiPass() {
    Gl& g = *gl_;
    glDeleteTextures(1, &g.atlas);
    glDeleteBuffers(1, &g.vertices);
    glDeleteBuffers(1, &g.indices);
    glDeleteVertexArrays(1, &g.vao);
    glDeleteProgram(g.shapes);
    glDeleteProgram(g.swept);
    glDeleteProgram(g.glyphs);
}

bool GlUiPass::ready() const {
    return gl_->shapes != 0 && gl_->swept != 0 && gl_->glyphs != 0;
}

GlUiPass::Result GlUiPass::Draw(const UiDrawList& list, GlyphAtlas& atlas, glm::ivec2 windowSize,
                                bool finish) {
    Gl& g = *gl_;
    // Returns before the changed rows are taken, so atlas changes stay pending for the next call
    // that does draw.
    if (!ready() || list.empty() || windowSize.x <= 0 || windowSize.y <= 0) {
        return {};
    }
    using Clock = std::chrono::steady_clock;
    if (finish) {
        glFinish();
    }
    const Clock::time_point start = Clock::now();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.atlas);
    // Atlas rows are packed at one byte per texel, while GL by default expects each row to start
    // on a multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Taking the rows also resets the atlas's record of them, so they must be uploaded in this
    // call. The first upload sends the whole picture and so covers them.
    const GlyphAtlas::Rows rows = atlas.TakeChangedRows();
    if (!g.atlasMade) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, atlas.pixels());
        g.atlasMade = true;
    } else if (rows.count > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, GlyphAtlas::kSize, rows.count, GL_RED,
                        GL_UNSIGNED_BYTE,
                        atlas.pixels() + static_cast<std::size_t>(rows.first) * GlyphAtlas::kSize);
    }

    const auto quads = static_cast<std::size_t>(list.quads());
    glBindVertexArray(g.vao);
    if (quads > g.indexQuads) {
        // Doubling keeps rebuilds rare: from nothing, 600 quads go 256, 512, 1024. The indices
        // depend only on the quad's number, so they serve later lists unchanged.
        std::size_t n = g.indexQuads ? g.indexQuads : 256;
        while (n < quads) {
            n *= 2;
        }
        std::vector<GLuint> index(n * 6);
        for (std::size_t q = 0; q < n; ++q) {
            const auto v = static_cast<GLuint>(q * 4);
            // Two triangles share the diagonal from the first to the third corner, so a quad's
            // vertices must run around its edge. Quad 2 gets 8, 9, 10 and 8, 10, 11.
            const GLuint pattern[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
            std::copy(pattern, pattern + 6, index.begin() + static_cast<std::ptrdiff_t>(q * 6));
        }
        // This fills the buffer attached to the bound vertex array, which is why the array is
        // bound above.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(index.size() * sizeof(GLuint)), index.data(),
                     GL_STATIC_DRAW);
        g.indexQuads = n;
    }
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    // Replacing the whole store lets the driver provide fresh memory instead of waiting for
    // earlier draws that still read the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);

    glViewport(0, 0, windowSize.x, windowSize.y);
    // All quads have the same depth, so list order alone decides what covers what. With culling
    // off, their winding does not matter.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are not premultiplied. Alpha has its own factors so that coverage builds up: 0.5
    // over 0.5 leaves 0.75, where the colour factors would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const auto w = static_cast<float>(windowSize.x), h = static_cast<float>(windowSize.y);
    const GLuint programs[3] = {g.shapes, g.swept, g.glyphs};
    const GLint windows[3] = {g.shapesWindow, g.sweptWindow, g.glyphsWindow};
    // Uniform values belong to a program, so each of the three needs the window size.
    for (int i = 0; i < 3; ++i) {
        glUseProgram(programs[i]);
        glUniform2f(windows[i], w, h);
    }
    // The loop above ends with the glyph program bound; this must match the last entry of
    // programs, or the first batch could be drawn with the wrong one.
    GLuint inUse = g.glyphs;
    int calls = 0;
    for (const UiBatch& b : list.batches) {
        const GLuint program = b.glyphs ? g.glyphs : b.swept ? g.swept : g.shapes;
        if (program != inUse) {
            glUseProgram(program);
            inUse = program;
        }
        // The offset is in bytes, at six 4-byte indices a quad: quad 10 starts at 240.
        const auto offset = static_cast<std::size_t>(b.firstQuad) * 6 * sizeof(GLuint);
        glDrawElements(GL_TRIANGLES, b.quads * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
        ++calls;
    }

    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    // These are set to fixed values, not to what they were before the call. The viewport and the
    // program stay as the pass left them.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    if (finish) {
        glFinish();
    }
    // Without finish, the time covers only issuing the commands, as the GPU may still be working
    // on them.
    return {calls, std::chrono::duration<double>(Clock::now() - start).count()};
}

} // namespace engine
