/*
 * Turns shapes given as sizes and positions into triangles and hands the result to the scene.
 * Solid shapes are stretched copies of cached unit meshes, while flat shapes, walls and box sides
 * write vertices and indices straight into `data`, starting their indices at the vertex count
 * found there. Polylines are points on the ground whose second component is world z, and the
 * sideways offsets of ribbons and walls come from Normals. A filled kit goes to PlaceStatic, which
 * takes its mesh and leaves the kit empty for the next one.
 */
#include "content/world/MeshKit.h"

#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace brindor::world {

namespace {

// The rotation is multiplied on the right of the translation, so it acts first and turns the shape
// about its own centre. The other order would swing it round the origin.
glm::mat4 Placed(glm::vec3 centre, float headingDegrees) {
    glm::mat4 m = glm::translate(glm::mat4(1), centre);
    if (headingDegrees != 0) {
        m = glm::rotate(m, glm::radians(headingDegrees), glm::vec3(0, 1, 0));
    }
    return m;
}

// Shared unit meshes at the kit's level of detail, made once.
const engine::MeshData& UnitBoxData() {
    static const engine::MeshData d = engine::BoxData();
    return d;
}

// The segment count is the index, so 33 slots cover the clamped range 3 to 32, and a slot without
// vertices has not been built yet. The vector never grows, which keeps the returned references
// valid.
const engine::MeshData& CylinderOf(int segments) {
    static std::vector<engine::MeshData> cache(33);
    segments = std::clamp(segments, 3, 32);
    if (cache[static_cast<std::size_t>(segments)].vertices.empty()) {
        cache[static_cast<std::size_t>(segments)] = engine::CylinderData(0.5f, 1, segments);
    }
    return cache[static_cast<std::size_t>(segments)];
}

// Each pair of rings and segments has its own slot in rows of 33: 5 rings and 8 segments give 5 *
// 33 + 8 = 173, and the largest pair, 16 and 32, gives 560, the last of the 561. Clamping has to
// come before the index is worked out.
const engine::MeshData& SphereOf(int rings, int segments) {
    static std::vector<engine::MeshData> cache(17 * 33);
    rings = std::clamp(rings, 2, 16);
    segments = std::clamp(segments, 3, 32);
    auto& d = cache[static_cast<std::size_t>(rings * 33 + segments)];
    if (d.vertices.empty()) {
        d = engine::SphereData(0.5f, rings, segments);
    }
    return d;
}

const engine::MeshData& UnitWedgeData() {
    static const engine::MeshData d = engine::WedgeData();
    return d;
}

// Appends corners.size() - 2 triangles sharing the first corner, which covers the outline properly
// only when it is convex. Fewer than three corners add nothing.
void AddFlat(engine::MeshData& m, const std::vector<glm::vec3>& corners, glm::vec4 colour,
             float uvMetres) {
    if (corners.size() < 3) {
        return;
    }
    // Fan from the first corner, wound so the face looks up.
    glm::vec3 n(0);
    // Summing the cross products gives a normal for the whole outline, so one thin or degenerate
    // triangle does not decide the winding. Its sign tells which way round the corners were given.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        n += glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    }
    const bool flip = n.y < 0;
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // Adding 0.5 before the cut to whole bytes rounds to nearest, and clamping first keeps the
    // value within 0 to 255: a component of 0.5 becomes 128.
    const glm::u8vec4 c(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f);
    for (const glm::vec3& p : corners) {
        m.vertices.push_back({p, {0, 1, 0}, {p.x / uvMetres, p.z / uvMetres}, c});
    }
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        // Swapping the last two indices reverses the triangle, so callers may list corners in
        // either direction.
        if (flip) {
            m.indices.insert(m.indices.end(), {base, base + i + 1, base + i});
        } else {
            m.indices.insert(m.indices.end(), {base, base + i, base + i + 1});
        }
    }
}

// With y up, a heading of +x, (1, 0), gives (0, 1), which is +z.
glm::vec2 RightOf(glm::vec2 d) {
    return {-d.y, d.x};
}

// Mitred sideways directions at each point of a polyline.
std::vector<glm::vec2> Normals(const std::vector<glm::vec2>& line) {
    std::vector<glm::vec2> out;
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 din = glm::normalize(i > 0 ? line[i] - line[i - 1] : line[1] - line[0]);
        const glm::vec2 dout = i + 1 < n ? glm::normalize(line[i + 1] - line[i]) : din;
        glm::vec2 nrm = RightOf(din) + RightOf(dout);
        const float len = glm::length(nrm);
        // On a full reversal the two sideways directions cancel out and leave nothing to
        // normalize, so the incoming one is used.
        nrm = len > 1e-4f ? nrm / len : RightOf(din);
        // The floor of 0.3 limits the lengthening to about 3.3 times, or a hairpin would throw its
        // corner far away from the line.
        const float c = std::max(0.3f, glm::dot(nrm, RightOf(din)));
        out.push_back(nrm / c);
    }
    return out;
}

} // namespace

void MeshKit::Box(glm::vec3 centre, glm::vec3 size, glm::vec4 colour, float headingDegrees) {
    Box(Placed(centre, headingDegrees), size, colour);
}

void MeshKit::Box(const glm::mat4& place, glm::vec3 size, glm::vec4 colour) {
    // The scale is applied before `place`, along the box's own axes, so a turned box keeps its
    // proportions.
    data.Append(UnitBoxData(), glm::scale(place, size), colour);
}

namespace {

// One upright face of an axis-aligned box, looking along `n`.
void Side(engine::MeshData& m, glm::vec3 c, glm::vec3 h, glm::vec3 n, glm::vec4 colour) {
    const glm::vec3 u = n.x != 0 ? glm::vec3(0, 0, h.z) : glm::vec3(h.x, 0, 0);
    const glm::vec3 v(0, h.y, 0);
    const glm::vec3 f = c + n * glm::abs(glm::dot(n, h));
    glm::vec3 q[4] = {f - u - v, f + u - v, f + u + v, f - u + v};
    // The corner order suits only some directions: for +z it already faces outward, while for +x
    // the cross product points to -x. Exchanging the two opposite corners reverses both triangles.
    if (glm::dot(glm::cross(q[1] - q[0], q[2] - q[0]), n) < 0) {
        std::swap(q[1], q[3]);
    }
    const glm::u8vec4 col(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f);
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back({q[i], n, uv[i], col});
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

} // namespace

void MeshKit::Band(glm::vec3 centre, glm::vec3 size, glm::vec4 colour) {
    const glm::vec3 h = 0.5f * size;
    for (glm::vec3 n :
         {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        Side(data, centre, h, n, colour);
    }
}

void MeshKit::Ends(glm::vec3 centre, glm::vec3 size, glm::vec4 colour, bool alongZ) {
    const glm::vec3 h = 0.5f * size;
    const glm::vec3 n = alongZ ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    Side(data, centre, h, n, colour);
    Side(data, centre, h, -n, colour);
}

void MeshKit::Cylinder(glm::vec3 centre, float radius, float height, glm::vec4 colour,
                       int segments) {
    Cylinder(glm::translate(glm::mat4(1), centre), radius, height, colour, segments);
}

void MeshKit::Cylinder(const glm::mat4& place, float radius, float height, glm::vec4 colour,
                       int segments) {
    // The shared cylinder has radius 0.5 and height 1, hence the doubled radius: radius 3 and
    // height 4 scale it by (6, 4, 6).
    data.Append(CylinderOf(segments), glm::scale(place, {2 * radius, height, 2 * radius}), colour);
}

// Separate radii per axis make an ellipsoid from the shared sphere of radius 0.5.
void MeshKit::Sphere(glm::vec3 centre, glm::vec3 radii, glm::vec4 colour, int rings, int segments) {
    data.Append(SphereOf(rings, segments),
                glm::scale(glm::translate(glm::mat4(1), centre), 2.0f * radii), colour);
}

void MeshKit::Sphere(const glm::mat4& place, float radius, glm::vec4 colour, int rings,
                     int segments) {
    data.Append(SphereOf(rings, segments), glm::scale(place, glm::vec3(2 * radius)), colour);
}

void MeshKit::Wedge(glm::vec3 centre, glm::vec3 size, glm::vec4 colour, float headingDegrees) {
    Wedge(Placed(centre, headingDegrees), size, colour);
}

void MeshKit::Wedge(const glm::mat4& place, glm::vec3 size, glm::vec4 colour) {
    data.Append(UnitWedgeData(), glm::scale(place, size), colour);
}

void MeshKit::Polygon(const std::vector<glm::vec2>& outline, float y, glm::vec4 colour,
                      float uvMetres) {
    std::vector<glm::vec3> corners;
    for (glm::vec2 p : outline) {
        corners.emplace_back(p.x, y, p.y);
    }
    AddFlat(data, corners, colour, uvMetres);
}

void MeshKit::Quad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, float y, glm::vec4 colour,
                   float uvMetres) {
    Polygon({a, b, c, d}, y, colour, uvMetres);
}

// Lays two vertices per point, left then right, which neighbouring stretches share, so the strip
// has no gaps at bends. A negative `left` moves the strip wholly to the right: left -2 and right 3
// cover the metre between 2 and 3.
void MeshKit::Ribbon(const std::vector<glm::vec2>& line, float left, float right, float y,
                     glm::vec4 colour, float vMetres) {
    if (line.size() < 2) {
        return;
    }
    const std::vector<glm::vec2> normals = Normals(line);
    const glm::u8vec4 c(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f);
    const auto base = static_cast<std::uint32_t>(data.vertices.size());
    float v = 0;
    const float width = right + left;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) {
            // Distance is measured along the centre line, so both edges get the same v even where
            // a bend makes one of them longer.
            v += glm::length(line[i] - line[i - 1]) / vMetres;
        }
        const glm::vec2 l = line[i] - normals[i] * left, r = line[i] + normals[i] * right;
        data.vertices.push_back({{l.x, y, l.y}, {0, 1, 0}, {0, v}, c});
        data.vertices.push_back({{r.x, y, r.y}, {0, 1, 0}, {width / vMetres, v}, c});
    }
    for (std::uint32_t i = 0; i + 1 < line.size(); ++i) {
        const std::uint32_t l0 = base + 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        // Up-facing: (r0 - l0) x (l1 - l0) points up for a line heading along it.
        const glm::vec3 n = glm::cross(data.vertices[l1].position - data.vertices[l0].position,
                                       data.vertices[r0].position - data.vertices[l0].position);
        // For a line heading along +x with right beyond left, this product points down and the
        // second order is used. The first serves strips whose sides are crossed over, so both face
        // up.
        if (n.y >= 0) {
            data.indices.insert(data.indices.end(), {l0, l1, r0, r0, l1, r1});
        } else {
            data.indices.insert(data.indices.end(), {l0, r0, l1, r0, r1, l1});
        }
    }
}

// Every stretch gets its own four vertices, so the normals stay flat and corners look sharp, while
// the mitred offsets make neighbouring stretches meet. u counts metres and restarts at each
// stretch; v runs from 0 at y0 to 1 at y1.
void MeshKit::Wall(const std::vector<glm::vec2>& line, float offset, float y0, float y1,
                   glm::vec4 colour) {
    if (line.size() < 2) {
        return;
    }
    const std::vector<glm::vec2> normals = Normals(line);
    const glm::u8vec4 c(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const glm::vec2 a = line[i] + normals[i] * offset;
        const glm::vec2 b = line[i + 1] + normals[i + 1] * offset;
        const glm::vec2 d = glm::normalize(b - a);
        const glm::vec3 n(-d.y, 0, d.x); // the right of the line
        const auto base = static_cast<std::uint32_t>(data.vertices.size());
        const float len = glm::length(b - a);
        data.vertices.push_back({{a.x, y0, a.y}, n, {0, 0}, c});
        data.vertices.push_back({{b.x, y0, b.y}, n, {len, 0}, c});
        data.vertices.push_back({{b.x, y1, b.y}, n, {len, 1}, c});
        data.vertices.push_back({{a.x, y1, a.y}, n, {0, 1}, c});
        const glm::vec3 face =
            glm::cross(data.vertices[base + 1].position - data.vertices[base].position,
                       data.vertices[base + 2].position - data.vertices[base].position);
        // With y1 above y0 the first order faces right. If the heights are given the other way
        // round, the second keeps the wall facing the same side.
        if (glm::dot(face, n) >= 0) {
            data.indices.insert(data.indices.end(),
                                {base, base + 1, base + 2, base, base + 2, base + 3});
        } else {
            data.indices.insert(data.indices.end(),
                                {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    }
}

// Only whole dashes are laid, beginning half a gap in: on 20 m with dash 3 and gap 5 they start at
// 2.5 and 10.5, and the next would end at 21.5, past the line. dash + gap must be above zero for
// the loop to end.
void MeshKit::Dashes(const std::vector<glm::vec2>& line, float lateral, float width, float dash,
                     float gap, float y, glm::vec4 colour) {
    const float total = PolylineLength(line);
    if (total <= 0) {
        return;
    }
    // Walk the line, laying dashes of `dash` metres every dash + gap.
    std::vector<float> starts{0};
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        starts.push_back(starts.back() + glm::length(line[i + 1] - line[i]));
    }
    auto at = [&](float s, glm::vec2& p, glm::vec2& d) {
        std::size_t i = 0;
        // Stops at the last stretch at the latest, so starts[i + 1] and line[i + 1] stay in range
        // even when rounding puts s slightly past the end.
        while (i + 2 < line.size() && starts[i + 1] < s) {
            ++i;
        }
        const float seg = starts[i + 1] - starts[i];
        d = glm::normalize(line[i + 1] - line[i]);
        p = line[i] + d * (seg > 0 ? s - starts[i] : 0);
    };
    const float period = dash + gap;
    for (float s = 0.5f * gap; s + dash <= total; s += period) {
        glm::vec2 p0, d0, p1, d1;
        at(s, p0, d0);
        at(s + dash, p1, d1);
        const glm::vec2 r0 = RightOf(d0), r1 = RightOf(d1);
        const glm::vec2 c0 = p0 + r0 * lateral, c1 = p1 + r1 * lateral;
        const float h = 0.5f * width;
        // Each end is squared to the direction at that end, so a dash over a bend cuts straight
        // across it.
        Quad(c0 - r0 * h, c0 + r0 * h, c1 + r1 * h, c1 - r1 * h, y, colour);
    }
}

void MeshKit::Append(const MeshKit& other, const glm::mat4& place) {
    data.Append(other.data, place);
}

engine::MeshRenderer& PlaceStatic(engine::Scene& scene, engine::GameObject* parent,
                                  std::string name, MeshKit& kit, const Look& look) {
    engine::GameObject& o = scene.CreateObject(std::move(name), parent);
    if (parent) {
        // The kit is in the parent's space: sit exactly on its origin.
        o.setLocalPosition({0, 0, 0});
    }
    engine::Material m;
    m.color = look.tint;
    m.texture = look.texture;
    m.textureScale = look.textureScale;
    // The object's own name is read here because the `name` argument was already moved from.
    auto& r = o.AddComponent<engine::MeshRenderer>(engine::MakeMesh(std::move(kit.data), o.name()),
                                                   m, true);
    r.castShadows = look.castShadows;
    // A moved-from mesh has no promised contents, so it is reset explicitly and the caller can
    // fill the same kit again.
    kit.data = {};
    return r;
}

engine::MeshRenderer& AttachMesh(engine::GameObject& object, const engine::MeshPtr& mesh,
                                 const Look& look) {
    engine::Material m;
    m.color = look.tint;
    m.texture = look.texture;
    m.textureScale = look.textureScale;
    auto& r = object.AddComponent<engine::MeshRenderer>(mesh, m, false);
    // The last argument is false where PlaceStatic passes true, as these objects may move.
    r.castShadows = look.castShadows;
    return r;
}

engine::GameObject& Part(engine::GameObject& parent, const char* name, glm::vec3 at,
                         const char* tag) {
    engine::GameObject& o = parent.scene().CreateObject(name, &parent);
    o.setLocalPosition(at);
    if (tag) {
        o.setTag(tag);
    }
    return o;
}

engine::MeshRenderer& BoxPart(engine::GameObject& parent, const char* name, glm::vec3 at,
                              glm::vec3 size, glm::vec4 colour, bool castShadows) {
    engine::GameObject& o = Part(parent, name, at);
    // The size lives in the object's scale and not in the vertices, so all such parts can draw one
    // shared mesh.
    o.setLocalScale(size);
    engine::Material m;
    m.color = colour;
    auto& r = o.AddComponent<engine::MeshRenderer>(engine::UnitBox(), m, false);
    r.castShadows = castShadows;
    return r;
}

// Gives 0 for an empty line or a single point, which Dashes relies on to leave early. Writing i +
// 1 < size() avoids subtracting from an unsigned zero.
float PolylineLength(const std::vector<glm::vec2>& line) {
    float s = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        s += glm::length(line[i + 1] - line[i]);
    }
    return s;
}

// `next` and `s` are both distances from the start of the line, so spacing carries on round bends.
// Two stretches of 5 m with start 2 and step 4 give calls at 2, 6 and 10. `step` must be above
// zero.
void WalkPolyline(const std::vector<glm::vec2>& line, float start, float step,
                  const std::function<void(glm::vec2, glm::vec2)>& at) {
    float next = start, s = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const float len = glm::length(line[i + 1] - line[i]);
        // Skipping a repeated point avoids dividing by zero for the direction.
        if (len <= 0) {
            continue;
        }
        const glm::vec2 d = (line[i + 1] - line[i]) / len;
        // A point landing exactly on a bend belongs to the stretch before it and gets that
        // direction.
        while (next <= s + len) {
            at(line[i] + d * (next - s), d);
            next += step;
        }
        s += len;
    }
}

// Cuts by distance along the line and keeps the original bends inside the pieces: 10 m with piece
// 4 gives 4, 4 and 2. `piece` must be above zero, and fewer than two points give no pieces.
std::vector<std::vector<glm::vec2>> SplitPolyline(const std::vector<glm::vec2>& line, float piece) {
    std::vector<std::vector<glm::vec2>> out;
    if (line.size() < 2) {
        return out;
    }
    std::vector<glm::vec2> current{line.front()};
    float run = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        glm::vec2 a = line[i];
        const glm::vec2 b = line[i + 1];
        float len = glm::length(b - a);
        const glm::vec2 d = len > 0 ? (b - a) / len : glm::vec2(0);
        // `run` is the length already in the current piece. One long stretch can be cut several
        // times, and a line exactly `piece` long stays whole.
        while (run + len > piece) {
            const glm::vec2 cut = a + d * (piece - run);
            current.push_back(cut);
            out.push_back(current);
            current = {cut};
            len -= piece - run;
            a = cut;
            run = 0;
        }
        current.push_back(b);
        run += len;
    }
    // A leftover of a centimetre or less is not worth its own piece, so the last piece is
    // stretched to the line's true end instead. A line that short from the outset gives an empty
    // result.
    if (current.size() >= 2 && PolylineLength(current) > 0.01f) {
        out.push_back(current);
    } else if (!out.empty()) {
        out.back().back() = line.back();
    }
    return out;
}

} // namespace brindor::world
