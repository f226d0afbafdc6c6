// The car controller's four inputs on a car body.
#include "TrafficScene.h"

#include <gtest/gtest.h>

using engine::CarController;
using engine::GameObject;
using test::TrafficScene;

// Each case gets its own scene and car. Move is called once and the car then runs for the whole
// time, so the controller has to hold its inputs from step to step.
TEST(CarController, DrivesBrakesBacksUpAndSteers) {
    struct Case {
        const char* name;
        float startSpeed; // forwards, m/s
        float steering, accelerator, footBrake, handBrake;
        float seconds;
        bool (*check)(GameObject& car, CarController& c);
    };
    const Case cases[] = {
        {"the accelerator drives it forwards", 0, 0, 1, 0, 0, 3,
         [](GameObject& car, CarController& c) {
             // An unturned car faces -Z, so driving forwards makes z fall. Reaching about 10 m/s
             // within 3 s means gaining a little over 3 m/s each second.
             return c.forwardSpeed() > 9 && c.forwardSpeed() < 11 && car.position().z < -10;
         }},
        {"inputs beyond their range count as full", 0, 0, 5, 0, 0, 3,
         [](GameObject&, CarController& c) {
             // The speed has to match the full pedal case too, so the input of 5 must be limited
             // where it drives the car and not just in what accelerator() reports.
             return c.forwardSpeed() > 9 && c.forwardSpeed() < 11 && c.accelerator() == 1;
         }},
        {"it tops out", 0, 0, 1, 0, 0, 20,
         [](GameObject&, CarController& c) { return std::abs(c.forwardSpeed() - 30) < 1; }},
        {"the foot brake stops it", 15, 0, 0, -1, 0, 2.0f, // 15 m/s at 8 m/s²: 1.9 s, 14 m
         [](GameObject& car, CarController& c) {
             return std::abs(c.forwardSpeed()) < 0.6f && car.position().z > -20;
         }},
        {"held, the foot brake then backs it up", 0, 0, 0, -1, 0, 4,
         [](GameObject& car, CarController& c) {
             // Backing up moves the car towards +Z. The lower bound also holds reverse to about 6
             // m/s, far below the forward top speed of 30.
             return c.forwardSpeed() < -5 && c.forwardSpeed() > -6.1f && car.position().z > 5;
         }},
        {"the hand brake stops it", 15, 0, 0, 0, 1, 4,
         [](GameObject&, CarController& c) { return std::abs(c.forwardSpeed()) < 0.1f; }},
        {"steering right turns right", 10, 1, 0.3f, 0, 0, 2,
         [](GameObject& car, CarController&) {
             // Headings run from 0 to 360 and grow to the left, so a right turn of 10 to 160
             // degrees reads as 350 down to 200.
             const float h = car.eulerAngles().y;
             return car.position().x > 2 && h > 200 && h < 350;
         }},
        {"steering left turns left", 10, -1, 0.3f, 0, 0, 2,
         [](GameObject& car, CarController&) {
             const float h = car.eulerAngles().y;
             return car.position().x < -2 && h > 10 && h < 160;
         }},
        {"it coasts to a stop with no pedal", 5, 0, 0, 0, 0, 20,
         [](GameObject&, CarController& c) { return std::abs(c.forwardSpeed()) < 0.05f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* car = nullptr;
        TrafficScene f([&](engine::Scene& s) {
            car = &engine::BuildParkedCar(s, {0, 0, 0}, 0);
            car->GetComponent<engine::Collider>()->material.friction = 0; // a driven car
            car->AddComponent<CarController>();
            // With pitch and roll frozen the body can only yaw, which keeps the heading read from
            // eulerAngles().y meaningful.
            car->GetComponent<engine::Rigidbody>()->setConstraints(
                engine::RigidbodyConstraints::FreezeRotationX |
                engine::RigidbodyConstraints::FreezeRotationZ);
        });
        auto& controller = *car->GetComponent<CarController>();
        f.Seconds(0.5f);
        // Set after the half second of settling, since a car with no pedal pressed coasts to a
        // stop and would lose part of its start speed.
        car->GetComponent<engine::Rigidbody>()->setVelocity({0, 0, -c.startSpeed});
        controller.Move(c.steering, c.accelerator, c.footBrake, c.handBrake);
        f.Seconds(c.seconds);
        EXPECT_TRUE(controller.grounded());
        EXPECT_TRUE(c.check(*car, controller))
            << "speed " << controller.forwardSpeed() << " at " << car->position().x << ", "
            << car->position().z << " heading " << car->eulerAngles().y;
    }
}
