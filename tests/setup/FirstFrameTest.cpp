// The first frame a mission shows: drawn through the chase camera, already at rest behind the
// bus (not the reverse view or another view of the ring, and not gliding in), and what the
// driver's view and the camera ring do once the mission is under way.
#include "GameplayRun.h"
#include "content/SceneNames.h"
#include "content/Scenes.h"
#include "content/world/GarageBuses.h"
#include "menus/LevelsManager.h"
#include "platform/cameras/ChaseCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

#include <gtest/gtest.h>

using test::GameplayRun;

namespace {

// Looks at every frame as the renderer is about to draw it: which camera it draws through and
// how far that camera stands from where its chase rig would rest.
struct DrawWatch final : engine::FrameService {
    explicit DrawWatch(engine::Renderer& r) : renderer(r) {}
    void Draw() override {
        Seen s;
        if (engine::Camera* c = renderer.ActiveCamera()) {
            s.camera = c->gameObject().name();
            if (auto* chase = c->gameObject().GetComponent<engine::ChaseCamera>()) {
                s.offPlace = glm::length(c->gameObject().position() - chase->RestingPosition());
                const glm::quat rest = chase->RestingRotation();
                s.offTurn = 1 - std::abs(glm::dot(c->gameObject().rotation(), rest));
            }
        }
        seen.push_back(s);
    }
    struct Seen {
        std::string camera;
        float offPlace = -1, offTurn = -1;
    };
    engine::Renderer& renderer;
    std::vector<Seen> seen;
};

} // namespace

class FirstFrame : public testing::TestWithParam<int> {};

TEST_P(FirstFrame, IsTheChaseViewAtRestBehindTheBus) {
    GameplayRun run(GetParam(), 1);
    auto window = engine::OpenNullWindow();
    engine::Renderer renderer(run.rt, *window);
    run.rt.AddService(renderer);
    DrawWatch watch(renderer);
    run.rt.AddService(watch);
    run.Frames(6); // past the moment the mission manager switches the other views off
    run.rt.RemoveService(watch);
    run.rt.RemoveService(renderer);

    ASSERT_EQ(watch.seen.size(), 6u);
    for (std::size_t i = 0; i < watch.seen.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_EQ(watch.seen[i].camera, "MainCamera");
        // The bus settles on its springs by a few centimetres; the camera keeps up.
        EXPECT_LT(watch.seen[i].offPlace, 0.05f);
        EXPECT_LT(watch.seen[i].offTurn, 1e-4f);
    }
}

// The depot bus at the depot, the cargo bus in the port turned about, the coach elsewhere.
INSTANTIATE_TEST_SUITE_P(Mission, FirstFrame, testing::Values(1, 4, 10));

TEST(CameraRing, EveryViewDrawsWhenItsTurnComesAndTheDriversViewIsClearOfTheBody) {
    GameplayRun run(1, 4); // the longest bus
    auto window = engine::OpenNullWindow();
    engine::Renderer renderer(run.rt, *window);
    run.rt.AddService(renderer);
    run.Frames(6);
    brindor::General& general = run.general();
    const char* ring[] = {"SecondryCamera", "TertiaryCamera", "QuaternaryCamera",
                          "QuinaryCamera",  "SenaryCamera",   "MainCamera"};
    for (const char* expected : ring) {
        general.CameraSwitchButton();
        run.Frames(1);
        ASSERT_NE(renderer.ActiveCamera(), nullptr);
        EXPECT_EQ(renderer.ActiveCamera()->gameObject().name(), expected);
        if (std::string(expected) == "TertiaryCamera") {
            // The seat's eye lies ahead of the body's front face, inside its width.
            const engine::GameObject& eye = renderer.ActiveCamera()->gameObject();
            const glm::vec3 local =
                glm::inverse(run.bus()->rotation()) * (eye.position() - run.bus()->position());
            EXPECT_LT(local.z, -0.5f * brindor::world::BusProfileFor(4).length());
            EXPECT_LT(std::abs(local.x), 0.5f * brindor::world::BusProfileFor(4).width());
        }
    }
    run.rt.RemoveService(renderer);
}

// Through the loading screen, as the menus open a mission: the first frame drawn of the
// gameplay scene is already the chase view at rest.
TEST(FirstFrame, ThroughTheLoadingScreenIsTheChaseViewAtRest) {
    engine::ProgressStore store;
    engine::SetProgress(&store);
    store.SetInt(test::keys::Level, 1);
    store.SetInt(test::keys::SELECTEDBUS, 0);
    store.SetFloat(test::keys::FUEL, 1);
    engine::Runtime rt;
    engine::PhysicsWorld world{rt};
    engine::InputSystem input{rt};
    rt.AddService(world);
    auto window = engine::OpenNullWindow();
    engine::Renderer renderer(rt, *window);
    rt.AddService(renderer);
    DrawWatch watch(renderer);
    rt.AddService(watch);
    brindor::content::RegisterScenes(rt.scenes());
    brindor::LevelsManager::LevelToLoad = brindor::content::kGamePlay;
    rt.scenes().OpenNow(brindor::content::kLoadingToMission);
    int frames = 0;
    while (rt.scenes().activeBuildIndex() != brindor::content::kGamePlay && frames < 600) {
        input.BeginFrame(GameplayRun::kFrame);
        rt.Frame(GameplayRun::kFrame);
        ++frames;
    }
    ASSERT_EQ(rt.scenes().activeBuildIndex(), brindor::content::kGamePlay);
    watch.seen.clear();
    for (int i = 0; i < 3; ++i) {
        input.BeginFrame(GameplayRun::kFrame);
        rt.Frame(GameplayRun::kFrame);
    }
    rt.RemoveService(watch);
    rt.RemoveService(renderer);
    rt.RemoveService(world);
    ASSERT_EQ(watch.seen.size(), 3u);
    for (const auto& s : watch.seen) {
        EXPECT_EQ(s.camera, "MainCamera");
        EXPECT_LT(s.offPlace, 0.05f);
    }
    engine::SetProgress(nullptr);
}
