/*
 * Tells GL how the bytes of Vertex and InstanceData feed the shader's attribute slots. The
 * per-instance slots read the instance buffer where their arrays are enabled and the constants of
 * IdentityInstance where they are not, so the same shaders serve instanced meshes and merged
 * batches. The pointer functions store their settings in the bound vertex array, together with the
 * bound array buffer, so both must be bound first.
 */
#include "platform/render/GlLayout.h"

#include "platform/render/FramePlan.h"
#include "platform/render/GlShaders.h"

#include <epoxy/gl.h>

namespace engine {

namespace {
constexpr GLuint kInstanceSlots[] = {glsl::kRow0,          glsl::kRow0 + 1,    glsl::kRow0 + 2,
                                     glsl::kNormal0,       glsl::kNormal0 + 1, glsl::kNormal0 + 2,
                                     glsl::kInstanceColor, glsl::kUvTransform};

void* At(std::size_t offset) {
    return reinterpret_cast<void*>(offset);
}
} // namespace

void MeshVertexLayout() {
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(glsl::kPosition);
    glVertexAttribPointer(glsl::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          At(offsetof(Vertex, position)));
    glEnableVertexAttribArray(glsl::kNormal);
    glVertexAttribPointer(glsl::kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          At(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(glsl::kUv);
    glVertexAttribPointer(glsl::kUv, 2, GL_FLOAT, GL_FALSE, stride, At(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(glsl::kColor);
    // Colours are four bytes, normalised so that 255 reaches the shader as 1.0.
    glVertexAttribPointer(glsl::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          At(offsetof(Vertex, color)));
}

void EnableInstanceAttributes() {
    for (GLuint slot : kInstanceSlots) {
        glEnableVertexAttribArray(slot);
        glVertexAttribDivisor(slot, 1);
    }
}

void InstanceLayout(std::size_t offset) {
    constexpr GLsizei stride = sizeof(InstanceData);
    for (unsigned i = 0; i < 3; ++i) {
        // Row 1 of the third instance, with offset 232, starts at byte 232 + 16 = 248.
        glVertexAttribPointer(glsl::kRow0 + i, 4, GL_FLOAT, GL_FALSE, stride,
                              At(offset + offsetof(InstanceData, row) + i * sizeof(glm::vec4)));
        glVertexAttribPointer(glsl::kNormal0 + i, 3, GL_FLOAT, GL_FALSE, stride,
                              At(offset + offsetof(InstanceData, normal) + i * sizeof(glm::vec3)));
    }
    glVertexAttribPointer(glsl::kInstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                          At(offset + offsetof(InstanceData, color)));
    glVertexAttribPointer(glsl::kUvTransform, 4, GL_FLOAT, GL_FALSE, stride,
                          At(offset + offsetof(InstanceData, uvTransform)));
}

// These constants belong to the context, not to a vertex array, so one call serves many batches.
// White and a unit scale leave the baked colours and texture coordinates unchanged.
void IdentityInstance() {
    glVertexAttrib4f(glsl::kRow0, 1, 0, 0, 0);
    glVertexAttrib4f(glsl::kRow0 + 1, 0, 1, 0, 0);
    glVertexAttrib4f(glsl::kRow0 + 2, 0, 0, 1, 0);
    glVertexAttrib3f(glsl::kNormal0, 1, 0, 0);
    glVertexAttrib3f(glsl::kNormal0 + 1, 0, 1, 0);
    glVertexAttrib3f(glsl::kNormal0 + 2, 0, 0, 1);
    glVertexAttrib4f(glsl::kInstanceColor, 1, 1, 1, 1);
    glVertexAttrib4f(glsl::kUvTransform, 1, 1, 0, 0);
}

} // namespace engine
