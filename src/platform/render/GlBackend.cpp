// The OpenGL back end: turns a FramePlan into draw calls. Works on an OpenGL 3.3 core or an
// OpenGL ES 3.0 context and uses nothing beyond what both offer.
#include "platform/render/GlLayout.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlShaders.h"
#include "platform/render/GlTargets.h"
#include "platform/render/MemoryInfo.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SkyDome.h"
#include "platform/render/Textures.h"
#include "platform/render/Window.h"

#include <array>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace engine {

namespace {

constexpr GLenum kGpuMemoryDedicatedNvx = 0x9047; // GL_NVX_gpu_memory_info, in KB
constexpr GLenum kTextureFreeMemoryAti = 0x87FC;  // GL_ATI_meminfo, four values in KB
// Render sweeps the mesh cache on each frame whose number is a multiple of this.
constexpr std::uint64_t kSweepFrames = 120;

void Uniform(GLint loc, glm::vec3 v) {
    glUniform3fv(loc, 1, glm::value_ptr(v));
}

void Uniform(GLint loc, const glm::mat4& m) {
    glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(m));
}

// The lit program of one feature set, with its uniforms looked up once.
struct LitProgram {
    // Zero until Lit links the program on first use.
    GLuint id = 0;
    GLint viewProjection = -1, shadowMatrix = -1, normalOffset = -1, shadowMap = -1, texture = -1,
          sunDirection = -1, sunColor = -1, skyAmbient = -1, groundAmbient = -1, fogColor = -1,
          fogScale = -1;
    // Zero means never prepared: Render raises frame_ before it draws, so the first frame is
    // number 1.
    std::uint64_t preparedFrame = 0; // frame its per-frame uniforms were last set
};

// A field whose extension is absent keeps its default. The driver is asked once, in the
// constructor, and the answer is kept in facts_.
GpuMemoryFacts QueryMemory() {
    GpuMemoryFacts f;
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        glGetIntegerv(kGpuMemoryDedicatedNvx, &f.dedicatedKB);
    }
    if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
        // A failed query writes nothing, so -1 would be passed on as the free amount.
        GLint ati[4] = {-1, -1, -1, -1};
        glGetIntegerv(kTextureFreeMemoryAti, ati);
        f.freeTextureKB = ati[0];
    }
    const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    f.renderer = r ? r : "";
    // Empties the error queue, so that an error raised by the queries is not picked up later by
    // the check in ReadPixels.
    while (glGetError() != GL_NO_ERROR) {
    }
    return f;
}

// Render drives the whole frame: it uploads the instances, draws the shadow map, then the scene,
// and scales or resolves the result onto the window if it was drawn off screen. Programs, textures
// and the sky's buffers are made on first use and kept until destruction. The GL context must be
// current for construction, for each call that draws or reads, and for destruction.
class GlBackend final : public RenderBackend {
public:
    explicit GlBackend(Window& window)
        : window_(window), header_(glsl::Header(window.isGLES())), facts_(QueryMemory()),
          instanceBuffer_(MakeBuffer()), meshes_(instanceBuffer_) {
        glGenVertexArrays(1, &emptyVao_);
    }

    // GL ignores the name 0 when deleting, so things that were never made need no check. The mesh
    // cache frees its own buffers after this body has run, so the context must outlive the whole
    // object.
    ~GlBackend() override {
        for (auto& p : lit_) {
            glDeleteProgram(p.id);
        }
        glDeleteProgram(depthProgram_);
        glDeleteProgram(skyProgram_);
        glDeleteBuffers(2, skyBuffers_.data());
        glDeleteVertexArrays(1, &skyVao_);
        glDeleteProgram(upscaleProgram_);
        glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
        scene_.Free();
        resolve_.Free();
        shadow_.Free();
        glDeleteBuffers(1, &instanceBuffer_);
        glDeleteVertexArrays(1, &emptyVao_);
    }

    // Works on a copy of the facts, because system memory comes with each call while the GL values
    // stay as first read.
    int GraphicsMemoryMB(int systemMB) const override {
        GpuMemoryFacts f = facts_;
        f.systemMB = systemMB;
        return EstimateGraphicsMemoryMB(f);
    }

    BackendCounts Render(const FramePlan& plan) override;
    bool ReadPixels(Image& out) override;

private:
    static GLuint MakeBuffer() {
        GLuint b = 0;
        glGenBuffers(1, &b);
        return b;
    }

    void EnsureTextures(int mipmapLimit);
    LitProgram& Lit(unsigned features);
    // Uses the lit program for a texture (or none), with or without the shadow lookup, and
    // binds that texture.
    void UseLit(const FramePlan& plan, Texture texture, bool shadowed = true);
    void DrawShadowMap(const FramePlan& plan, BackendCounts& counts);
    void DrawOpaque(const FramePlan& plan, BackendCounts& counts);
    void DrawRuns(const FramePlan& plan, const std::vector<InstanceRun>& runs, bool lit,
                  BackendCounts& counts);
    void DrawBatch(const BatchDraw& d);
    void DrawSky(const FramePlan& plan, BackendCounts& counts);
    // Puts the scene drawn off screen onto the window.
    void Show(const RenderTarget& scene, glm::ivec2 out);

    Window& window_;
    std::string header_;
    GpuMemoryFacts facts_;
    // Must stay declared before meshes_: members are initialised in order of declaration, and the
    // cache is handed this buffer's name.
    GLuint instanceBuffer_;
    GlMeshCache meshes_;
    GLuint emptyVao_ = 0;
    std::uint64_t frame_ = 0;
    // Indexed directly by the feature bits, one slot for each combination.
    std::array<LitProgram, glsl::kLitVariants> lit_{};
    GLuint depthProgram_ = 0;
    GLint depthViewProjection_ = -1;
    GLuint skyProgram_ = 0;
    GLuint upscaleProgram_ = 0;
    // The sky dome (see SkyDome.h): its corners, and the patches of this frame as indices.
    GLuint skyVao_ = 0;
    std::array<GLuint, 2> skyBuffers_{}; // vertices, indices
    // The first list is the whole dome, six indices a patch; the second is refilled each frame and
    // keeps its capacity.
    std::vector<std::uint32_t> skyDomeIndices_, skyIndices_;
    MeshPtr sunDisc_;
    std::array<GLuint, kTextureKinds> textures_{};
    bool texturesMade_ = false;
    // Starts at -1 so that the first limit of 0 or more differs from it and is applied.
    int mipmapLimit_ = -1;
    RenderTarget scene_, resolve_;
    ShadowMap shadow_;
    unsigned shadowFeatures_ = 0; // kShadows while this frame has a shadow map
};

// Makes the textures once, then touches them again only when the mipmap limit changes. It binds on
// whichever texture unit is active, so it leaves that unit's binding changed.
void GlBackend::EnsureTextures(int mipmapLimit) {
    if (!texturesMade_) {
        texturesMade_ = true;
        glGenTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
        for (int k = 0; k < kTextureKinds; ++k) {
            const Texture kind = static_cast<Texture>(k);
            const Image img = MakeTextureImage(kind, TextureSize(kind));
            glBindTexture(GL_TEXTURE_2D, textures_[static_cast<std::size_t>(k)]);
            // The textures are grey: one byte a texel, read back as (l, l, l, 1), a quarter of
            // the memory each lookup touches.
            std::vector<std::uint8_t> grey(img.rgba.size() / 4);
            for (std::size_t i = 0; i < grey.size(); ++i) {
                grey[i] = img.rgba[i * 4];
            }
            // Rows of single bytes are packed without padding. With the default alignment of 4, an
            // image 6 texels wide would be read as if each row took 8 bytes.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, img.width, img.height, 0, GL_RED,
                         GL_UNSIGNED_BYTE, grey.data());
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            const GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, GL_ONE};
            // The four swizzle parameters have consecutive values and are set one by one, as
            // OpenGL ES 3.0 has no call that takes all four at once.
            for (int c = 0; c < 4; ++c) {
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + c, swizzle[c]);
            }
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            // One texel of one mip level per lookup: on a software renderer blending four costs
            // about a sixth of the town's frame. The textures are soft or made of wide bands,
            // and the grain is drawn at twice the others' size, so texels seen up close stay
            // small enough not to show.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
    }
    // With a limit of 2, a texture of 256 texels a side is sampled from its 64-texel level down.
    // The larger levels stay allocated, so the limit can be lowered again without a new upload.
    if (mipmapLimit != mipmapLimit_) {
        // Dropping the largest levels: every texture is sampled from level `mipmapLimit` on.
        for (GLuint t : textures_) {
            glBindTexture(GL_TEXTURE_2D, t);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, mipmapLimit);
        }
        mipmapLimit_ = mipmapLimit;
    }
}

// Links the variant on first request, so only combinations that are drawn cost a compile.
// `features` must be below kLitVariants. The returned reference stays valid because the array
// never moves its elements.
LitProgram& GlBackend::Lit(unsigned features) {
    LitProgram& p = lit_[features];
    if (!p.id) {
        p.id = LinkProgram(header_, glsl::LitVertex(features), glsl::LitFragment(features));
        // A uniform that a variant does not use yields -1, which the glUniform calls silently
        // ignore.
        auto u = [&](const char* name) { return glGetUniformLocation(p.id, name); };
        p.viewProjection = u("uViewProjection");
        p.shadowMatrix = u("uShadowMatrix");
        p.normalOffset = u("uNormalOffset");
        p.shadowMap = u("uShadowMap");
        p.texture = u("uTexture");
        p.sunDirection = u("uSunDirection");
        p.sunColor = u("uSunColor");
        p.skyAmbient = u("uSkyAmbient");
        p.groundAmbient = u("uGroundAmbient");
        p.fogColor = u("uFogColor");
        p.fogScale = u("uFogScale");
    }
    return p;
}

// Uniform values stay with their program, so each variant is given the frame's values once, on its
// first use in that frame. The texture belongs to the single run or batch and is bound on every
// call, before the early return. plan.sky must not be null here.
void GlBackend::UseLit(const FramePlan& plan, Texture texture, bool shadowed) {
    // A caller passing `shadowed` as false gets the variant without the lookup even when the frame
    // has a shadow map.
    const unsigned features =
        (shadowed ? shadowFeatures_ : 0u) | (texture != Texture::None ? glsl::kTextured : 0u);
    LitProgram& p = Lit(features);
    glUseProgram(p.id);
    if (texture != Texture::None) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_[static_cast<std::size_t>(texture)]);
    }
    if (p.preparedFrame == frame_) {
        return;
    }
    p.preparedFrame = frame_;
    const SkyMaterial& sky = *plan.sky;
    Uniform(p.viewProjection, plan.viewProjection);
    Uniform(p.sunDirection, glm::normalize(sky.sunDirection));
    Uniform(p.sunColor, sky.sunColor * sky.sunIntensity);
    Uniform(p.skyAmbient, glm::mix(sky.horizonColor, sky.zenithColor, 0.5f) * sky.ambientIntensity);
    Uniform(p.groundAmbient, sky.groundColor * sky.ambientIntensity);
    Uniform(p.fogColor, sky.horizonColor);
    // Fog grows with the square of the depth, nearly opaque at the view distance.
    const float d = plan.viewDistance;
    // With a density of 1 and a view distance of 600, scale times depth squared is 0.75 at 300 and
    // 3 at 600.
    glUniform1f(p.fogScale, 3.0f * sky.fogDensity / (d * d));
    glUniform1i(p.texture, 0);
    if (features & glsl::kShadows) {
        Uniform(p.shadowMatrix, plan.shadowViewProjection);
        // Unit 1 is where DrawShadowMap leaves the finished map bound; unit 0 holds the surface
        // texture.
        glUniform1i(p.shadowMap, 1);
        // The offset follows the distance covered per texel, so a coarser map gets a larger one: a
        // shadow distance of 120 on a map of 2048 gives about 0.088.
        glUniform1f(p.normalOffset, 1.5f * plan.shadowDistance / static_cast<float>(shadow_.size));
    }
}

// One instanced call per run, all reading from the single instance buffer that Render filled. With
// `lit` false no program is chosen, and the one the caller has bound, such as the depth program,
// stays in use.
void GlBackend::DrawRuns(const FramePlan& plan, const std::vector<InstanceRun>& runs, bool lit,
                         BackendCounts& counts) {
    for (const InstanceRun& run : runs) {
        if (lit) {
            UseLit(plan, run.texture);
        }
        const GpuDraw m = meshes_.Mesh(run.mesh);
        glBindVertexArray(m.vao);
        // The attribute pointers record whichever array buffer is bound when they are set, and an
        // upload in the mesh cache may have left another one there.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // Neither GL 3.3 nor ES 3.0 can start at a given instance, so the pointers are moved
        // instead: a run with first = 10 starts at byte 1160.
        InstanceLayout(run.first * sizeof(InstanceData));
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(run.count));
        ++counts.drawCalls;
        // A mesh of 36 indices drawn 5 times counts 12 * 5 = 60 triangles.
        counts.triangles += m.indexCount / 3 * static_cast<int>(run.count);
    }
}

// Needs a program in use and IdentityInstance called beforehand, because a batch's vertex array
// does not enable the per-instance attributes. Passing frame_ marks the batch as used, which keeps
// Sweep from freeing it.
void GlBackend::DrawBatch(const BatchDraw& d) {
    const GpuDraw g = meshes_.Batch(*d.batch, frame_);
    glBindVertexArray(g.vao);
    // The offset is in bytes: firstIndex 300 starts 1200 bytes into the index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(d.firstIndex * sizeof(std::uint32_t)));
}

// Draws the casters' depth as seen from the light. shadowFeatures_ is set only at the very end, so
// if the map cannot be made the early return leaves the lit programs without a shadow lookup. It
// leaves its own framebuffer and viewport bound, which Render replaces before drawing the scene.
void GlBackend::DrawShadowMap(const FramePlan& plan, BackendCounts& counts) {
    // Not sampled while it is drawn into.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    if (!shadow_.Ensure(plan.quality->shadowMapSize, plan.quality->softShadows)) {
        return;
    }
    if (!depthProgram_) {
        depthProgram_ = LinkProgram(header_, glsl::DepthVertex(), glsl::DepthFragment());
        depthViewProjection_ = glGetUniformLocation(depthProgram_, "uViewProjection");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_.fbo);
    glViewport(0, 0, shadow_.size, shadow_.size);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Clearing obeys the depth mask, so writing must be on before glClear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Only faces turned to the sun cast: of a closed shape they are the nearer ones, which the
    // map keeps anyway, and an open one casts from its sunward side. Half the faces to fill.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Pushes the stored depths away from the light, more so on steep slopes, so that lit surfaces
    // do not shadow themselves through rounding.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    glUseProgram(depthProgram_);
    Uniform(depthViewProjection_, plan.shadowViewProjection);
    const int before = counts.drawCalls;
    IdentityInstance();
    for (const BatchDraw& d : plan.staticCasters) {
        DrawBatch(d);
        ++counts.drawCalls;
    }
    DrawRuns(plan, plan.casters, false, counts);
    // Shadow calls are part of the total as well; this records their share as the difference.
    counts.shadowDrawCalls = counts.drawCalls - before;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE1);
    // Bound only now that drawing into it is finished, for the lit programs to sample through unit
    // 1.
    glBindTexture(GL_TEXTURE_2D, shadow_.texture);
    glActiveTexture(GL_TEXTURE0);
    shadowFeatures_ = glsl::kShadows;
}

void GlBackend::DrawOpaque(const FramePlan& plan, BackendCounts& counts) {
    // Moving things first: they are usually nearest (the player's bus before the camera), and
    // what they hide is then not shaded at all.
    DrawRuns(plan, plan.opaque, true, counts);
    // Sets the constants the batches need in place of instance data; the runs above read theirs
    // from the buffer.
    IdentityInstance();
    for (const BatchDraw& d : plan.staticOpaque) {
        // Batches that do not reach into the shadow map's box take the cheaper variant without the
        // lookup.
        UseLit(plan, d.batch->texture, d.shadowed);
        DrawBatch(d);
        ++counts.drawCalls;
        counts.triangles += static_cast<int>(d.indexCount / 3);
    }
}

// Runs after the opaque pass, so the depth test drops sky pixels that are already covered, and
// before the transparent one, which blends over the sky. The plan's patches and the sun disc share
// one program. The state changed here is put back at the end for the transparent pass.
void GlBackend::DrawSky(const FramePlan& plan, BackendCounts& counts) {
    if (!skyProgram_) {
        skyProgram_ = LinkProgram(header_, glsl::SkyVertex(), glsl::SkyFragment());
        // Held as a member because the mesh cache does not own its meshes: without this pointer
        // the disc would be swept as expired.
        sunDisc_ = MakeMesh(SunDiscData(), "sun disc");
        MeshData dome = SkyDomeData();
        skyDomeIndices_ = std::move(dome.indices);
        glGenVertexArrays(1, &skyVao_);
        glGenBuffers(2, skyBuffers_.data());
        glBindVertexArray(skyVao_);
        glBindBuffer(GL_ARRAY_BUFFER, skyBuffers_[0]);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(dome.vertices.size() * sizeof(Vertex)),
                     dome.vertices.data(), GL_STATIC_DRAW);
        MeshVertexLayout();
        // This binding is stored in the vertex array, so binding skyVao_ later is enough to refill
        // and draw from the index buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyBuffers_[1]);
    }
    const SkyMaterial& sky = *plan.sky;
    glUseProgram(skyProgram_);
    auto u = [this](const char* name) { return glGetUniformLocation(skyProgram_, name); };
    // Cutting the view down to 3x3 drops its translation, so the dome turns with the camera but
    // never comes nearer.
    Uniform(u("uViewRotationProjection"), plan.projection * glm::mat4(glm::mat3(plan.view)));
    Uniform(u("uZenith"), sky.zenithColor);
    Uniform(u("uHorizon"), sky.horizonColor);
    Uniform(u("uGround"), sky.groundColor);
    Uniform(u("uSunColor"), sky.sunColor);
    Uniform(u("uSunDirection"), glm::normalize(sky.sunDirection));
    glUniform1f(u("uSunIntensity"), sky.sunIntensity);
    // Only where nothing was drawn: the sky lies on the far plane.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    const GLint disc = u("uSunDisc");
    skyIndices_.clear();
    for (std::uint32_t patch : plan.skyPatches) {
        // Patch 7 takes indices 42 to 47. A patch number must lie within the dome, as the range is
        // not checked.
        const auto first = skyDomeIndices_.begin() + static_cast<std::ptrdiff_t>(6 * patch);
        skyIndices_.insert(skyIndices_.end(), first, first + 6);
    }
    if (!skyIndices_.empty()) {
        glUniform1f(disc, 0.0f);
        glBindVertexArray(skyVao_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(skyIndices_.size() * sizeof(std::uint32_t)),
                     skyIndices_.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(skyIndices_.size()), GL_UNSIGNED_INT,
                       nullptr);
        ++counts.drawCalls;
    }
    // Tells the shared program that the disc follows. The disc is drawn even when no patch is.
    glUniform1f(disc, 1.0f);
    const GpuDraw g = meshes_.Mesh(sunDisc_);
    glBindVertexArray(g.vao);
    glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
    ++counts.drawCalls;
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// There are three routes: a multisampled picture of the window's size is resolved straight into
// the window; one of another size is first resolved into resolve_ and then scaled; a
// single-sampled one is scaled directly from its texture.
void GlBackend::Show(const RenderTarget& scene, glm::ivec2 out) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.fbo);
    const RenderTarget* source = &scene;
    if (scene.samples > 0) {
        // A multisample resolve cannot scale, so the direct blit is possible only when both sizes
        // match.
        if (scene.size == out) {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, out.x, out.y, 0, 0, out.x, out.y, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return;
        }
        // A multisampled picture is resolved at its own size before it is scaled.
        resolve_.Ensure(scene.size, 0, false);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.fbo);
        glBlitFramebuffer(0, 0, scene.size.x, scene.size.y, 0, 0, scene.size.x, scene.size.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = &resolve_;
    }
    // Scaled up onto the window by one textured triangle: cheaper than a filtered blit on
    // software renderers.
    if (!upscaleProgram_) {
        upscaleProgram_ = LinkProgram(header_, glsl::UpscaleVertex(), glsl::UpscaleFragment());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, out.x, out.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(upscaleProgram_);
    glUniform1i(glGetUniformLocation(upscaleProgram_, "uScene"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source->color);
    // The shader makes the triangle's corners without reading attributes, yet a core context still
    // demands a bound vertex array.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Unbinds the picture so it is not still attached to this unit when the next frame draws into
    // it.
    glBindTexture(GL_TEXTURE_2D, 0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

// The order matters: textures and instances must be in place before any pass, and the shadow map
// before the lit passes that sample it. plan.quality must be set, and plan.sky too whenever lit
// things or the sky are drawn.
BackendCounts GlBackend::Render(const FramePlan& plan) {
    ++frame_;
    BackendCounts counts;
    const glm::ivec2 out = plan.outputSize;
    const QualityPreset& q = *plan.quality;
    EnsureTextures(plan.mipmapLimit);

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Uploads the instances of the shadow, opaque and transparent runs together, since each run is
    // only a range in this list. Specifying the buffer anew lets the driver hand out fresh storage
    // instead of waiting for the last frame.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(plan.instances.size() * sizeof(InstanceData)),
                 plan.instances.empty() ? nullptr : plan.instances.data(), GL_STREAM_DRAW);

    // Reset each frame, or a frame without shadows would go on sampling the old map.
    shadowFeatures_ = 0;
    if (plan.hasCamera && plan.shadows) {
        DrawShadowMap(plan, counts);
    }

    // Rounds to the nearest pixel: a width of 1366 at a scale of 0.75 gives 1024.5 and becomes
    // 1025. The lower bound of 1 keeps a tiny window or scale from asking for an empty target.
    const glm::ivec2 size =
        glm::max(glm::ivec2(glm::vec2(out) * q.renderScale + 0.5f), glm::ivec2(1));
    // Antialiasing needs a multisampled target of its own, even at full size.
    const bool offscreen = size != out || q.antiAliasing > 0;
    if (offscreen) {
        scene_.Ensure(size, q.antiAliasing, true);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? scene_.fbo : 0);
    counts.sceneSize = size;
    glViewport(0, 0, size.x, size.y);
    // Without a camera the frame is plain opaque black; with a sky, the ground colour lies behind
    // whatever the drawn patches leave uncovered.
    const glm::vec4 clear = !plan.hasCamera ? glm::vec4(0, 0, 0, 1)
                            : plan.drawSky  ? glm::vec4(plan.sky->groundColor, 1)
                                            : plan.clearColor;
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    if (plan.hasCamera) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CCW);
        glDisable(GL_BLEND);
        DrawOpaque(plan, counts);
        if (plan.drawSky) {
            DrawSky(plan, counts);
        }
        // The depth test stays on but writing is off, so opaque things hide transparent ones while
        // these do not cut each other out. They blend in the order the plan lists them.
        if (!plan.transparent.empty()) {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives
            // 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            DrawRuns(plan, plan.transparent, true, counts);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        }
    }

    if (offscreen) {
        Show(scene_, out);
    }
    // Leaves no vertex array bound, so that a later index buffer binding cannot alter the last one
    // drawn.
    glBindVertexArray(0);
    if (frame_ % kSweepFrames == 0) {
        meshes_.Sweep(frame_);
    }
    return counts;
}

// Reads the window's back buffer, so it must be called after Render and before the buffers are
// swapped, when their contents become undefined. On failure `out` is left as it was.
bool GlBackend::ReadPixels(Image& out) {
    const glm::ivec2 size = window_.drawableSize();
    if (size.x <= 0 || size.y <= 0) {
        return false;
    }
    Image img(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> raw(img.rgba.size());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) {
        return false;
    }
    // GL's rows run bottom-up; the window has no use for alpha.
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y) {
        std::uint8_t* dst = img.rgba.data() + static_cast<std::size_t>(y) * row;
        // Flips the picture: at a height of 720, row 0 of the result comes from row 719 of the raw
        // data.
        const std::uint8_t* src = raw.data() + static_cast<std::size_t>(size.y - 1 - y) * row;
        for (std::size_t i = 0; i < row; i += 4) {
            dst[i] = src[i];
            dst[i + 1] = src[i + 1];
            dst[i + 2] = src[i + 2];
            dst[i + 3] = 255;
        }
    }
    out = std::move(img);
    return true;
}

} // namespace

// The class is local to this file, so this is the way to get one. The window's context must
// already be current, as the constructor calls GL.
std::unique_ptr<RenderBackend> MakeGlBackend(Window& window) {
    return std::make_unique<GlBackend>(window);
}

} // namespace engine
