#pragma once

#include "platform/render/Mesh.h"

namespace engine {

// A dome of directions for the sky, from 10 degrees below the horizon to the zenith, with rings
// close together near the horizon where the colours change fastest.
MeshData SkyDomeData();
// A disc as a fan of unit offsets in its own plane; the sky shader places it at the sun.
MeshData SunDiscData();

} // namespace engine
