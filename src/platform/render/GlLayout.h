#pragma once

// How vertices and instances are laid out for the shaders (slots in GlShaders.h).

#include <cstddef>

namespace engine {

// Points the mesh vertex attributes at the bound vertex buffer.
void MeshVertexLayout();
// Enables the per-instance attributes of the bound vertex array, one step per instance.
void EnableInstanceAttributes();
// Points the per-instance attributes at the bound instance buffer from byte `offset` on.
void InstanceLayout(std::size_t offset);
// Sets the per-instance attributes to constants for vertices already in world space.
void IdentityInstance();

} // namespace engine
