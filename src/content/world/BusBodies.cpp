// The six bus bodies, whole and wrecked.
#include "content/world/BusVisuals.h"
#include "content/world/GarageBuses.h"
#include "content/world/MeshKit.h"
#include "content/world/Palette.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

namespace brindor::world {

namespace {

struct Livery {
    glm::vec4 body, roof, stripe, lower;
};

Livery LiveryOf(int model) {
    switch (model) {
    case 1: // the coach
        return {Rgb(40, 110, 200), Rgb(235, 238, 242), Rgb(200, 205, 212), Rgb(30, 60, 120)};
    case 2: // the open-top sightseeing bus
        return {Rgb(200, 36, 40), Rgb(200, 36, 40), Rgb(245, 200, 60), Rgb(150, 24, 28)};
    case 3: // the urban bus
        return {Rgb(60, 170, 90), Rgb(236, 238, 236), Rgb(250, 250, 250), Rgb(40, 110, 60)};
    case 4: // the city bus
        return {Rgb(238, 238, 240), Rgb(238, 238, 240), Rgb(240, 130, 30), Rgb(30, 80, 160)};
    case 5: // the cargo bus
        return {Rgb(120, 110, 96), Rgb(150, 140, 124), Rgb(240, 180, 30), Rgb(80, 74, 64)};
    default: // the depot bus
        return {Rgb(244, 192, 30), Rgb(244, 244, 238), Rgb(120, 70, 40), Rgb(200, 150, 20)};
    }
}

// Builds one body. Every part goes through here so the wrecked look can bend, burn and break
// the same parts.
class Body {
public:
    // `seeThrough`: the glass goes into a mesh of its own (drawn see-through) and the cab and
    // saloon get the seats and the driver that show through it.
    Body(int model, bool damaged, bool seeThrough = false)
        : p_(world::BusProfileFor(model)), model_(model), wrecked_(damaged),
          seeThrough_(seeThrough && !damaged) {
        w_ = p_.width();
        h_ = p_.size.y;
        l_ = p_.length();
        c_ = p_.groundClearance;
        front_ = -0.5f * l_;
        frontAxle_ = front_ + p_.frontOverhang;
        rearAxle_ = frontAxle_ + p_.wheelbase;
        livery_ = LiveryOf(model);
        if (wrecked_) {
            // Grime and soot over the paint.
            for (glm::vec4* c : {&livery_.body, &livery_.roof, &livery_.stripe, &livery_.lower}) {
                *c = glm::mix(*c, Rgb(60, 50, 44), 0.35f);
            }
        }
    }

    engine::MeshData Build() {
        switch (model_) {
        case 1:
            Coach();
            break;
        case 2:
            OpenTop();
            break;
        case 3:
            Urban();
            break;
        case 4:
            City();
            break;
        case 5:
            Cargo();
            break;
        default:
            Depot();
            break;
        }
        Common();
        if (wrecked_) {
            Wreck();
        }
        return std::move(kit_.data);
    }
    // The panes of a see-through body (after Build).
    engine::MeshData TakeGlass() { return std::move(glass_.data); }

private:
    // A box given by its bottom and top heights and its front and back along the bus.
    void Slab(float x0, float x1, float y0, float y1, float z0, float z1, glm::vec4 colour) {
        kit_.Box({0.5f * (x0 + x1), 0.5f * (y0 + y1), 0.5f * (z0 + z1)},
                 {x1 - x0, y1 - y0, z1 - z0}, colour);
    }
    void Full(float y0, float y1, float z0, float z1, glm::vec4 colour, float inset = 0) {
        Slab(-0.5f * w_ + inset, 0.5f * w_ - inset, y0, y1, z0, z1, colour);
    }

    // The lower body from the sill-less bottom up to y1 between z0 and z1, open over the
    // wheels up to their arches, with a dark wheel well behind each opening and a lip round
    // its top; `inset` as for Full.
    void Lower(float y1, float z0, float z1, glm::vec4 colour, float inset = 0) {
        const float top = std::min(2 * p_.wheelRadius + 0.12f, y1);
        const float half = p_.wheelRadius + 0.14f;
        if (y1 > top) {
            Full(top, y1, z0, z1, colour, inset);
        }
        float z = z0;
        for (float axle : {frontAxle_, rearAxle_}) {
            const float a = axle - half, b = axle + half;
            if (b <= z0 || a >= z1) {
                continue;
            }
            if (a > z) {
                Full(c_, top, z, a, colour, inset);
            }
            const float well = 0.5f * p_.track - 0.26f;
            Slab(-well, well, c_, top, a, b, Rgb(18, 18, 20));
            Full(top - 0.07f, top, a - 0.04f, b + 0.04f, Rgb(28, 28, 32), -0.03f);
            for (float end : {a, b}) {
                Full(c_ + 0.05f, top, end - 0.04f, end + 0.04f, Rgb(28, 28, 32), -0.03f);
            }
            z = b;
        }
        if (z < z1) {
            Full(c_, top, z, z1, colour, inset);
        }
    }

    glm::vec4 Glass() const {
        return wrecked_ ? Rgb(120, 130, 134) : seeThrough_ ? Rgb(44, 62, 82) : Rgb(40, 56, 72);
    }
    // A pane: into the glass mesh of a see-through body, else into the body.
    void Pane(float x0, float x1, float y0, float y1, float z0, float z1) {
        MeshKit& kit = seeThrough_ ? glass_ : kit_;
        kit.Box({0.5f * (x0 + x1), 0.5f * (y0 + y1), 0.5f * (z0 + z1)}, {x1 - x0, y1 - y0, z1 - z0},
                Glass());
    }

    // Windows along both sides from y0 to y1, pillars every `pitch` metres.
    void Windows(float y0, float y1, float z0, float z1, float pitch, glm::vec4 pillar) {
        Pane(-0.5f * w_ - 0.02f, 0.5f * w_ + 0.02f, y0, y1, z0, z1);
        if (seeThrough_) {
            Saloon(y0, z0, z1);
        }
        for (float z = z0; z <= z1 + 0.01f; z += pitch) {
            for (float side : {-1.0f, 1.0f}) {
                Slab(side * 0.5f * w_ - 0.04f, side * 0.5f * w_ + 0.04f, y0, y1, z - 0.09f,
                     z + 0.09f, pillar);
            }
        }
    }

    void Windscreen(float y0, float y1) {
        Pane(-0.5f * w_ + 0.08f, 0.5f * w_ - 0.08f, y0, y1, front_ - 0.03f, front_ + 0.2f);
        // The screen's frame: a dark surround and a centre bar.
        Slab(-0.5f * w_ + 0.02f, 0.5f * w_ - 0.02f, y0 - 0.08f, y0, front_ - 0.05f, front_ + 0.1f,
             Rgb(30, 30, 34));
        Slab(-0.03f, 0.03f, y0, y1, front_ - 0.05f, front_ + 0.05f, Rgb(30, 30, 34));
        if (seeThrough_) {
            Driver(y0);
        }
        // Destination board above it.
        Slab(-0.4f * w_, 0.4f * w_, y1 + 0.05f, y1 + 0.35f, front_ - 0.05f, front_ + 0.1f,
             Rgb(20, 20, 22));
        Slab(-0.3f * w_, 0.3f * w_, y1 + 0.12f, y1 + 0.28f, front_ - 0.07f, front_ + 0.05f,
             Rgb(255, 170, 30));
    }

    void Door(float z, float width, float top) {
        Slab(0.5f * w_ - 0.02f, 0.5f * w_ + 0.05f, c_ + 0.1f, top, z - 0.5f * width,
             z + 0.5f * width, Rgb(30, 40, 50));
        Slab(0.5f * w_ + 0.04f, 0.5f * w_ + 0.07f, c_ + 0.1f, top, z - 0.03f, z + 0.03f,
             Rgb(160, 160, 160));
    }

    // The back wall with its window.
    void Back(float y0, float y1, float glassFrom, float glassTo, glm::vec4 colour) {
        const float z0 = -front_ - 0.06f, z1 = -front_ + 0.01f;
        if (glassTo <= glassFrom) {
            Full(y0, y1, z0, z1, colour);
        } else {
            // The wall round the rear window, then the window in its dark frame.
            const float inset = 0.25f;
            Full(y0, glassFrom, z0, z1, colour);
            Full(glassTo, y1, z0, z1, colour);
            for (float side : {-1.0f, 1.0f}) {
                Slab(side * (0.5f * w_ - inset), side * 0.5f * w_, glassFrom, glassTo, z0, z1,
                     colour);
            }
            Full(glassFrom - 0.05f, glassTo + 0.05f, z1, z1 + 0.02f, Rgb(30, 30, 34),
                 inset - 0.05f);
            Pane(-0.5f * w_ + inset, 0.5f * w_ - inset, glassFrom, glassTo, z0, z1 + 0.03f);
        }
        // The engine's grille and the number plate above the bumper.
        for (int i = 0; i < 4; ++i) {
            const float y = y0 - 0.5f + 0.1f * float(i);
            if (y > c_ + 0.5f) {
                Full(y, y + 0.04f, z1, z1 + 0.03f, Rgb(40, 40, 44), 0.6f);
            }
        }
        Slab(-0.3f, 0.3f, c_ + 0.5f, c_ + 0.7f, -front_ + 0.1f, -front_ + 0.14f, Rgb(245, 210, 40));
        Slab(-0.25f, 0.25f, c_ + 0.56f, c_ + 0.64f, -front_ + 0.14f, -front_ + 0.15f,
             Rgb(30, 30, 30));
    }

    // Seat backs in rows along the saloon above the sills at `sill`, from z0 to z1.
    void Saloon(float sill, float z0, float z1) {
        const glm::vec4 seat = model_ == 1 ? Rgb(40, 50, 110) : Rgb(60, 70, 150);
        for (float z = frontAxle_ + 1.6f; z < z1 - 0.5f; z += 0.85f) {
            if (z < z0 + 0.4f) {
                continue;
            }
            for (float side : {-1.0f, 1.0f}) {
                const float xa = side * 0.3f, xb = side * (0.5f * w_ - 0.15f);
                Slab(std::min(xa, xb), std::max(xa, xb), sill - 0.3f, sill + 0.35f, z, z + 0.1f,
                     seat);
                Slab(std::min(xa, xb) + 0.05f, std::max(xa, xb) - 0.05f, sill + 0.35f, sill + 0.45f,
                     z, z + 0.1f, Rgb(200, 200, 210));
            }
        }
    }

    // The driver in the seat on the left behind the windscreen, hands on the wheel.
    void Driver(float sill) {
        const float x = -0.5f * w_ + 0.65f, z = front_ + 1.25f;
        Slab(x - 0.3f, x + 0.3f, sill - 0.3f, sill + 0.55f, z + 0.2f, z + 0.32f, Rgb(30, 30, 34));
        Slab(x - 0.22f, x + 0.22f, sill - 0.2f, sill + 0.42f, z - 0.05f, z + 0.2f,
             Rgb(40, 80, 160)); // the shirt
        kit_.Sphere(glm::vec3(x, sill + 0.6f, z + 0.05f), glm::vec3(0.13f, 0.15f, 0.13f),
                    Rgb(225, 184, 150));
        kit_.Sphere(glm::vec3(x, sill + 0.7f, z + 0.07f), glm::vec3(0.14f, 0.07f, 0.14f),
                    Rgb(40, 44, 60)); // the cap
        const glm::mat4 wheel =
            glm::rotate(glm::translate(glm::mat4(1), {x, sill + 0.15f, z - 0.4f}),
                        glm::radians(60.0f), {1, 0, 0});
        kit_.Cylinder(wheel, 0.22f, 0.04f, Rgb(24, 24, 26), 12);
        for (float side : {-1.0f, 1.0f}) { // arms reaching to the wheel
            kit_.Box(glm::rotate(
                         glm::translate(glm::mat4(1), {x + side * 0.2f, sill + 0.22f, z - 0.18f}),
                         glm::radians(-60.0f), {1, 0, 0}),
                     {0.09f, 0.4f, 0.09f}, Rgb(40, 80, 160));
        }
    }

    // What every bus has: bumpers, lamps, arches, mirrors, the tail.
    void Common() {
        const glm::vec4 dark = Rgb(36, 36, 40);
        Full(c_, c_ + 0.45f, front_ - 0.12f, front_ + 0.1f, dark, -0.02f); // front bumper
        Full(c_, c_ + 0.45f, -front_ - 0.1f, -front_ + 0.12f, dark, -0.02f);
        for (float side : {-1.0f, 1.0f}) {
            const float x = side * (0.5f * w_ - 0.35f);
            // Headlamp housings and tail lamps.
            Slab(x - 0.28f, x + 0.28f, c_ + 0.55f, c_ + 0.8f, front_ - 0.06f, front_ + 0.05f,
                 Rgb(210, 214, 220));
            Slab(x - 0.22f, x + 0.22f, c_ + 0.55f, c_ + 1.1f, -front_ - 0.05f, -front_ + 0.06f,
                 Rgb(170, 20, 20));
            // Mirrors on arms at the front corners (a wreck has lost its left one).
            if (!(wrecked_ && side < 0)) {
                Slab(side * 0.5f * w_, side * (0.5f * w_ + 0.35f), c_ + h_ - 1.0f, c_ + h_ - 0.95f,
                     front_ + 0.1f, front_ + 0.16f, dark);
                Slab(side * (0.5f * w_ + 0.3f), side * (0.5f * w_ + 0.42f), c_ + h_ - 1.5f,
                     c_ + h_ - 0.95f, front_ + 0.05f, front_ + 0.25f, dark);
            }
        }
        Full(c_ + 0.1f, c_ + 0.5f, -front_ + 0.02f, -front_ + 0.05f, Rgb(60, 60, 64), 0.5f);
        // The exhaust pipe under the back on the left.
        Slab(-0.5f * w_ + 0.3f, -0.5f * w_ + 0.42f, c_ - 0.12f, c_ + 0.0f, -front_ - 0.6f,
             -front_ + 0.05f, Rgb(90, 90, 94));
    }

    // A classic single-decker: yellow with a white roof and a brown waist stripe.
    void Depot() {
        const float top = c_ + h_;
        Lower(c_ + 1.05f, front_, -front_, livery_.body);
        Windows(c_ + 1.05f, top - 0.5f, front_ + 0.3f, -front_ - 0.3f, 1.7f, livery_.body);
        Full(top - 0.5f, top, front_, -front_, livery_.roof);
        Full(c_ + 0.85f, c_ + 1.0f, front_ - 0.01f, -front_ + 0.01f, livery_.stripe, -0.02f);
        Windscreen(c_ + 1.0f, top - 0.55f);
        Full(top - 0.05f, top + 0.25f, 0.5f * front_, 0.2f * front_, Rgb(220, 220, 220), 0.5f);
        Door(front_ + 1.0f, 1.1f, top - 0.6f);
        Door(0.5f, 1.2f, top - 0.6f);
        Back(c_ + 1.0f, top - 0.5f, c_ + 1.5f, top - 0.7f, livery_.body);
    }

    // An intercity coach: tall windows high up, luggage bays below, a silver band.
    void Coach() {
        const float top = c_ + h_;
        Lower(c_ + 1.45f, front_, -front_, livery_.body);
        Lower(c_ + 0.7f, front_ + 1.0f, -front_ - 0.5f, livery_.lower, -0.01f);
        for (float z = frontAxle_ + 1.2f; z < rearAxle_ - 1.0f; z += 1.4f) {
            for (float side : {-1.0f, 1.0f}) {
                Slab(side * 0.5f * w_ - 0.03f, side * 0.5f * w_ + 0.03f, c_ + 0.15f, c_ + 1.3f,
                     z - 0.02f, z + 0.02f, Rgb(20, 40, 80)); // luggage bay seams
            }
        }
        Windows(c_ + 1.45f, top - 0.3f, front_ + 0.5f, -front_ - 0.4f, 1.9f, Rgb(30, 30, 36));
        Full(c_ + 1.35f, c_ + 1.45f, front_ - 0.01f, -front_ + 0.01f, livery_.stripe, -0.02f);
        Full(top - 0.3f, top, front_ + 0.2f, -front_, livery_.roof);
        // A raked windscreen.
        (seeThrough_ ? glass_ : kit_)
            .Wedge(glm::rotate(glm::translate(glm::mat4(1), {0, top - 0.9f, front_ + 0.35f}),
                               glm::radians(180.0f), {0, 1, 0}),
                   {w_ - 0.1f, 1.2f, 0.7f}, Glass());
        Windscreen(c_ + 1.1f, top - 1.45f);
        Full(top, top + 0.3f, -2.0f, 2.0f, Rgb(200, 204, 210), 0.4f); // air conditioning
        Door(front_ + 0.9f, 0.9f, top - 0.5f);
        Back(c_ + 1.4f, top - 0.3f, c_ + 1.9f, top - 0.6f, livery_.body);
    }

    // A double-decker with its upper deck open: lower saloon windows, the open deck with its
    // rail and seats, and a tour banner.
    void OpenTop() {
        const float top = c_ + h_, deck = c_ + 2.15f;
        Lower(c_ + 0.85f, front_, -front_, livery_.body);
        Windows(c_ + 0.85f, c_ + 1.85f, front_ + 0.3f, -front_ - 0.3f, 1.5f, livery_.body);
        Full(c_ + 1.85f, deck, front_, -front_, livery_.body);
        Full(c_ + 1.95f, c_ + 2.05f, front_ - 0.01f, -front_ + 0.01f, livery_.stripe, -0.02f);
        Windscreen(c_ + 0.8f, c_ + 1.5f);
        // The open deck: floor, low side walls, a rail round it and rows of seats.
        Full(deck, deck + 0.1f, front_, -front_, Rgb(90, 90, 96));
        for (float side : {-1.0f, 1.0f}) {
            Slab(side * 0.5f * w_ - (side > 0 ? 0.08f : 0),
                 side * 0.5f * w_ + (side < 0 ? 0.08f : 0), deck, deck + 0.55f, front_, -front_,
                 livery_.body);
            Slab(side * 0.5f * w_ - 0.04f, side * 0.5f * w_ + 0.04f, top - 0.1f, top, front_,
                 -front_, Rgb(220, 220, 220));
            for (float z = front_ + 0.3f; z < -front_; z += 1.2f) {
                Slab(side * 0.5f * w_ - 0.03f, side * 0.5f * w_ + 0.03f, deck + 0.55f, top - 0.1f,
                     z - 0.03f, z + 0.03f, Rgb(220, 220, 220));
            }
        }
        Full(deck, top - 0.3f, front_, front_ + 0.12f, livery_.body); // front wall
        Pane(-0.5f * w_ + 0.2f, 0.5f * w_ - 0.2f, deck + 0.55f, top - 0.35f, front_ - 0.01f,
             front_ + 0.02f);
        for (float z = front_ + 1.0f; z < -front_ - 0.6f; z += 0.9f) {
            for (float side : {-1.0f, 1.0f}) {
                Slab(side * 0.15f, side * 1.05f, deck + 0.1f, deck + 0.55f, z, z + 0.45f,
                     Rgb(30, 60, 130));
                Slab(side * 0.15f, side * 1.05f, deck + 0.55f, deck + 1.05f, z + 0.4f, z + 0.5f,
                     Rgb(30, 60, 130));
            }
        }
        Full(c_ + 1.2f, c_ + 1.7f, 0.1f * front_, -0.5f * front_, Rgb(250, 220, 60), -0.04f);
        Door(front_ + 1.0f, 1.1f, c_ + 1.8f);
        Back(c_ + 0.8f, deck, c_ + 1.0f, c_ + 1.7f, livery_.body);
        Full(deck, deck + 0.55f, -front_ - 0.12f, -front_, livery_.body);
    }

    // A low-floor urban bus: tall glass, three doors, pods on the roof.
    void Urban() {
        const float top = c_ + h_;
        Lower(c_ + 0.65f, front_, -front_, livery_.body);
        Windows(c_ + 0.65f, top - 0.45f, front_ + 0.3f, -front_ - 0.3f, 2.0f, livery_.body);
        Full(top - 0.45f, top, front_, -front_, livery_.roof);
        Full(top - 0.6f, top - 0.45f, front_ - 0.01f, -front_ + 0.01f, livery_.stripe, -0.02f);
        Windscreen(c_ + 0.5f, top - 0.6f);
        Full(top, top + 0.35f, -4.5f, -1.0f, Rgb(210, 212, 214), 0.3f);
        Full(top, top + 0.25f, 1.0f, 3.5f, Rgb(210, 212, 214), 0.4f);
        Door(front_ + 1.0f, 1.2f, top - 0.5f);
        Door(0.5f, 1.3f, top - 0.5f);
        Door(rearAxle_ + 1.2f, 1.2f, top - 0.5f);
        Back(c_ + 0.6f, top - 0.45f, c_ + 1.3f, top - 0.7f, livery_.body);
    }

    // A city bus: white over blue, an orange waist line.
    void City() {
        const float top = c_ + h_;
        Lower(c_ + 1.0f, front_, -front_, livery_.lower);
        Windows(c_ + 1.0f, top - 0.5f, front_ + 0.3f, -front_ - 0.3f, 1.8f, livery_.body);
        Full(top - 0.5f, top, front_, -front_, livery_.roof);
        Full(c_ + 0.92f, c_ + 1.05f, front_ - 0.01f, -front_ + 0.01f, livery_.stripe, -0.02f);
        Windscreen(c_ + 0.9f, top - 0.55f);
        Full(top, top + 0.2f, -3.0f, 3.0f, Rgb(220, 222, 224), 0.5f);
        Door(front_ + 1.0f, 1.2f, top - 0.6f);
        Door(0.5f, 1.2f, top - 0.6f);
        Back(c_ + 1.0f, top - 0.5f, c_ + 1.5f, top - 0.7f, livery_.lower);
    }

    // The cargo bus: a short passenger cab ahead of a ribbed cargo box whose roof opens.
    void Cargo() {
        const float top = c_ + h_;
        const float split = front_ + 3.6f;
        Lower(c_ + 1.05f, front_, split, livery_.body);
        Windows(c_ + 1.05f, top - 0.5f, front_ + 0.3f, split - 0.2f, 1.6f, livery_.body);
        Full(top - 0.5f, top, front_, split, livery_.roof);
        Windscreen(c_ + 1.0f, top - 0.55f);
        Door(front_ + 1.0f, 1.0f, top - 0.6f);
        Lower(top - 0.12f, split, -front_, livery_.lower);
        for (float z = split + 0.6f; z < -front_ - 0.2f; z += 0.8f) {
            Full(c_ + 0.3f, top - 0.3f, z - 0.06f, z + 0.06f, livery_.roof, -0.04f);
        }
        Full(c_ + 1.2f, c_ + 1.4f, split, -front_ + 0.01f, livery_.stripe, -0.05f);
        Full(top - 0.12f, top - 0.02f, split, -front_, Rgb(70, 66, 60), 0.1f); // the lid's seat
        Full(c_ + 0.3f, top - 0.4f, -front_ + 0.04f, -front_ + 0.08f, Rgb(90, 84, 74), 0.2f);
    }

    // Dents, soot, a smashed screen, a bumper hanging off, scorch on the side.
    void Wreck() {
        const glm::vec4 soot = Rgb(34, 30, 28), rust = Rgb(120, 66, 36);
        // The front bumper knocked askew.
        kit_.Box(glm::rotate(glm::translate(glm::mat4(1), {0.3f, c_ + 0.1f, front_ - 0.3f}),
                             glm::radians(14.0f), {0, 0, 1}),
                 {w_ * 0.9f, 0.35f, 0.2f}, Rgb(50, 50, 54));
        // Cracks across the windscreen.
        for (int i = 0; i < 4; ++i) {
            const glm::mat4 m =
                glm::rotate(glm::translate(glm::mat4(1), {-0.3f + 0.25f * i, c_ + 1.6f + 0.1f * i,
                                                          front_ - 0.06f}),
                            glm::radians(25.0f + 40.0f * i), {0, 0, 1});
            kit_.Box(m, {1.3f, 0.03f, 0.02f}, Rgb(230, 235, 240));
        }
        // A caved-in panel on the right and scorch along the left.
        kit_.Box(glm::rotate(glm::translate(glm::mat4(1), {0.5f * w_ - 0.05f, c_ + 1.0f, 1.5f}),
                             glm::radians(8.0f), {0, 1, 0}),
                 {0.12f, 1.2f, 2.4f}, livery_.body * 0.7f);
        Slab(-0.5f * w_ - 0.04f, -0.5f * w_ - 0.01f, c_ + 0.3f, c_ + 1.9f, -1.0f, 3.5f, soot);
        Slab(-0.5f * w_ - 0.05f, -0.5f * w_ - 0.02f, c_ + 0.6f, c_ + 1.2f, 3.8f, 5.0f, rust);
        Slab(0.5f * w_ + 0.02f, 0.5f * w_ + 0.05f, c_ + 0.2f, c_ + 0.7f, -3.5f, -2.2f, rust);
        // Soot over the roof at the back, where the engine burned.
        Full(c_ + h_ + 0.01f, c_ + h_ + 0.03f, -front_ - 3.0f, -front_ - 0.2f, soot, 0.2f);
    }

    const engine::BusProfile& p_;
    int model_;
    bool wrecked_;
    bool seeThrough_;
    float w_ = 0, h_ = 0, l_ = 0, c_ = 0, front_ = 0, frontAxle_ = 0, rearAxle_ = 0;
    Livery livery_;
    MeshKit kit_;
    MeshKit glass_;
};

} // namespace

std::string_view BusModelName(int model) {
    static constexpr std::array<std::string_view, kBusModelCount> names = {
        "Depot Bus", "Coach", "Open-Top Sightseeing Bus", "Urban Bus", "City Bus", "Cargo Bus"};
    return model >= 0 && model < kBusModelCount ? names[static_cast<std::size_t>(model)] : names[0];
}

engine::MeshData BusBodyData(int model, bool damaged) {
    if (model < 0 || model >= kBusModelCount) {
        model = 0;
    }
    return Body(model, damaged).Build();
}

engine::MeshData BusLidData(bool damaged) {
    const engine::BusProfile& p = world::BusProfileFor(5);
    const float w = p.width(), l = p.length();
    const float len = l - 4.0f;
    MeshKit kit;
    const glm::vec4 lid = damaged ? Rgb(100, 92, 80) : Rgb(150, 140, 124);
    kit.Box({-0.5f * w, 0.05f, 1.8f}, {w, 0.1f, len}, lid);
    for (float z = 1.8f - 0.5f * len + 0.5f; z < 1.8f + 0.5f * len; z += 1.0f) {
        kit.Box({-0.5f * w, 0.13f, z}, {w - 0.1f, 0.06f, 0.1f}, lid * 0.85f);
    }
    kit.Box({-0.05f, 0.05f, 1.8f}, {0.1f, 0.14f, len}, Rgb(60, 60, 64)); // the hinge
    if (damaged) {
        kit.Box({-0.8f * w, 0.16f, 3.0f}, {0.6f, 0.02f, 1.8f}, Rgb(34, 30, 28));
    }
    return std::move(kit.data);
}

BusShell BusShellData(int model) {
    if (model < 0 || model >= kBusModelCount) {
        model = 0;
    }
    Body body(model, false, true);
    BusShell shell;
    shell.body = body.Build();
    shell.glass = body.TakeGlass();
    return shell;
}

namespace {

struct ModelMeshes {
    engine::MeshPtr shell, glass, wreck;
};

ModelMeshes& MeshesOf(int model) {
    static std::array<ModelMeshes, kBusModelCount> meshes;
    if (model < 0 || model >= kBusModelCount) {
        model = 0;
    }
    ModelMeshes& m = meshes[static_cast<std::size_t>(model)];
    if (!m.shell) {
        BusShell shell = BusShellData(model);
        const std::string name(BusModelName(model));
        m.shell = engine::MakeMesh(std::move(shell.body), name);
        m.glass = engine::MakeMesh(std::move(shell.glass), name + " glass");
    }
    return m;
}

} // namespace

const engine::MeshPtr& BusBodyMesh(int model, bool damaged) {
    ModelMeshes& m = MeshesOf(model);
    if (damaged && !m.wreck) {
        m.wreck = engine::MakeMesh(BusBodyData(model, true),
                                   "Damaged " + std::string(BusModelName(model)));
    }
    return damaged ? m.wreck : m.shell;
}

const engine::MeshPtr& BusGlassMesh(int model) {
    return MeshesOf(model).glass;
}

} // namespace brindor::world
