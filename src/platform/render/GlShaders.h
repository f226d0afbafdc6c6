#pragma once

// Shader sources, written in the common subset of GLSL 3.30 and GLSL ES 3.00: the header
// (version line and precision) is chosen at run time for the context in use.

#include <string>

namespace engine::glsl {

// Feature switches of the lit shader, combined as bits.
enum LitFeature : unsigned {
    kTextured = 1,
    kShadows = 2,
};
inline constexpr unsigned kLitVariants = 4;

std::string Header(bool gles);
std::string LitVertex(unsigned features);
std::string LitFragment(unsigned features);
std::string DepthVertex();
std::string DepthFragment();
std::string SkyVertex();
std::string SkyFragment();
std::string UpscaleVertex();
std::string UpscaleFragment();

// Vertex attribute slots shared by every mesh layout.
inline constexpr unsigned kPosition = 0, kNormal = 1, kUv = 2, kColor = 3;
inline constexpr unsigned kRow0 = 4, kNormal0 = 7, kInstanceColor = 10, kUvTransform = 11;

} // namespace engine::glsl
