/*
 * Creates and releases the framebuffers that are drawn into away from the window: a colour target
 * with optional depth, and a depth-only shadow map that is sampled with comparison. Ensure is
 * meant to be called before each use: it returns early while the request matches what exists, and
 * otherwise frees the old objects and builds new ones. Building leaves the new framebuffer bound,
 * while the early return leaves the binding alone, so callers should bind what they need
 * themselves. Free has to run while the GL context is current.
 */
#include "platform/render/GlTargets.h"

#include <cstdio>
#include <epoxy/gl.h>

namespace engine {

void RenderTarget::Free() {
    glDeleteFramebuffers(1, &fbo);
    // The sample count tells which kind of object `color` names, so it must still hold the value
    // the target was built with.
    if (samples > 0) {
        glDeleteRenderbuffers(1, &color);
    } else {
        glDeleteTextures(1, &color);
    }
    // GL ignores the name 0, so a target without depth, or one never built, passes through here
    // without harm.
    glDeleteRenderbuffers(1, &depth);
    *this = RenderTarget{};
}

void RenderTarget::Ensure(glm::ivec2 wanted, int samplesWanted, bool withDepth) {
    if (fbo && size == wanted && samples == samplesWanted) {
        return;
    }
    // Must come before the fields below are overwritten, because Free reads the old sample count.
    Free();
    size = wanted;
    samples = samplesWanted;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (samples > 0) {
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    } else {
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // Only level 0 exists, and GL's default minifying filter expects mipmaps; without this the
        // texture would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }
    if (withDepth) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        // With 0 samples this call acts as plain renderbuffer storage, so one path serves both
        // cases and depth has the same sample count as colour, which a complete framebuffer
        // requires.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x,
                                         size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        std::fprintf(stderr, "scene target %dx%d (%d samples) is incomplete\n", size.x, size.y,
                     samples);
    }
}

void ShadowMap::Free() {
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &texture);
    *this = ShadowMap{};
}

bool ShadowMap::Ensure(int wanted, bool smoothWanted) {
    if (fbo && size == wanted) {
        // A change of filter alone is a texture parameter, so the storage and framebuffer are
        // kept.
        if (smooth != smoothWanted) {
            // Hard shadows read one texel; smooth ones let the sampler blend four comparisons.
            const GLint filter = smoothWanted ? GL_LINEAR : GL_NEAREST;
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            glBindTexture(GL_TEXTURE_2D, 0);
            smooth = smoothWanted;
        }
        return true;
    }
    Free();
    size = wanted;
    smooth = smoothWanted;
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Sixteen bits of depth: over the few hundred metres the sun's view spans that is a step
    // of about half a centimetre, far below the offsets that keep surfaces from shadowing
    // themselves, and half the memory of 24 bits to write and to read back per pixel.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a sampler2DShadow lookup return the result of a comparison instead of the stored
    // depth: 1 where the reference is at or nearer than the stored value, 0 where it is behind.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // There is no colour attachment, and desktop GL 3.3 counts a framebuffer as incomplete if its
    // draw or read buffer names a missing one. The array form is used because GLES has no
    // glDrawBuffer.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok) {
        std::fprintf(stderr, "shadow map %d is incomplete\n", size);
    }
    return ok;
}

} // namespace engine
