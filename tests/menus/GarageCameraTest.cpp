#include "MenuFixture.h"
#include "menus/SelectionCameraScript.h"

#include <glm/glm.hpp>

namespace menus_test {
namespace {

float Distance(const engine::GameObject& a, const engine::GameObject& b) {
    return glm::length(a.position() - b.position());
}

TEST(GarageCamera, GlidesASixthOfTheWayLeftPerFrameToTheBusOnShowAndHoldsOffTheMarkers) {
    MenuFixture f;
    brindor::SelectionCameraScript& glide = *f.menu.garage.camera;
    engine::GameObject& cam = glide.gameObject();
    f.Frames(3);
    ASSERT_TRUE(f.Press("Next"));
    const engine::GameObject& target = *glide.EndMarker[1];
    // Each frame covers frame time x Speed (1/30 x 5 = 1/6) of what is left.
    const float before = Distance(cam, target);
    f.Frames(1);
    const float after = Distance(cam, target);
    EXPECT_NEAR(after, before * (1 - 5.0f / 30), before * 1e-3f);
    f.Frames(90);
    EXPECT_LT(Distance(cam, target), 0.01f);
    EXPECT_GT(glm::abs(glm::dot(cam.rotation(), target.rotation())), 0.9999f);
    // An index with no marker leaves the camera where it is.
    brindor::BusSelectionGUI::counter = 9;
    const glm::vec3 held = cam.position();
    f.Frames(5);
    EXPECT_EQ(cam.position(), held);
}

} // namespace
} // namespace menus_test
