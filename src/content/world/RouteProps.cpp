/*
 * Builds the route props as prefabs: each returns a function that fills a root object with named
 * child parts when the prefab is spawned. Shapes are gathered in a MeshKit and become a renderer
 * through Draw, while Glow adds the pulsing "Effect" child that Pulse animates frame by frame.
 * Part names matter, because animation channels and lookups such as FindChild refer to parts by
 * those strings. Moving props split their meshes over nested parts, so that a parent's motion
 * carries its children along.
 */
#include "content/world/RouteProps.h"

#include "content/world/MeshKit.h"
#include "content/world/Palette.h"
#include "platform/animation/Animator.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/FrameClock.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace brindor::world {

namespace {

// Hands the kit's data over with std::move, so a kit counts as spent after the call and callers
// fill a new one for each mesh. Callers that pass a tint build their shapes in plain white,
// leaving the material to decide colour and alpha.
engine::MeshRenderer& Draw(engine::GameObject& o, MeshKit& kit, const char* name, bool isStatic,
                           glm::vec4 tint = glm::vec4(1)) {
    engine::Material m;
    m.color = tint;
    return o.AddComponent<engine::MeshRenderer>(engine::MakeMesh(std::move(kit.data), name), m,
                                                isStatic);
}

// A see-through glowing box, pulsing.
void Glow(engine::GameObject& parent, glm::vec3 at, glm::vec3 size, glm::vec4 colour) {
    // The child must carry this name: StopShelterPrefab looks it up to hang its beam on it, and
    // the game switches highlights by it.
    engine::GameObject& effect = Part(parent, PropParts::kEffect, at);
    MeshKit kit;
    kit.Box({0, 0, 0}, size, glm::vec4(1));
    auto& r = Draw(effect, kit, "glow", false, colour);
    r.castShadows = false;
    // Pulse writes the material's alpha on each frame, so the alpha given in `colour` holds only
    // until the first one. With the default limits it then moves between 0.25 and 0.6.
    effect.AddComponent<Pulse>();
}

// The mesh is built on the first call and kept in a function static, so the rings spawned later
// share one mesh instead of building 28 boxes again.
const engine::MeshPtr& RingMesh() {
    static const engine::MeshPtr mesh = [] {
        MeshKit kit;
        const int n = 28;
        const float r = 4.5f;
        for (int i = 0; i < n; ++i) {
            // The half step centres each box within its share of the circle: the first lies at
            // about 6.4 degrees and the next 12.9 degrees further on. An even `n` lets the two
            // colours alternate all the way round without two equal neighbours where the circle
            // closes.
            const float a = glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / n;
            const glm::vec3 c{r * std::cos(a), r * std::sin(a), 0};
            // Moving first and then turning by the same angle points the box's X outwards, so its
            // Y side lies along the circle.
            const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1), c), a, {0, 0, 1});
            const glm::vec4 colour = i % 2 ? Rgb(255, 200, 30) : Rgb(255, 120, 20);
            // Each box is its share of the circumference long, about 1.01 m, plus 0.08 m. Straight
            // boxes on a circle leave wedge-shaped gaps on the outside, and the extra length all
            // but closes them.
            kit.Box(m, {0.7f, glm::two_pi<float>() * r / n + 0.08f, 0.7f}, colour);
        }
        return engine::MakeMesh(std::move(kit.data), "checkpoint ring");
    }();
    return mesh;
}

} // namespace

// The scale found here is the middle of the swing. A scale set on the object after this point is
// overwritten by the next OnFrame, which works from the stored one.
void Pulse::OnStart() {
    restScale_ = gameObject().localScale();
}

// One sine drives both effects, so the drawing is largest when it is most opaque. With the
// defaults it starts at alpha 0.425 and the rest scale, and reaches alpha 0.6 and 1.03 times that
// scale a quarter period later, after 0.35 s.
void Pulse::OnFrame() {
    t_ += engine::FrameClock::Current().deltaTime();
    // The lower bound on the period keeps a zero or negative setting from dividing by zero or
    // running the wave backwards.
    const float s = 0.5f + 0.5f * std::sin(glm::two_pi<float>() * t_ / std::max(period, 0.01f));
    // Only the object's own renderer fades; children keep their alpha. Without a renderer the
    // scale still swings.
    if (auto* r = gameObject().GetComponent<engine::MeshRenderer>()) {
        r->material.color.a = glm::mix(minAlpha, maxAlpha, s);
    }
    gameObject().setLocalScale(restScale_ * (1 + scaleSwing * (s - 0.5f)));
}

// The small turn is multiplied on the right, which makes it a turn about the object's own up axis
// even when the object is tilted. Scaling by the frame time keeps the speed the same at any frame
// rate: 40 degrees per second gives a full turn in 9 s.
void Spinner::OnFrame() {
    engine::GameObject& o = gameObject();
    o.setLocalRotation(
        o.localRotation() *
        glm::angleAxis(glm::radians(degreesPerSecond * engine::FrameClock::Current().deltaTime()),
                       glm::vec3(0, 1, 0)));
}

// Every piece is placed through `m` and added to whatever the kit already holds, so the same code
// serves the prefab, which passes the identity, and shelters merged into a larger mesh. The origin
// is at ground level, with the back wall at +Z.
void ShelterMesh(MeshKit& kit, const glm::mat4& m) {
    const glm::vec4 frame = Rgb(60, 64, 70), glass = Rgb(150, 190, 210), roof = Rgb(40, 100, 160);
    for (float x : {-1.8f, 1.8f}) {
        kit.Box(glm::translate(m, {x, 1.3f, 0.9f}), {0.1f, 2.6f, 0.1f}, frame);
        kit.Box(glm::translate(m, {x, 1.3f, -0.5f}), {0.1f, 2.6f, 0.1f}, frame);
        kit.Box(glm::translate(m, {x, 1.4f, 0.2f}), {0.05f, 2.0f, 1.3f}, glass);
    }
    // The long glass panel stands only on the +Z side, which leaves the road side open.
    kit.Box(glm::translate(m, {0, 1.4f, 0.9f}), {3.6f, 2.0f, 0.05f}, glass);
    // The underside is at 2.68 - 0.08 = 2.6 m, exactly the top of the corner posts. A change to
    // the post height has to move the roof too.
    kit.Box(glm::translate(m, {0, 2.68f, 0.2f}), {3.9f, 0.16f, 1.8f}, roof);
    kit.Box(glm::translate(m, {0, 0.48f, 0.6f}), {2.8f, 0.08f, 0.4f}, Rgb(150, 100, 60));
    // This panel's front face is at z = 0.85, just ahead of the glass face at 0.875, so the two do
    // not flicker against each other.
    kit.Box(glm::translate(m, {1.6f, 1.4f, 0.87f}), {0.6f, 1.6f, 0.04f}, Rgb(240, 220, 120));
    // The stop's sign on its pole by the kerb.
    kit.Cylinder(glm::translate(m, {2.6f, 1.5f, -0.6f}), 0.05f, 3.0f, frame, 6);
    kit.Box(glm::translate(m, {2.6f, 2.8f, -0.6f}), {0.7f, 0.7f, 0.05f}, palette::kSignBlue);
    // The white plate reaches z = -0.64, past the blue sign's face at -0.625, so it shows on the
    // road side.
    kit.Box(glm::translate(m, {2.6f, 2.85f, -0.63f}), {0.4f, 0.3f, 0.02f}, palette::kWhite);
}

// The root stands still on the ground while its "Ring" child turns 5 m up. The ring's outer faces
// are 4.85 m from its centre, so it clears the ground by about 0.15 m as it spins.
engine::Prefab CheckpointRingPrefab() {
    return {"CheckpointRing", [](engine::GameObject& root) {
                engine::GameObject& ring = Part(root, "Ring", {0, 5, 0});
                ring.AddComponent<engine::MeshRenderer>(RingMesh(), engine::Material{}, false);
                ring.AddComponent<Spinner>().degreesPerSecond = 40;
                MeshKit disc;
                // Cylinders stand along Y, so a quarter turn about X makes the disc face through
                // the opening. Its radius of 4.1 m fits just within the ring's inner faces at 4.15
                // m.
                disc.Cylinder(glm::rotate(glm::mat4(1), glm::radians(90.0f), {1, 0, 0}), 4.1f,
                              0.05f, glm::vec4(1), 24);
                auto& glow = Draw(Part(ring, "Glow", {0, 0, 0}), disc, "checkpoint glow", false,
                                  Rgb(255, 236, 150, 0.14f));
                glow.castShadows = false;
                for (float x : {-4.6f, 4.6f}) {
                    // The posts hang on the root rather than the ring, otherwise they would swing
                    // round with the Spinner.
                    BoxPart(root, "Post", {x, 0.5f, 0}, {0.3f, 1.0f, 0.3f}, palette::kDarkSteel);
                }
            }};
}

// The size is captured by value because the function runs at spawn time, after this call has
// returned. The default bay gives hx = 2.3 and hz = 7, with lines along both sides and the +Z end
// only.
engine::Prefab ParkingBayPrefab(glm::vec2 size) {
    return {
        "ParkingBay", [size](engine::GameObject& root) {
            MeshKit paint;
            // The paint lies 6 cm above the root's ground level so that it does not flicker
            // against the surface below.
            const float hx = 0.5f * size.x, hz = 0.5f * size.y, w = 0.15f, y = 0.06f;
            const glm::vec4 line = palette::kWhitePaint;
            paint.Quad({-hx, -hz}, {-hx + w, -hz}, {-hx + w, hz}, {-hx, hz}, y, line);
            paint.Quad({hx - w, -hz}, {hx, -hz}, {hx, hz}, {hx - w, hz}, y, line);
            paint.Quad({-hx, hz - w}, {hx, hz - w}, {hx, hz}, {-hx, hz}, y, line);
            // A yellow box at the mouth, hatched, and a "P" on the ground.
            for (float z = -hz + 0.6f; z < -hz + 3.0f; z += 0.8f) {
                // The bars are measured from the mouth, so a longer bay gets the same hatching and
                // not more of it. They stay 0.4 m inside the bay's sides.
                paint.Quad({-hx + 0.4f, z}, {hx - 0.4f, z}, {hx - 0.4f, z + 0.25f},
                           {-hx + 0.4f, z + 0.25f}, y, palette::kYellowPaint);
            }
            // The letter is four strips of fixed size: this stem, then the three sides of the
            // bowl. Its top is at z = 0.5 and the stem runs to z = 3, so it reads upright when
            // looking towards -Z.
            paint.Quad({-0.5f, 0.5f}, {-0.2f, 0.5f}, {-0.2f, 3.0f}, {-0.5f, 3.0f}, y, line);
            paint.Quad({-0.2f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.8f}, {-0.2f, 0.8f}, y, line);
            paint.Quad({0.2f, 0.8f}, {0.5f, 0.8f}, {0.5f, 1.7f}, {0.2f, 1.7f}, y, line);
            paint.Quad({-0.2f, 1.4f}, {0.2f, 1.4f}, {0.2f, 1.7f}, {-0.2f, 1.7f}, y, line);
            Draw(Part(root, "Markings", {0, 0, 0}), paint, "bay markings", true).castShadows =
                false;
            // Taking 0.3 m off the width leaves one line's width on each side, so at rest the glow
            // ends at the inner edge of the side lines. Its centre at half its height stands it on
            // the ground.
            Glow(root, {0, 0.6f, 0}, {size.x - 0.3f, 1.2f, size.y - 0.3f}, Rgb(60, 230, 90, 0.4f));
        }};
}

engine::Prefab StopShelterPrefab() {
    return {
        "StopShelter", [](engine::GameObject& root) {
            MeshKit kit;
            ShelterMesh(kit, glm::mat4(1));
            Draw(Part(root, "Shelter", {0, 0, 0}), kit, "shelter", true);
            // Only the back wall is solid, from the ground to 2.6 m. The sides, roof and sign pole
            // get no collider here.
            auto& solid = Part(root, "Back", {0, 1.3f, 0.9f}).AddComponent<engine::BoxCollider>();
            solid.size = {3.6f, 2.6f, 0.3f};
            Glow(root, {0, 0.05f, -2.2f}, {4.5f, 0.1f, 2.6f}, Rgb(255, 210, 40, 0.5f));
            MeshKit column;
            column.Cylinder(glm::mat4(1), 0.6f, 3.0f, glm::vec4(1), 16);
            // This lookup has to follow Glow, which creates the child; the pointer is used without
            // a check.
            engine::GameObject* glow = root.FindChild(PropParts::kEffect);
            // As a child of the effect, the beam is switched together with it and follows its
            // pulsing scale. Its own alpha stays at 0.3, since Pulse changes only the renderer
            // beside it.
            auto& beam = Draw(Part(*glow, "Beam", {0, 1.5f, 0}), column, "stop beam", false,
                              Rgb(255, 230, 90, 0.3f));
            beam.castShadows = false;
        }};
}

engine::Prefab PassengerPrefab(int look) {
    return {
        "Passenger", [look](engine::GameObject& root) {
            static const glm::vec4 shirts[] = {
                Rgb(200, 60, 50),  Rgb(40, 90, 170),   Rgb(230, 190, 60), Rgb(60, 150, 90),
                Rgb(150, 80, 160), Rgb(240, 240, 240), Rgb(240, 130, 40), Rgb(80, 80, 90)};
            static const glm::vec4 trousers[] = {Rgb(40, 50, 80), Rgb(60, 60, 64),
                                                 Rgb(120, 100, 70), Rgb(30, 30, 34)};
            static const glm::vec4 skins[] = {Rgb(240, 200, 170), Rgb(200, 150, 110),
                                              Rgb(140, 95, 60), Rgb(90, 60, 40)};
            // The double remainder brings any number into 0..7, negative ones included: -3 gives
            // -3, then 5, then 5.
            const int k = ((look % 8) + 8) % 8;
            // Look 5 takes shirt 5, trousers 1 and skin 3. Looks four apart share trousers and
            // skin, so the shirt is what tells them apart.
            const glm::vec4 shirt = shirts[k], legs = trousers[k % 4], skin = skins[(k * 3) % 4];
            engine::GameObject& hips = Part(root, "Hips", {0, 0.92f, 0});
            engine::GameObject& torso = Part(hips, "Torso", {0, 0, 0});
            BoxPart(torso, "Chest", {0, 0.3f, 0}, {0.42f, 0.58f, 0.24f}, shirt);
            engine::GameObject& head = Part(torso, "Head", {0, 0.7f, 0});
            BoxPart(head, "Face", {0, 0.08f, 0}, {0.22f, 0.26f, 0.24f}, skin);
            BoxPart(head, "Hair", {0, 0.22f, 0.02f}, {0.24f, 0.06f, 0.26f}, Rgb(50, 36, 26));
            for (float side : {-1.0f, 1.0f}) {
                // These names must match the channels of the clips below, as must "LegL" and
                // "LegR".
                engine::GameObject& arm =
                    Part(torso, side < 0 ? "ArmL" : "ArmR", {side * 0.27f, 0.55f, 0});
                BoxPart(arm, "Sleeve", {0, -0.28f, 0}, {0.12f, 0.58f, 0.13f}, shirt * 0.9f);
                BoxPart(arm, "Hand", {0, -0.62f, 0}, {0.1f, 0.12f, 0.1f}, skin);
                engine::GameObject& leg =
                    Part(hips, side < 0 ? "LegL" : "LegR", {side * 0.11f, 0, 0});
                BoxPart(leg, "Trouser", {0, -0.44f, 0}, {0.16f, 0.86f, 0.18f}, legs);
                // The shoe is shifted towards -Z, the way the figure faces.
                BoxPart(leg, "Shoe", {0, -0.88f, -0.05f}, {0.16f, 0.08f, 0.26f}, palette::kBlack);
            }
            auto& animator = root.AddComponent<engine::Animator>();
            using Ch = engine::AnimationChannel;
            const glm::vec3 x{1, 0, 0};
            animator.clips.push_back({PropParts::kIdle,
                                      3.0f,
                                      {Ch{"ArmL", Ch::Kind::Turn, {0, 0, 1}, -3, 2, 0, 1},
                                       Ch{"ArmR", Ch::Kind::Turn, {0, 0, 1}, 3, 2, 0.5f, 1},
                                       Ch{"Torso", Ch::Kind::Turn, x, 0, 1.5f, 0, 1},
                                       Ch{"Head", Ch::Kind::Turn, {0, 1, 0}, 0, 12, 0.25f, 1}}});
            // Each arm has the same offset as the opposite leg, 0 for LegL and ArmR and 0.5 for
            // LegR and ArmL, so the limbs swing in crossed pairs.
            animator.clips.push_back({PropParts::kWalk,
                                      1.0f,
                                      {Ch{"LegL", Ch::Kind::Turn, x, 0, 28, 0, 1},
                                       Ch{"LegR", Ch::Kind::Turn, x, 0, 28, 0.5f, 1},
                                       Ch{"ArmL", Ch::Kind::Turn, x, 0, 24, 0.5f, 1},
                                       Ch{"ArmR", Ch::Kind::Turn, x, 0, 24, 0, 1},
                                       Ch{"Hips", Ch::Kind::Slide, {0, 1, 0}, 0, 0.03f, 0.25f, 2},
                                       Ch{"Torso", Ch::Kind::Turn, {0, 1, 0}, 0, 4, 0, 1}}});
            // The second argument runs from 0 to 0.875 with the look, so passengers with different
            // looks do not all start alike.
            animator.Play(PropParts::kIdle, static_cast<float>(k) / 8.0f);
        }};
}

// The mast hangs on the chassis and the forks on the mast, so driving the chassis carries
// everything and tilting the mast tilts the load. Each of the three has its own mesh because each
// moves on its own.
engine::Prefab ForkliftPrefab() {
    return {"Forklift", [](engine::GameObject& root) {
                engine::GameObject& chassis = Part(root, "Chassis", {0, 0, 0});
                const glm::vec4 yellow = Rgb(236, 180, 30), dark = Rgb(40, 42, 46);
                MeshKit body;
                body.Box({0, 0.75f, 0.3f}, {1.2f, 0.9f, 2.2f}, yellow);
                body.Box({0, 0.95f, 1.35f}, {1.2f, 1.1f, 0.5f}, dark); // counterweight
                body.Box({0, 1.35f, 0.6f}, {0.5f, 0.1f, 0.5f}, dark);  // seat
                for (float x : {-0.55f, 0.55f}) {
                    for (float z : {-0.3f, 1.3f}) {
                        body.Box({x, 1.7f, z}, {0.08f, 1.9f, 0.08f}, dark);
                    }
                    // The turn about Z lays the axle along X. The centre height equals the radius,
                    // 0.35 m here and 0.3 m for the rear pair, so the wheels touch the ground.
                    body.Cylinder(
                        glm::rotate(glm::translate(glm::mat4(1), {x * 1.05f, 0.35f, -0.5f}),
                                    glm::radians(90.0f), {0, 0, 1}),
                        0.35f, 0.3f, dark, 10);
                    body.Cylinder(glm::rotate(glm::translate(glm::mat4(1), {x * 1.05f, 0.3f, 1.0f}),
                                              glm::radians(90.0f), {0, 0, 1}),
                                  0.3f, 0.3f, dark, 10);
                }
                body.Box({0, 2.65f, 0.5f}, {1.25f, 0.08f, 1.8f}, dark); // roof guard
                Draw(chassis, body, "forklift", false);
                engine::GameObject& mast = Part(chassis, "Mast", {0, 0.1f, -0.85f});
                MeshKit uprights;
                for (float x : {-0.4f, 0.4f}) {
                    uprights.Box({x, 1.3f, 0}, {0.1f, 2.6f, 0.12f}, dark);
                }
                uprights.Box({0, 2.55f, 0}, {0.9f, 0.1f, 0.12f}, dark);
                Draw(mast, uprights, "forklift mast", false);
                engine::GameObject& forks = Part(mast, "Forks", {0, 0.15f, -0.1f});
                MeshKit tines;
                for (float x : {-0.3f, 0.3f}) {
                    tines.Box({x, 0, -0.6f}, {0.1f, 0.05f, 1.2f}, Rgb(120, 120, 124));
                }
                tines.Box({0, 0.3f, 0}, {0.9f, 0.6f, 0.06f}, dark);
                // The pallet and crate belong to the forks' mesh and so rise with them. The
                // crate's underside, 0.55 - 0.4 = 0.15 m, meets the pallet's top.
                tines.Box({0, 0.09f, -0.6f}, {1.0f, 0.12f, 1.1f}, Rgb(170, 130, 80)); // pallet
                tines.Box({0, 0.55f, -0.6f}, {0.9f, 0.8f, 1.0f}, Rgb(190, 150, 90));  // crate
                Draw(forks, tines, "forklift forks", false);
                // The collider is on the root, which no channel moves, so it keeps its place while
                // the chassis slides. It reaches from the ground to 2.7 m, just over the roof
                // guard.
                auto& box = root.AddComponent<engine::BoxCollider>();
                box.size = {1.3f, 2.7f, 3.2f};
                box.center = {0, 1.35f, 0};
                auto& animator = root.AddComponent<engine::Animator>();
                using Ch = engine::AnimationChannel;
                animator.clips.push_back({PropParts::kIdle, 1, {}});
                animator.clips.push_back(
                    {PropParts::kWorking,
                     6.0f,
                     {Ch{"Chassis", Ch::Kind::Slide, {0, 0, 1}, 0, 1.6f, 0, 1},
                      Ch{"Forks", Ch::Kind::Slide, {0, 1, 0}, 0.8f, 0.7f, 0.25f, 1},
                      Ch{"Mast", Ch::Kind::Turn, {1, 0, 0}, 0, 3, 0.25f, 1}}});
                animator.Play(PropParts::kWorking);
            }};
}

// This only enables or disables the Animator and does not choose a clip, so it relies on "Working"
// being the state already playing, as the prefab leaves it. An object without an Animator is left
// alone.
void SetForkliftWorking(engine::GameObject& forklift, bool working) {
    if (auto* a = forklift.GetComponent<engine::Animator>()) {
        a->setEnabled(working);
    }
}

// Both conditions are needed: a disabled Animator can still report "Working" as its state.
bool ForkliftWorking(const engine::GameObject& forklift) {
    const auto* a = forklift.GetComponent<engine::Animator>();
    return a && a->enabled() && a->state() == PropParts::kWorking;
}

// The root is at the post, and the lowered boom reaches out along +X. Both states are built at
// spawn, so changing between them takes only a switch of the two children.
engine::Prefab BarrierPrefab(float width) {
    return {"Barrier", [width](engine::GameObject& root) {
                MeshKit post;
                post.Box({0, 0.55f, 0}, {0.5f, 1.1f, 0.5f}, Rgb(230, 230, 226));
                post.Box({0, 1.12f, 0}, {0.55f, 0.08f, 0.55f}, palette::kRed);
                Draw(Part(root, "Post", {0, 0, 0}), post, "barrier post", true);
                // The post's collider is on the root, so it stays solid whichever state is on.
                auto& postSolid = root.AddComponent<engine::BoxCollider>();
                postSolid.size = {0.5f, 1.1f, 0.5f};
                postSolid.center = {0, 0.55f, 0};
                auto boom = [width](MeshKit& kit, bool up) {
                    const int n = 8;
                    // The boom starts 0.4 m from the root and ends at `width`, which must
                    // therefore be more than 0.4. A width of 7 gives eight pieces of 0.825 m, the
                    // first centred at 0.8125 m.
                    const float piece = (width - 0.4f) / n;
                    for (int i = 0; i < n; ++i) {
                        const float s = 0.4f + piece * (static_cast<float>(i) + 0.5f);
                        const glm::vec3 at = up ? glm::vec3(0, 1.0f + s, 0) : glm::vec3(s, 1.0f, 0);
                        const glm::vec3 size =
                            up ? glm::vec3(0.12f, piece, 0.12f) : glm::vec3(piece, 0.12f, 0.12f);
                        kit.Box(at, size, i % 2 ? palette::kWhite : palette::kRed);
                    }
                };
                engine::GameObject& closed = Part(root, PropParts::kClosed, {0, 0, 0});
                MeshKit down;
                boom(down, false);
                Draw(closed, down, "barrier down", false);
                // The boom's collider sits on the "Closed" child, so it goes away together with
                // the drawn boom when that state is switched off.
                auto& arm = closed.AddComponent<engine::BoxCollider>();
                arm.size = {width - 0.4f, 0.3f, 0.3f};
                arm.center = {0.2f + 0.5f * (width - 0.4f), 1.0f, 0};
                engine::GameObject& open = Part(root, PropParts::kOpen, {0, 0, 0});
                MeshKit up;
                boom(up, true);
                Draw(open, up, "barrier up", false);
                // Exactly one state may be on at a time, and the barrier starts closed.
                open.SetActive(false);
            }};
}

} // namespace brindor::world
