// The HUD's minimap drawing: roads become turned bars, markers dots, and nothing shows while
// the minimap is switched off.
#include "content/HudMinimap.h"

#include "platform/minimap/Minimap.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Sprite.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Looks at direct children only and skips inactive ones, so a piece that is kept but switched off
// counts as not drawn.
std::vector<engine::GameObject*> ActivePieces(engine::GameObject& box) {
    std::vector<engine::GameObject*> out;
    for (auto* c : box.children()) {
        if (c->activeSelf()) {
            out.push_back(c);
        }
    }
    return out;
}

// Turns the x axis by the object's rotation and measures where it ends up in the xy plane, from
// -180 to 180 degrees.
float TurnDegrees(const engine::GameObject& o) {
    const glm::vec3 x = o.localRotation() * glm::vec3(1, 0, 0);
    return glm::degrees(std::atan2(x.y, x.x));
}

} // namespace

TEST(HudMinimap, DrawsRoadsAndMarkersAroundThePlayerAndHidesWhenOff) {
    engine::Runtime rt;
    engine::Minimap* map = nullptr;
    engine::GameObject* box = nullptr;
    // The builder runs when the scene is opened below. Until then map and box are null.
    rt.scenes().Register(0, "t", [&](engine::Scene& s) {
        auto& bus = s.CreateObject("bus"); // at the origin, facing north (-Z)
        auto& stand = s.CreateObject("stand");
        stand.setPosition({0, 0, -50}); // 50 m ahead
        stand.AddComponent<engine::MinimapMarker>();
        box = &s.CreateObject("MiniMapCanvas");
        box->AddComponent<engine::RectLayout>(glm::vec2(0, 0), glm::vec2(0, 0), glm::vec2(16, 112),
                                              glm::vec2(180, 180));
        map = &box->AddComponent<engine::Minimap>();
        // A radius of 100 m makes the map 200 m across, drawn on 180 px, which is 0.9 px per
        // metre. The sizes expected below follow from this.
        map->radius = 100;
        map->setTarget(&bus);
        map->AddRoad({{-60, 0, 0}, {60, 0, 0}}, 8); // east-west through the bus
        box->AddComponent<brindor::content::HudMinimap>();
    });
    rt.scenes().OpenNow(0);
    rt.RunFrames(1);

    const auto pieces = ActivePieces(*box);
    ASSERT_GE(pieces.size(), 3u) << "a road, the stand and the player";
    const engine::GameObject* road = nullptr;
    const engine::GameObject* stand = nullptr;
    for (auto* p : pieces) {
        const auto* layout = p->GetComponent<engine::RectLayout>();
        // Pieces are told apart by shape and place: a long one is the road, one well above the
        // middle is the stand. A piece that meets neither test, such as the player's at the
        // centre, is passed over.
        if (layout->size.x > 50) {
            road = p;
        } else if (layout->offset.y < -30) {
            stand = p;
        }
    }
    ASSERT_NE(road, nullptr);
    // A bar turned by 180 degrees looks the same as one not turned, so the remainder accepts both.
    EXPECT_NEAR(std::fmod(std::abs(TurnDegrees(*road)), 180.0f), 0, 1) << "an east-west bar";
    EXPECT_NEAR(road->GetComponent<engine::RectLayout>()->size.x, 108 + 4, 8)
        << "120 m of road on a 200 m map 180 px wide, plus its rounded ends";
    ASSERT_NE(stand, nullptr) << "the stand 50 m ahead sits above the middle";
    // 50 m at 0.9 px per metre is 45 px. The value is negative because offsets grow downwards.
    EXPECT_NEAR(stand->GetComponent<engine::RectLayout>()->offset.y, -45, 2);

    map->setEnabled(false);
    rt.RunFrames(1);
    EXPECT_TRUE(ActivePieces(*box).empty()) << "a switched-off minimap shows nothing";
}
