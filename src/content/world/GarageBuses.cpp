/*
 * Holds the handling table of the garage buses, filled in once and then shared read-only. A bus
 * index picks its row, and the same index chooses the bus's look elsewhere, so the order of the
 * rows matters.
 */
#include "content/world/GarageBuses.h"

namespace brindor::world {

using engine::BusProfile;

namespace {

// Each entry starts from BusProfile's own defaults and sets only what differs, so changing a
// default there also changes every bus that doesn't override it.
std::array<BusProfile, 6> MakeProfiles() {
    std::array<BusProfile, 6> p;

    // Only the name is set: this bus drives entirely on the defaults.
    p[0].name = "Classic";

    p[1].name = "City Flyer";
    p[1].mass = 13000;
    p[1].maxDriveForce = 44000;
    p[1].enginePower = 460000;
    p[1].topSpeed = 40.0f;
    p[1].maxSteerAngle = 40.0f;
    p[1].colour = {0.2f, 0.55f, 0.9f, 1};

    p[2].name = "Intercity";
    p[2].mass = 14500;
    p[2].maxDriveForce = 48000;
    p[2].enginePower = 520000;
    p[2].topSpeed = 42.0f;
    p[2].tyreGrip = 1.25f;
    p[2].colour = {0.85f, 0.15f, 0.15f, 1};

    p[3].name = "Express";
    p[3].mass = 15000;
    p[3].maxDriveForce = 54000;
    p[3].enginePower = 600000;
    p[3].topSpeed = 44.0f;
    p[3].brakeForce = 125000;
    p[3].highSpeedSteerAngle = 5.5f;
    p[3].colour = {0.15f, 0.7f, 0.35f, 1};

    p[4].name = "Luxury Coach";
    p[4].mass = 16000;
    // The only entry that sets its own size and wheelbase; the others share the default body
    // dimensions.
    p[4].size = {2.55f, 3.6f, 12.5f};
    p[4].wheelbase = 6.4f;
    p[4].maxDriveForce = 60000;
    p[4].enginePower = 660000;
    p[4].topSpeed = 45.0f;
    p[4].brakeForce = 135000;
    p[4].suspensionStiffness = 16.0f;
    p[4].dampingCompression = 2.0f;
    p[4].dampingRelaxation = 2.7f;
    p[4].colour = {0.92f, 0.92f, 0.95f, 1};

    p[5].name = "Cargo Hauler";
    p[5].mass = 18000;
    p[5].centreOfMassHeight = 1.25f;
    p[5].cargoLid = true;
    p[5].maxDriveForce = 52000;
    p[5].enginePower = 560000;
    p[5].topSpeed = 36.0f;
    p[5].brakeForce = 140000;
    p[5].handbrakeForce = 75000;
    p[5].tyreGrip = 1.1f;
    p[5].suspensionStiffness = 24.0f;
    p[5].dampingCompression = 2.4f;
    p[5].dampingRelaxation = 3.3f;
    p[5].maxSteerAngle = 34.0f;
    p[5].colour = {0.45f, 0.42f, 0.38f, 1};
    return p;
}

} // namespace

const std::array<BusProfile, 6>& GarageBusProfiles() {
    // Made on the first call and kept until the program ends, so references handed out stay valid.
    static const std::array<BusProfile, 6> profiles = MakeProfiles();
    return profiles;
}

const BusProfile& BusProfileFor(int busIndex) {
    const auto& all = GarageBusProfiles();
    // Both -1 and 6 give entry 0, so callers needn't check the index first.
    return busIndex >= 0 && busIndex < int(all.size()) ? all[busIndex] : all[0];
}

} // namespace brindor::world
