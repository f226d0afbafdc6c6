/*
 * Assembles the widgets menu panels share from the HUD's Node, Box and Text helpers, and looks up
 * bus data and colours for them. BuildTopBar makes its back button through IconButton and hands
 * back pointers to the two widgets whose values change, the cash label and the fuel fill.
 * BusPicture stacks plain shapes from back to front in the colours ColoursOf gives, the same table
 * BusColour reads. No state is kept between calls; the widgets hang under the parent object the
 * caller passes in.
 */
#include "content/menu/MenuParts.h"

namespace brindor::content::menu {

using namespace hud;

namespace {

// Channels run from 0 to 255. Dividing as float keeps the fraction, so 40 gives about 0.157.
glm::vec4 Rgb(int r, int g, int b) {
    return {float(r) / 255, float(g) / 255, float(b) / 255, 1};
}

struct PictureColours {
    glm::vec4 body, stripe, roof;
};

// The liveries of the models (the garage models wear the same).
PictureColours ColoursOf(int model) {
    switch (model) {
    case 1:
        return {Rgb(40, 110, 200), Rgb(200, 205, 212), Rgb(235, 238, 242)};
    case 2:
        return {Rgb(200, 36, 40), Rgb(245, 200, 60), Rgb(200, 36, 40)};
    case 3:
        return {Rgb(60, 170, 90), Rgb(250, 250, 250), Rgb(236, 238, 236)};
    case 4:
        return {Rgb(238, 238, 240), Rgb(240, 130, 30), Rgb(30, 80, 160)};
    case 5:
        return {Rgb(120, 110, 96), Rgb(240, 180, 30), Rgb(150, 140, 124)};
    default:
        // Model 0 lands here, and so does any index outside 1 to 5, so every index yields a full
        // set of colours.
        return {Rgb(244, 192, 30), Rgb(120, 70, 40), Rgb(244, 244, 238)};
    }
}

} // namespace

engine::Button& IconButton(engine::GameObject& parent, const char* name, Place place,
                           const char* icon, const char* handlerName, std::function<void()> fn,
                           glm::vec4 tint) {
    engine::Sprite& face = Box(parent, name, place, tint, icon);
    // The button goes on the sprite's own object, so the icon and its listener live and die
    // together.
    auto& button = face.gameObject().AddComponent<engine::Button>();
    button.AddListener(handlerName, std::move(fn));
    return button;
}

void FillBusRecord(BusDetails& bus, const GameData& data, int index) {
    // The sign is tested before the cast, because -1 as std::size_t would become a huge number. An
    // index outside the list leaves all three fields as they were.
    if (index >= 0 && std::size_t(index) < data.buses.size()) {
        const BusRecord& r = data.buses[std::size_t(index)];
        bus.BusName = r.key;
        bus.Price = r.price;
        bus.shownName = r.name;
    }
}

glm::vec4 BusColour(int model) {
    return ColoursOf(model).body;
}

TopBar BuildTopBar(engine::GameObject& parent, const char* title, const char* backHandler,
                   std::function<void()> back) {
    TopBar bar;
    engine::GameObject& strip =
        Box(parent, "TopBar", {{0.5f, 0}, {0, 0}, {1280, 92}}, {0.03f, 0.05f, 0.1f, 0.55f}, "solid")
            .gameObject();
    IconButton(strip, "BackButton", {{0, 0.5f}, {24, 0}, {64, 64}}, "icon_left", backHandler,
               std::move(back));
    Text(strip, "Title", {{0, 0.5f}, {112, 0}, {560, 60}}, title, font::kTitle, colour::kText,
         engine::TextAlign::Left);

    engine::GameObject& cash =
        Box(strip, "Cash", {{1, 0.5f}, {-24, 0}, {210, 52}}, colour::kHudBox).gameObject();
    Box(cash, "Coin", {{0, 0.5f}, {8, 0}, {38, 38}}, colour::kText, "coin");
    bar.cash = &Text(cash, "CashLabel", {{1, 0.5f}, {-14, 0}, {150, 44}}, "0", font::kBody,
                     colour::kAmber, engine::TextAlign::Right);

    engine::GameObject& fuel =
        Box(strip, "Fuel", {{1, 0.5f}, {-250, 0}, {230, 52}}, colour::kHudBox).gameObject();
    Box(fuel, "Icon", {{0, 0.5f}, {6, 0}, {40, 40}}, colour::kAmber, "icon_fuel");
    Box(fuel, "Track", {{1, 0.5f}, {-14, 0}, {160, 16}}, colour::kTrack, "bar_track");
    // Shares the track's place and size, so a full bar covers the track exactly; change the two
    // together.
    bar.fuel = &Box(fuel, "FuelBar", {{1, 0.5f}, {-14, 0}, {160, 16}}, colour::kAmber, "bar_fill");
    return bar;
}

engine::GameObject& BusPicture(engine::GameObject& parent, const char* name, int model,
                               Place place) {
    const PictureColours c = ColoursOf(model);
    engine::GameObject& root = Node(parent, name, place);
    const glm::vec2 s = place.size;
    // In a 300 by 150 picture, at(0.02, 0.62, 0.96, 0.07) gives the offset (6, 93) and the size
    // (288, 10.5).
    auto at = [&](float x, float y, float w, float h) {
        // Fractions of the picture, from its top-left corner.
        return Place{{0, 0}, {x * s.x, y * s.y}, {w * s.x, h * s.y}};
    };
    const bool openTop = model == 2;
    const bool cargo = model == 5;
    const bool coach = model == 1;
    // Shadow on the ground, then the body, its roof line, stripe and windows.
    Box(root, "Shadow", at(0.04f, 0.84f, 0.92f, 0.1f), {0, 0, 0, 0.35f}, "rounded");
    // Either body ends at 0.86 of the height (0.3 + 0.56 or 0.12 + 0.74). The open-top one starts
    // lower, just where its seats end.
    Box(root, "Body", at(0.02f, openTop ? 0.3f : 0.12f, 0.96f, openTop ? 0.56f : 0.74f), c.body,
        "button");
    if (openTop) {
        // The open upper deck: a rail and seats over the lower deck.
        Box(root, "Rail", at(0.04f, 0.14f, 0.92f, 0.05f), c.stripe, "rounded");
        for (int i = 0; i < 6; ++i) {
            Box(root, "Seat", at(0.1f + 0.14f * float(i), 0.19f, 0.07f, 0.11f), c.stripe,
                "rounded");
        }
    } else {
        Box(root, "Roof", at(0.05f, 0.12f, 0.9f, 0.07f), c.roof, "rounded");
    }
    Box(root, "Stripe", at(0.02f, 0.62f, 0.96f, 0.07f), c.stripe, "solid");
    if (cargo) {
        // A long goods box with one small cab window.
        Box(root, "Cab", at(0.05f, 0.26f, 0.16f, 0.26f), {0.1f, 0.16f, 0.24f, 0.9f}, "rounded");
        Box(root, "Box", at(0.26f, 0.22f, 0.68f, 0.34f), c.roof, "rounded");
    } else {
        const int windows = coach ? 6 : 5;
        const float top = openTop ? 0.36f : 0.26f;
        // The row spans the same width whatever the count: five windows get 0.14 each, six about
        // 0.117. With the gap of 0.02 taken off each pane, both rows end at 0.9.
        const float w = 0.7f / float(windows);
        Box(root, "Windscreen", at(0.04f, top, 0.14f, 0.3f), {0.1f, 0.16f, 0.24f, 0.9f}, "rounded");
        for (int i = 0; i < windows; ++i) {
            Box(root, "Window", at(0.22f + w * float(i), top, w - 0.02f, 0.24f),
                {0.12f, 0.2f, 0.3f, 0.9f}, "rounded");
        }
    }
    for (float x : {0.14f, 0.72f}) {
        // Scaling the height by s.x / s.y keeps the circle round: at 300 by 150 the tyre is 45 by
        // 45 and ends right on the bottom edge. The place needs a height other than zero.
        Box(root, "Tyre", at(x, 0.7f, 0.15f, 0.15f * s.x / s.y), {0.08f, 0.08f, 0.09f, 1},
            "circle");
        // The inset of 0.045 is half of 0.15 - 0.06, which centres the hub in the tyre.
        Box(root, "Hub", at(x + 0.045f, 0.7f + 0.045f * s.x / s.y, 0.06f, 0.06f * s.x / s.y),
            {0.75f, 0.77f, 0.8f, 1}, "circle");
    }
    return root;
}

} // namespace brindor::content::menu
