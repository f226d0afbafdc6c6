/*
 * Assembles the GLSL for lit surfaces, depth-only drawing, the sky and the scaling of a finished
 * scene onto another target. The bodies carry no version line, so the text from Header has to be
 * put in front of each before compiling. The lit stages are generated per feature set, with
 * preprocessor switches placed ahead of a fixed body. The lit and depth vertex stages share one
 * block of instance inputs, which keeps their attribute slots and world positions the same.
 */
#include "platform/render/GlShaders.h"

namespace engine::glsl {

namespace {

// Turns feature bits into preprocessor lines: 3 gives both switches, 0 gives an empty string. Both
// lit stages must be built from the same bits, since the switches also decide which varyings one
// stage writes and the other reads.
std::string Defines(unsigned f) {
    std::string d;
    if (f & kTextured) {
        d += "#define TEXTURED 1\n";
    }
    if (f & kShadows) {
        d += "#define SHADOWS 1\n";
    }
    return d;
}

// The placement of an instance: three rows of an affine matrix, and its normal matrix.
const char* kInstanceInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iRow0;
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iUvTransform;

vec3 WorldPosition() {
    vec4 p = vec4(aPosition, 1.0);
    return vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
}
)";

} // namespace

// The version line has to come first in the joined source. GLSL ES gives fragment shaders no
// default precision for floats, nor any stage one for sampler2DShadow, so these are stated here;
// desktop GLSL accepts precision statements without effect.
std::string Header(bool gles) {
    if (gles) {
        return "#version 300 es\nprecision highp float;\nprecision highp int;\n"
               "precision highp sampler2DShadow;\n";
    }
    return "#version 330 core\nprecision highp float;\nprecision highp int;\n";
}

std::string LitVertex(unsigned f) {
    // Ambient light blends by the normal's height: n.y of 1 takes the sky colour, -1 the ground
    // colour and 0 half of each. With shadows on, sunlight travels apart from ambient so the
    // fragment stage can dim it alone. The shadow position is not divided by w, so uShadowMatrix
    // must leave w at 1, as an orthographic projection does.
    return Defines(f) + kInstanceInputs + R"(
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
// The colour lit by the sky (and by the sun where shadows are not drawn), and its alpha.
out vec4 vLit;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SHADOWS
out vec3 vSunLit; // the colour lit by the sun, where the sun is not hidden
out vec3 vShadow;
#endif
void main() {
    vec3 world = WorldPosition();
    // Light is worked out per corner and applied to the colour there: exact for flat faces,
    // smooth enough on round ones, and it leaves each pixel little to interpolate and do.
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
    vec4 colour = aColor * iColor;
    vec3 sun = uSunColor * max(dot(n, uSunDirection), 0.0);
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
#ifdef SHADOWS
    vSunLit = colour.rgb * sun;
    // Pushed out along the normal a little, so surfaces do not shadow themselves.
    vec4 s = uShadowMatrix * vec4(world + n * uNormalOffset, 1.0);
    vShadow = s.xyz * 0.5 + 0.5;
#else
    ambient += sun;
#endif
    vLit = vec4(colour.rgb * ambient, colour.a);
#ifdef TEXTURED
    vUv = aUv * iUvTransform.xy + iUvTransform.zw;
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";
}

std::string LitFragment(unsigned f) {
    // The shadow fade runs over the outer 15% of the map's half-width: an edge distance of 0.425
    // gives 0, 0.4625 gives 0.5 and 0.5 gives 1, which is full sun. For the fog, x = 1 gives 1.5 /
    // 2.5 = 0.6, where 1 - exp(-1) is about 0.63. Alpha is left out of the fog, so blending still
    // sees the surface's own value.
    return Defines(f) + R"(
in vec4 vLit;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef SHADOWS
in vec3 vSunLit;
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
uniform vec3 uFogColor;
uniform float uFogScale;
out vec4 fragColor;

void main() {
    vec4 c = vLit;
#ifdef SHADOWS
    // Outside the map the edge texels are read, and the fade towards the edge of the shadowed
    // area has reached 1 there.
    vec2 edge = abs(vShadow.xy - 0.5);
    float fade = clamp(max(edge.x, edge.y) * (2.0 / 0.15) - 0.85 / 0.15, 0.0, 1.0);
    c.rgb += vSunLit * mix(texture(uShadowMap, vShadow), 1.0, fade);
#endif
#ifdef TEXTURED
    c *= texture(uTexture, vUv);
#endif
    // Fog thickens with the square of the depth along the view (as fixed-function fog does):
    // clear near by, nearly opaque at the far plane, where the view ends. 1 - 1 / (1 + x +
    // x^2 / 2) follows 1 - exp(-x) closely. The depth comes from the pixel's 1 / w alone, so
    // nothing is interpolated for it: with w2 = w^2 and x = s / w2, the fog is t / (w2^2 + t)
    // for t = s w2 + s^2 / 2.
    float w2 = gl_FragCoord.w * gl_FragCoord.w;
    float t = uFogScale * (w2 + 0.5 * uFogScale);
    float fog = t / (w2 * w2 + t);
    fragColor = vec4(mix(c.rgb, uFogColor, fog), c.a);
}
)";
}

std::string DepthVertex() {
    // Uses the same WorldPosition as the lit shader, so a change to the instance layout reaches
    // both.
    return std::string(kInstanceInputs) + R"(
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}
)";
}

std::string DepthFragment() {
    // The depth comes from the rasteriser; the constant colour matters only where a colour buffer
    // is attached.
    return R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";
}

std::string SkyVertex() {
    // The zenith blend eases out: up = 0.5 already gives 0.75. Below the horizon the ground colour
    // is reached at d.y = -1/6. The disc's axes a and b are built from a cross product, which
    // switches to the X axis when the sun is nearly overhead, because crossing two almost parallel
    // vectors leaves nothing to normalise. Since xyww makes depth exactly 1, the depth test must
    // let equal values pass over a buffer cleared to 1.
    return R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewRotationProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunColor;
uniform vec3 uSunDirection;
uniform float uSunIntensity;
uniform float uSunDisc; // 1 while drawing the sun's disc, 0 for the dome
out vec3 vColor;

vec3 SkyColour(vec3 d) {
    float up = clamp(d.y, 0.0, 1.0);
    vec3 c = d.y > 0.0 ? mix(uHorizon, uZenith, up * (2.0 - up))
                       : mix(uHorizon, uGround, clamp(-d.y * 6.0, 0.0, 1.0));
    float s = max(dot(d, uSunDirection), 0.0);
    float s4 = s * s * s * s;
    float s16 = s4 * s4 * s4 * s4;
    return c + uSunColor * s16 * 0.3 * uSunIntensity;
}

void main() {
    // The dome's corners are directions; the disc's are offsets across the sun's direction.
    // Colours are worked out per corner so every sky pixel costs almost nothing to fill.
    vec3 d = aPosition;
    vec3 extra = vec3(0.0);
    if (uSunDisc > 0.5) {
        vec3 s = uSunDirection;
        vec3 a = normalize(cross(abs(s.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0), s));
        vec3 b = cross(s, a);
        d = normalize(s + (a * aPosition.x + b * aPosition.y) * 0.025);
        extra = uSunColor * 1.5 * uSunIntensity;
    }
    vColor = SkyColour(d) + extra;
    // On the far plane: depth exactly 1, behind everything drawn.
    gl_Position = (uViewRotationProjection * vec4(d, 1.0)).xyww;
}
)";
}

std::string SkyFragment() {
    return R"(
in vec3 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor, 1.0);
}
)";
}

std::string UpscaleVertex() {
    // Needs no vertex attributes: a draw of three vertices gives (-1,-1), (3,-1) and (-1,3), one
    // triangle that covers the whole viewport. Its texture coordinates (0,0), (2,0) and (0,2) come
    // out as 0 to 1 across the visible part.
    return R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";
}

std::string UpscaleFragment() {
    return R"(
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
    fragColor = texture(uScene, vUv);
}
)";
}

} // namespace engine::glsl
