#pragma once

// What the six garage buses look like: body meshes made in code, their lights, indicators,
// exhaust smoke and (for the cargo bus) the roof lid, and the wrecked look of each for the
// repair garage.

#include "platform/render/Mesh.h"

#include <string_view>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace brindor::world {

inline constexpr int kBusModelCount = 6;

// The garage buses by model index: 0 the depot bus, 1 the coach, 2 the open-top sightseeing
// bus, 3 the urban bus, 4 the city bus, 5 the cargo bus.
std::string_view BusModelName(int model);

// Tags (and names) of the switchable parts AddBusVisual makes.
namespace BusLights {
constexpr const char* kHeadlights = "Headlights";
constexpr const char* kRightIndicator = "RightIndicator";
constexpr const char* kLeftIndicator = "LeftIndicator";
constexpr const char* kSmoke = "Smoke";
constexpr const char* kLid = "Lid";
constexpr const char* kBrakeLights = "BrakeLights";     // lit while braking
constexpr const char* kReverseLights = "ReverseLights"; // lit in reverse gear
} // namespace BusLights

// The body of a model as one mesh in the bus's space (origin on the ground under the middle,
// facing -Z), sized to the model's garage profile. The cargo bus's lid is not part of it
// (see BusLidData). `damaged` dents, scorches and breaks it.
engine::MeshData BusBodyData(int model, bool damaged = false);
// The cargo bus's roof lid in the lid's space: its hinge runs along the roof's right edge
// through the origin, and the lid lies over the roof to the left (-X) of it.
engine::MeshData BusLidData(bool damaged = false);
// A whole body split for a bus seen close up: the body with open windows, the seats behind
// them and the driver at the wheel, and the panes of glass (drawn see-through over them).
struct BusShell {
    engine::MeshData body, glass;
};
BusShell BusShellData(int model);
// The shared meshes of a model (made once): the body of a dressed bus (BusShellData's body;
// with `damaged`, the wreck of BusBodyData) and its glass.
const engine::MeshPtr& BusBodyMesh(int model, bool damaged = false);
const engine::MeshPtr& BusGlassMesh(int model);
// The tint the glass of a dressed bus is drawn with.
inline constexpr float kBusGlassAlpha = 0.72f;

// Dresses a bus built by the vehicle facility (BusBuilder) as garage model `model` (0–5):
// the body mesh on the bus object (in place of its plain box), hub caps on the wheels, and
// child objects the game switches:
//   "Headlights"      headlamp beams, tagged "Headlights" (built switched off)
//   "LeftIndicator"   blinking amber lamps on the left, tagged "LeftIndicator" (off)
//   "RightIndicator"  the same on the right, tagged "RightIndicator" (off)
//   "Smoke"           exhaust puffs rising from the tail pipe, tagged "Smoke" (on)
//   "BrakeLights"     brake lamps, lit by TailLamps while the brake or hand brake is on
//   "ReverseLights"   reversing lamps, lit by TailLamps while the reverse gear is in
//   "Glass"           the windows, see-through over the seats and the driver
// For the cargo bus the lid ("Lid", tagged "Lid") gets its mesh; it is made if the bus has
// none. Call it once per bus.
void AddBusVisual(engine::GameObject& bus, int model);

// The switchable parts of a dressed bus (found also while switched off); null when missing.
struct BusVisualParts {
    engine::GameObject* headlights = nullptr;
    engine::GameObject* leftIndicator = nullptr;
    engine::GameObject* rightIndicator = nullptr;
    engine::GameObject* smoke = nullptr;
    engine::GameObject* lid = nullptr;
    engine::GameObject* brakeLights = nullptr;
    engine::GameObject* reverseLights = nullptr;
};
BusVisualParts FindBusVisualParts(const engine::GameObject& bus);

// A bus model to look at (no physics): the body, wheels and, for the cargo bus, its lid.
engine::GameObject& BuildBusModel(engine::Scene& scene, int model, bool damaged,
                                  engine::GameObject* parent = nullptr);

} // namespace brindor::world
