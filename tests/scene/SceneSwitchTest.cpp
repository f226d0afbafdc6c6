// Switching scenes by build index: timing, teardown, survivors, class-wide values, singletons
// and background loads.
#include "SceneFixture.h"
#include "platform/scene/Singleton.h"

#include <gtest/gtest.h>

using test::Recorder;
using Log = std::vector<std::string>;

namespace {

// Counts frames twice: per component, starting from zero in each new scene, and across every
// instance in the process.
struct Counter : engine::Component {
    static inline int framesEver = 0; // class-wide: keeps its value across scenes
    int frames = 0;
    void OnFrame() override {
        ++frames;
        ++framesEver;
    }
};

// kHolderName lets Instance() make an object of that name when no Manager exists. The created
// count shows whether OnCreated ran exactly once.
struct Manager : engine::Component, engine::Singleton<Manager> {
    static constexpr const char* kHolderName = "Manager";
    int created = 0;
    void OnCreated() override { ++created; }
};

// Declares no holder name, so Instance() can find an existing component but returns null when
// there is none.
struct Lookup : engine::Component, engine::Singleton<Lookup> {};

// Waits before it counts, so starting it adds nothing and each later frame adds one. It holds n by
// reference, so n must outlive the running sequence.
engine::Sequence Forever(int& n) {
    for (;;) {
        co_await engine::NextFrame{};
        ++n;
    }
}

} // namespace

TEST(SceneSwitch, TakesEffectAtFrameEndAndTearsTheOldSceneDown) {
    test::SceneFixture f;
    Log& log = f.log;
    int requestedAtFrame = -1;
    struct Switcher : engine::Component {
        int* mark;
        explicit Switcher(int& m) : mark(&m) {}
        void OnFrame() override {
            // True in a single frame, so the switch is requested once.
            if (engine::Clock().frameCount() == 3) {
                engine::Scenes().LoadScene(1);
                *mark = 3;
            }
        }
    };
    f.Add(0, [&](engine::Scene& s) {
        s.CreateObject("switch").AddComponent<Switcher>(requestedAtFrame);
        s.CreateObject("old").AddComponent<Recorder>(log, "O");
    });
    f.Add(1, [&](engine::Scene& s) { s.CreateObject("new").AddComponent<Recorder>(log, "N"); });
    f.Open(0);
    f.Frames(2);
    log.clear();
    // Three frames make 0.1 s, or five physics steps. The first two frames, 0.067 s, already ran
    // three of them, which leaves two for this one.
    f.Frames(1);
    EXPECT_EQ(requestedAtFrame, 3);
    // The old scene finished its frame (late callbacks included) before it was torn down.
    // The third frame of 1/30 s owes two physics steps of 0.02 s.
    EXPECT_EQ(log, (Log{"O:step", "O:step", "O:frame", "O:late", "O:disabled", "O:destroyed",
                        "N:created", "N:enabled"}));
    EXPECT_EQ(f.rt.scenes().activeBuildIndex(), 1);
    EXPECT_EQ(f.rt.scene().Find("old"), nullptr);
}

TEST(SceneSwitch, SurvivorsMoveOverWithTheirStateAndSequences) {
    test::SceneFixture f;
    Log& log = f.log;
    engine::GameObject* keeper = nullptr;
    int ticks = 0, doomedTicks = 0;
    f.Add(0, [&](engine::Scene& s) {
        keeper = &s.CreateObject("keeper");
        keeper->AddComponent<Recorder>(log, "K");
        s.CreateObject("keeperChild", keeper);
        keeper->DontDestroyOnLoad();
        s.CreateObject("doomed").AddComponent<Recorder>(log, "D");
    });
    f.Add(1, [](engine::Scene& s) { s.CreateObject("fresh"); });
    f.Open(0);
    // Each sequence belongs to the component that starts it, so one should cross the switch with
    // the keeper and the other end with the doomed object.
    keeper->GetComponent<Recorder>()->StartSequence(Forever(ticks));
    f.rt.scene().Find("doomed")->GetComponent<Recorder>()->StartSequence(Forever(doomedTicks));
    f.Frames(2);
    log.clear();
    f.rt.scenes().LoadScene(1);
    f.Frames(1);
    // Sampled after the switch has happened, so a later tick of the doomed sequence would show as
    // a difference.
    const int doomedAtSwitch = doomedTicks;
    f.Frames(2);
    EXPECT_EQ(f.rt.scene().Find("keeper"), keeper);
    EXPECT_NE(f.rt.scene().Find("keeperChild"), nullptr) << "the survivor's hierarchy moves too";
    // The object keeps its address, but its link to its scene must be updated to the new one.
    EXPECT_EQ(&keeper->scene(), &f.rt.scene());
    for (const auto& l : log) {
        EXPECT_NE(l, "K:created") << "a survivor is not created again";
        EXPECT_NE(l, "K:destroyed");
    }
    // Two frames before the switch, the frame of the switch and two after it make five.
    EXPECT_EQ(ticks, 5) << "the survivor's sequence keeps running";
    EXPECT_EQ(doomedTicks, doomedAtSwitch) << "the torn-down scene's sequences end";
    // Survivors come first in the next scene's order, ahead of what its builder makes.
    engine::GameObject* original = keeper;
    // The builder captured keeper by reference and overwrites it with the new object, which is why
    // the first one was copied to original.
    f.rt.scenes().LoadScene(0); // its builder makes a second keeper
    f.Frames(1);
    EXPECT_EQ(f.rt.scene().objects().front().get(), original);
    EXPECT_NE(keeper, original);
    EXPECT_EQ(ticks, 6);
}

TEST(SceneSwitch, ClassWideValuesKeepTheirValuesAndTheLastRequestWins) {
    test::SceneFixture f;
    // The value lasts as long as the process, so counts left by an earlier run of this test must
    // be cleared.
    Counter::framesEver = 0;
    for (int i : {0, 1, 2}) {
        f.Add(i, [](engine::Scene& s) { s.CreateObject("c").AddComponent<Counter>(); });
    }
    f.Open(0);
    f.Frames(4);
    f.rt.scenes().LoadScene(1);
    // Replaces the request for scene 1, which had not yet taken effect because no frame had ended
    // in between.
    f.rt.scenes().LoadScene(2);
    f.Frames(1);
    EXPECT_EQ(f.rt.scenes().activeBuildIndex(), 2);
    f.Frames(3);
    // Four frames, the frame of the switch, which the old scene still runs, and three in the new
    // scene make 8. The new scene's own counter saw just the last three.
    EXPECT_EQ(Counter::framesEver, 8);
    EXPECT_EQ(f.rt.scene().FindObjectOfType<Counter>()->frames, 3);
    f.rt.scenes().LoadScene(7); // not a scene of the game: refused, nothing changes
    f.Frames(1);
    EXPECT_EQ(f.rt.scenes().activeBuildIndex(), 2);
}

TEST(SceneSwitch, SingletonsLookUpOrCreateTheirHolder) {
    test::SceneFixture f;
    f.Add(0, [](engine::Scene& s) { s.CreateObject("lookup").AddComponent<Lookup>(); });
    f.Add(1, [](engine::Scene&) {});
    f.Open(0);
    ASSERT_NE(Lookup::Instance(), nullptr);
    EXPECT_EQ(Lookup::Instance()->gameObject().name(), "lookup");
    // No holder declared: absent in a scene without one.
    f.rt.scenes().LoadScene(1);
    f.Frames(1);
    EXPECT_EQ(Lookup::Instance(), nullptr);
    // With a holder name: created on first use, once, and usable at once.
    Manager* m = Manager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name(), "Manager");
    // OnCreated has already run although no frame has passed since Instance() made the object.
    EXPECT_EQ(m->created, 1);
    EXPECT_EQ(Manager::Instance(), m);
    // The repeated call found the existing component instead of adding a second.
    EXPECT_EQ(f.rt.scene().FindObjectsOfType<Manager>().size(), 1u);
    // Not marked to survive: gone with its scene, and the instance forgets it.
    f.rt.scenes().LoadScene(0);
    f.Frames(1);
    // Asked through HasInstance because Instance() would create a new Manager and hide the loss of
    // the old one.
    EXPECT_FALSE(Manager::HasInstance());
    m = Manager::Instance();
    m->gameObject().DontDestroyOnLoad();
    f.rt.scenes().LoadScene(1);
    f.Frames(1);
    EXPECT_EQ(Manager::Instance(), m) << "a surviving singleton is the same object after a switch";
}

TEST(SceneSwitch, BackgroundLoadWaitsForActivation) {
    test::SceneFixture f;
    f.Add(0, [](engine::Scene&) {});
    f.Add(1, [](engine::Scene& s) { s.CreateObject("menu"); });
    f.Open(0);
    auto load = f.rt.scenes().LoadSceneAsync(1);
    EXPECT_EQ(load->progress, 0);
    // However many frames pass, loading holds at 0.9 and scene 0 stays active until activation is
    // allowed.
    f.Frames(3);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(f.rt.scenes().activeBuildIndex(), 0);
    load->allowSceneActivation = true;
    // Setting the flag is not enough by itself: the switch, isDone and the final progress come
    // with the next frame.
    f.Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_NE(f.rt.scene().Find("menu"), nullptr);
}
