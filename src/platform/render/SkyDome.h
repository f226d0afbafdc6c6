#pragma once

#include "platform/render/Mesh.h"

namespace engine {

// A sphere of directions for the sky, with rings close together near the horizon where the
// colours change fastest.
MeshData SkyDomeData();
// A disc as a fan of unit offsets in its own plane; the sky shader places it at the sun.
MeshData SunDiscData();

} // namespace engine
