// The bus on the road: speed readings, standing still, the controls, and hard things at speed.
#include "BusScene.h"
#include "platform/vehicle/SpeedReading.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using engine::RigidbodyConstraints;
using test::BusScene;

namespace {

// Drives a bus by writing its controls or its body's velocity, advances the scene by game frames
// or fixed physics steps, and reads back position, speed and wheel contact. Forward is -Z, so z
// falls as the bus drives on, and a right turn moves it towards +X while its yaw drops below 360.
// Table rows each get a fresh BusScene, so no speed, steering angle or spring movement carries
// over from one to the next. Where a test sets a speed directly, it first lets the bus settle on
// its springs for a second.
float Heading(const engine::GameObject& o) {
    return o.eulerAngles().y; // 0..360, counter-clockwise seen from above
}

// Maps a yaw of 0..360 to a signed turn, left positive and right negative, so that a small right
// turn does not look like a huge left one: 340 becomes -20, while 20 stays 20. The input must
// already be within 0..360.
float SignedAngle(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

} // namespace

TEST(BusDriving, SteadyThrottleReachesAndHoldsASpeedReading) {
    struct Case {
        int bus;
        float throttle;
        float low, high; // where the reading settles
    };
    // The bands are in reading units, three to one metre per second, so 110 is about 36.7 m/s. The
    // upper limit of bus 5 lies below the lower limit of each other row, which is what makes it
    // the slowest.
    const Case cases[] = {
        {0, 1.0f, 110, 114}, // fast enough to set off the over-speed warning at 110
        {2, 1.0f, 120, 127},
        {4, 1.0f, 128, 136},
        {5, 1.0f, 100, 108}, // the heavy cargo bus is the slowest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bus);
        SCOPED_TRACE(c.throttle);
        BusScene f(c.bus);
        f.controls.throttle = c.throttle;
        // Long enough for the speed to level out before sampling starts. The road ends at z =
        // -5900, and even 136 units, about 45 m/s, for the full 50 seconds covers less than 2300
        // m.
        f.Seconds(45);
        float lo = 1e9f, hi = 0;
        for (int frame = 0; frame < 150; ++frame) { // five more seconds
            f.rt.RunFrames(1);
            lo = std::min(lo, f.vehicle->speedReading());
            hi = std::max(hi, f.vehicle->speedReading());
        }
        // The spread between extremes also catches a slow drift or a hunting speed that a single
        // sample would miss. 0.2 units is under 0.07 m/s.
        EXPECT_LT(hi - lo, 0.2f); // holds it
        EXPECT_GT(lo, c.low);
        EXPECT_LT(hi, c.high);
        EXPECT_NEAR(f.bus->position().x, 0, 0.5f); // and runs straight
        EXPECT_EQ(f.vehicle->wheelsOnGround(), 4);
    }
}

// The reading is 3 × the speed the bus actually travels at, measured from where its centre of
// mass goes step by step.
TEST(BusDriving, TheSpeedReadingIsThreeTimesTheSpeedOfTravel) {
    struct Case {
        const char* name;
        float throttle, steer;
        bool reverse;
    };
    const Case cases[] = {
        {"straight", 1, 0, false},
        {"turning", 0.6f, 0.8f, false},
        {"reversing", 1, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BusScene f(1);
        f.controls.throttle = c.throttle;
        f.controls.steer = c.steer;
        f.controls.reverseGear = c.reverse;
        f.Seconds(6);
        for (int i = 0; i < 30; ++i) {
            // In a turn, points away from the centre of mass move at other speeds, so the object's
            // own position would give a different distance from the one the body's velocity
            // describes.
            const glm::vec3 before = f.body().worldCenterOfMass();
            f.Steps(1);
            // One fixed step lasts 0.02 s, so a move of 0.2 m means 10 m/s and should read 30.
            const float travelled = glm::length(f.body().worldCenterOfMass() - before) / 0.02f;
            // Without a minimum speed a bus that never moved would pass, since zero travel matches
            // a zero reading.
            ASSERT_GT(travelled, 3.0f);
            EXPECT_NEAR(f.vehicle->speedReading(), 3 * travelled, 0.01f * 3 * travelled);
            EXPECT_FLOAT_EQ(f.vehicle->speedReading(), f.vehicle->speed() * 3);
            EXPECT_FLOAT_EQ(f.vehicle->speedReading(), engine::SpeedReading(f.body().velocity()));
        }
        // The reading and the measured travel are both magnitudes, so the direction needs its own
        // check; forward speed is negative in reverse.
        EXPECT_EQ(f.vehicle->forwardSpeed() < 0, c.reverse);
    }
}

TEST(BusDriving, EveryBusStandsStillOnItsWheelsWithoutJitter) {
    for (int bus = 0; bus < 6; ++bus) {
        SCOPED_TRACE(bus);
        BusScene f(bus);
        // Lets the springs settle before the reference pose is taken; otherwise the first drop
        // onto the wheels would count as jitter.
        f.Seconds(2);
        const glm::vec3 at = f.bus->position();
        const glm::quat facing = f.bus->rotation();
        float reading = 0, moved = 0;
        for (int frame = 0; frame < 150; ++frame) {
            f.rt.RunFrames(1);
            reading = std::max(reading, f.vehicle->speedReading());
            // Keeps the largest distance from the reference, not the final one, so a bus that
            // bounces and returns still fails.
            moved = std::max(moved, glm::length(f.bus->position() - at));
        }
        EXPECT_LT(reading, 0.01f);
        EXPECT_LT(moved, 0.001f);
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between them, so a tolerance of 1e-6 allows a
        // turn of about 0.16 degrees.
        EXPECT_NEAR(std::abs(glm::dot(f.bus->rotation(), facing)), 1, 1e-6f);
        EXPECT_NEAR(at.y, 0, 0.03f); // the body rides at its clearance
        EXPECT_EQ(f.vehicle->wheelsOnGround(), 4);
    }
}

TEST(BusDriving, AfterBrakingToAStopTheBusStaysStopped) {
    BusScene f(0);
    f.controls.throttle = 1;
    f.Seconds(8);
    // Braking proves nothing unless the bus was moving well first; 50 units is about 17 m/s.
    ASSERT_GT(f.vehicle->speedReading(), 50);
    f.controls.throttle = 0;
    f.controls.brake = 1;
    f.Seconds(5);
    f.controls.brake = 0; // foot off every pedal
    // The reference position is taken a second after the pedal is released, so any spring movement
    // from letting go is not counted as creeping.
    f.Seconds(1);
    const glm::vec3 at = f.bus->position();
    f.Seconds(5);
    EXPECT_LE(f.vehicle->speedReading(), 0.5f);
    EXPECT_LT(glm::length(f.bus->position() - at), 0.01f);
}

TEST(BusDriving, ControlsSteerBrakeAndReverse) {
    struct Case {
        const char* name;
        float startSpeed; // m/s forwards
        void (*set)(BusScene&);
        float seconds;
        // Fills in the measured values before it returns its verdict, so a failed row can print
        // them.
        bool (*check)(BusScene&, std::string& why);
    };
    const Case cases[] = {
        {"steering right turns right", 0,
         [](BusScene& f) {
             f.controls.throttle = 0.5f;
             f.controls.steer = 1;
         },
         4,
         [](BusScene& f, std::string& why) {
             why = "x " + std::to_string(f.bus->position().x) + " heading " +
                   std::to_string(Heading(*f.bus));
             return f.bus->position().x > 3 && SignedAngle(Heading(*f.bus)) < -20;
         }},
        {"steering left turns left", 0,
         [](BusScene& f) {
             f.controls.throttle = 0.5f;
             f.controls.steer = -1;
         },
         4,
         [](BusScene& f, std::string& why) {
             why = "x " + std::to_string(f.bus->position().x);
             return f.bus->position().x < -3 && SignedAngle(Heading(*f.bus)) > 20;
         }},
        {"reverse gear backs up", 0,
         [](BusScene& f) {
             f.controls.throttle = 1;
             f.controls.reverseGear = true;
         },
         6,
         [](BusScene& f, std::string& why) {
             why = "z " + std::to_string(f.bus->position().z);
             // Backing up raises z and makes the forward speed negative. The last condition
             // converts the profile's limit from m/s to reading units and allows half a unit over
             // it.
             return f.bus->position().z > 10 && f.vehicle->forwardSpeed() < -3 &&
                    f.vehicle->speedReading() <= 3 * f.vehicle->profile.reverseTopSpeed + 0.5f;
         }},
        {"the brake stops it from 20 m/s within 35 m", 20,
         [](BusScene& f) { f.controls.brake = 1; }, 4,
         [](BusScene& f, std::string& why) {
             why = "z " + std::to_string(f.bus->position().z);
             // The bus starts from z = 0, so -z is the stopping distance. Stopping from 20 m/s
             // within 35 m takes an average of at least 400 / 70, about 5.7 m/s².
             return f.vehicle->speedReading() <= 0.5f && f.bus->position().z > -35;
         }},
        {"the hand brake stops it from 20 m/s", 20,
         [](BusScene& f) { f.controls.handbrake = true; }, 8,
         [](BusScene& f, std::string& why) {
             why = "z " + std::to_string(f.bus->position().z);
             // The hand brake may be weaker: 80 m from the same speed needs only about 2.5 m/s² on
             // average.
             return f.vehicle->speedReading() <= 0.5f && f.bus->position().z > -80;
         }},
        {"reverse gear while rolling forwards brakes first", 10,
         [](BusScene& f) {
             f.controls.throttle = 1;
             f.controls.reverseGear = true;
         },
         1.5f,
         [](BusScene& f, std::string& why) {
             why = "v " + std::to_string(f.vehicle->forwardSpeed());
             // From 10 m/s the bus must lose over 8 m/s in 1.5 s, yet barely have begun to move
             // backwards. Driving the wheels in reverse at once without slowing first would miss
             // this window.
             return f.vehicle->forwardSpeed() > -0.6f && f.vehicle->forwardSpeed() < 2;
         }},
        {"with the engine off the throttle does nothing", 0,
         [](BusScene& f) {
             f.controls.throttle = 1;
             f.vehicle->engineRunning = false;
         },
         3,
         [](BusScene& f, std::string& why) {
             why = "z " + std::to_string(f.bus->position().z);
             return std::abs(f.bus->position().z) < 0.01f;
         }},
        {"switched off at 15 m/s it rolls to rest, the throttle held", 15,
         [](BusScene& f) {
             f.controls.throttle = 1;
             f.vehicle->engineRunning = false;
         },
         40,
         [](BusScene& f, std::string& why) {
             why = "v " + std::to_string(f.vehicle->forwardSpeed());
             return f.vehicle->speedReading() <= 0.5f;
         }},
        {"without driving input pedals, steering and hand brake do nothing", 0,
         [](BusScene& f) {
             f.controls.throttle = 1;
             f.controls.steer = 1;
             f.controls.handbrake = true;
             f.vehicle->takesInput = false;
         },
         3,
         [](BusScene& f, std::string& why) {
             why = "z " + std::to_string(f.bus->position().z) + ", steer " +
                   std::to_string(f.vehicle->steeringAngle());
             // The exact zero shows that the steering never started to ease towards the held
             // input, not merely that it stayed small.
             return std::abs(f.bus->position().z) < 0.01f && f.vehicle->steeringAngle() == 0;
         }},
        {"without driving input a rolling bus coasts on, the brake pedal ignored", 10,
         [](BusScene& f) {
             f.controls.brake = 1;
             f.vehicle->takesInput = false;
         },
         1,
         [](BusScene& f, std::string& why) {
             why = "v " + std::to_string(f.vehicle->forwardSpeed());
             return f.vehicle->forwardSpeed() > 8; // the brake would have stopped it
         }},
        {"a frozen bus ignores the throttle", 0,
         [](BusScene& f) {
             f.controls.throttle = 1;
             f.controls.steer = 1;
             f.body().setConstraints(RigidbodyConstraints::FreezeAll);
         },
         3,
         [](BusScene& f, std::string& why) {
             why = "z " + std::to_string(f.bus->position().z);
             // Using the bus's own height in the subtraction cancels y, so only sideways and
             // lengthwise movement counts.
             return glm::length(f.bus->position() - glm::vec3(0, f.bus->position().y, 0)) < 1e-4f &&
                    f.vehicle->speedReading() == 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BusScene f(0);
        f.Seconds(1);
        if (c.startSpeed > 0) {
            f.body().setVelocity({0, 0, -c.startSpeed});
            // Puts the bus back at the origin so that distances are measured from zero, but keeps
            // its settled height so that the springs are not disturbed.
            f.bus->setPosition({0, f.bus->position().y, 0});
        }
        // Runs after the starting speed is given, so a row acts on a bus that is already rolling.
        c.set(f);
        f.Seconds(c.seconds);
        std::string why;
        EXPECT_TRUE(c.check(f, why)) << why;
    }
}

TEST(BusDriving, SteeringEasesInAndNarrowsWithSpeed) {
    BusScene f(0);
    f.Seconds(1);
    f.controls.steer = 1;
    f.Steps(5); // 0.1 s at 90 degrees a second
    EXPECT_NEAR(f.vehicle->steeringAngle(), 9, 0.01f);
    // Another second would allow up to 90 degrees more, so the angle must have been stopped by the
    // profile's limit.
    f.Steps(50);
    EXPECT_NEAR(f.vehicle->steeringAngle(), f.vehicle->profile.maxSteerAngle, 0.01f);
    f.controls.steer = -1;
    // Reversed input starts from the current angle: after 0.1 s the wheels have come back 9
    // degrees and are not yet on the other lock.
    f.Steps(5);
    EXPECT_NEAR(f.vehicle->steeringAngle(), f.vehicle->profile.maxSteerAngle - 9, 0.01f);

    BusScene fast(0);
    fast.Seconds(1);
    fast.body().setVelocity({0, 0, -35});
    // Keeps the speed up while the steering eases in; a slowing bus would be allowed a wider angle
    // than the high-speed limit checked below.
    fast.controls.throttle = 1;
    fast.controls.steer = 1;
    fast.Seconds(1);
    EXPECT_NEAR(fast.vehicle->steeringAngle(), fast.vehicle->profile.highSpeedSteerAngle, 0.5f);
    EXPECT_EQ(fast.vehicle->wheelsOnGround(), 4);
}

// At 120 speed units (40 m/s) low kerbs pass under the body and the wheels ride over them;
// anything the body meets stops it on the near side; and nothing drops the bus through the
// road.
TEST(BusDriving, AtOneHundredTwentyTheBusNeverPassesThroughKerbsOrWalls) {
    struct Case {
        const char* name;
        float height, thickness;
        float angle; // of the kerb across the road; 90 runs along it
        bool crosses;
    };
    const Case cases[] = {
        {"low kerb across the road", 0.2f, 0.3f, 0, true},
        {"kerb along the road edge, driven onto", 0.25f, 1.0f, 80, true},
        {"kerb higher than the body's clearance", 0.5f, 0.3f, 0, false},
        {"wall", 1.2f, 0.3f, 0, false},
        {"thin wall", 2.0f, 0.05f, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BusScene f(0, [&c](engine::Scene& s) {
            auto& k = s.CreateObject("Kerb");
            // Half the height puts the base on the road surface at y = 0; a 0.5 m kerb has its
            // centre at 0.25.
            k.setPosition({0, c.height / 2, -80});
            k.setRotation(engine::Heading(c.angle));
            k.AddComponent<engine::BoxCollider>().size = {60, c.height, c.thickness};
        });
        f.Seconds(1);
        // At this speed the bus covers 0.8 m in one physics step, sixteen times the thickness of
        // the thin wall, so testing for overlap only at the end of steps could skip it.
        f.body().setVelocity({0, 0, -40});
        f.controls.throttle = 1;
        // Along-the-road kerb: come at it from the side, slightly angled.
        if (c.angle != 0) {
            f.bus->setPosition({-4, f.bus->position().y, 0});
            f.bus->setRotation(engine::Heading(-8));
            // The velocity is turned by the same angle as the body, so the bus starts out rolling
            // straight ahead and not sliding sideways.
            f.body().setVelocity(engine::Heading(-8) * glm::vec3(0, 0, -40));
        }
        // Both are minima over all frames, so a brief dip into the road or a nose that pokes
        // through and is pushed back still fails. Forward is -Z, so the smallest z is the furthest
        // advance.
        float lowest = 1e9f, frontmost = 1e9f;
        for (int frame = 0; frame < 120; ++frame) {
            f.rt.RunFrames(1);
            lowest = std::min(lowest, f.bus->position().y);
            frontmost = std::min(frontmost, f.bus->TransformPoint({0, 1, -6}).z);
        }
        EXPECT_GT(lowest, -0.2f); // never sinks into the road
        if (c.crosses) {
            // The kerb is centred at z = -80, so this puts even the tail, about 6 m behind the
            // origin, well past it.
            EXPECT_LT(f.bus->position().z, -100);
            EXPECT_EQ(f.vehicle->wheelsOnGround(), 4);
            EXPECT_GT(f.vehicle->speedReading(), 80);
        } else {
            // The near face is half a thickness in front of the centre, with 0.1 m allowed for
            // contact: for the 0.3 m wall the limit is -79.95.
            EXPECT_GT(frontmost, -80 + c.thickness / 2 - 0.1f); // the front stays on the near side
            EXPECT_GT(f.bus->position().z, -80);
        }
    }
}

// A bus frozen at a stop takes the blow of a 20 t block and keeps its place with the
// throttle held down; released, it drives off.
TEST(BusDriving, AFrozenBusHoldsAgainstAPushAndDrivesOffWhenReleased) {
    engine::GameObject* ram = nullptr;
    BusScene f(0, [&ram](engine::Scene& s) {
        ram = &s.CreateObject("Ram");
        ram->setPosition({8, 1.5f, 0});
        ram->AddComponent<engine::BoxCollider>().size = {2, 3, 3};
        ram->AddComponent<engine::Rigidbody>().mass = 20000;
    });
    f.Seconds(1);
    f.body().setConstraints(RigidbodyConstraints::FreezeAll);
    f.controls.throttle = 1;
    const glm::vec3 at = f.bus->position();
    // The block's near face starts at x = 7 and the bus's side is near 1.25, so at 10 m/s the blow
    // lands after roughly 0.6 s, well inside the two seconds run below.
    ram->GetComponent<engine::Rigidbody>()->setVelocity({-10, 0, 0});
    f.Seconds(2);
    EXPECT_LT(ram->position().x, 3.0f); // it reached the bus's side
    EXPECT_LT(glm::length(f.bus->position() - at), 1e-4f);
    EXPECT_EQ(f.vehicle->speedReading(), 0);

    // The throttle has been held since before the blow, so lifting the constraints is all it
    // should take to set off.
    f.body().setConstraints(RigidbodyConstraints::None);
    f.Seconds(3);
    EXPECT_LT(f.bus->position().z, at.z - 5);
}
