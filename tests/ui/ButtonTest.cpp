// Buttons: when a click runs the handlers, handler lists changing mid-click, named lookup.
#include "platform/ui/Button.h"

#include "UiScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

// The first row has every switch on and each later row turns off just one, so a failure points to
// the condition that was ignored.
TEST(Button, ClickRunsHandlersOnlyWhenInteractableEnabledAndActive) {
    const struct {
        const char* name;
        // The last flag is the expected result; the four before it are applied to the button, its
        // object and its parent.
        bool interactable, enabled, active, parentActive, runs;
    } cases[] = {
        {"all on", true, true, true, true, true},
        {"not interactable", false, true, true, true, false},
        {"component disabled", true, false, true, true, false},
        {"object inactive", true, true, false, true, false},
        {"parent inactive", true, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Button* button = nullptr;
        GameObject* panel = nullptr;
        test::UiScene ui([&](Scene& s) {
            panel = &s.CreateObject("Panel");
            button = &s.CreateObject("Continue", panel).AddComponent<Button>();
        });
        std::vector<std::string> ran;
        button->AddListener("First", [&] { ran.push_back("First"); });
        button->AddListener("Second", [&] { ran.push_back("Second"); });
        button->interactable = c.interactable;
        // Disabling the component, deactivating its object and deactivating the parent are three
        // separate states, and any one of them must block the click.
        button->setEnabled(c.enabled);
        button->gameObject().SetActive(c.active);
        panel->SetActive(c.parentActive);

        EXPECT_EQ(button->clickable(), c.runs);
        // Click reports whether the handlers ran, so its result has to agree with clickable() and
        // with the names collected in ran.
        EXPECT_EQ(button->Click(), c.runs);
        // Handlers run in the order they were added, so the order of the names matters as well.
        const std::vector<std::string> expected =
            c.runs ? std::vector<std::string>{"First", "Second"} : std::vector<std::string>{};
        EXPECT_EQ(ran, expected);
    }
}

// A handler that removes a later handler or adds one: the removed one does not run, the added
// one waits for the next click.
TEST(Button, HandlersMayChangeTheListDuringAClick) {
    Button* button = nullptr;
    test::UiScene ui([&](Scene& s) { button = &s.CreateObject("B").AddComponent<Button>(); });
    std::vector<std::string> ran;
    // Declared before the first handler because that handler captures it by reference. The real id
    // is stored once "Later" has been added, well before the click reads it.
    ListenerId later = 0;
    button->AddListener("Remover", [&] {
        ran.push_back("Remover");
        // "Later" is still waiting its turn in this same click, so a click that simply ran a copy
        // of the list taken at its start would call it anyway.
        button->RemoveListener(later);
        // Each run of "Remover" adds another "Added", so the number of clicks made while it is
        // listed matters to the lists expected below.
        button->AddListener("Added", [&] { ran.push_back("Added"); });
    });
    later = button->AddListener("Later", [&] { ran.push_back("Later"); });
    button->Click();
    EXPECT_EQ(ran, (std::vector<std::string>{"Remover"}));
    ran.clear();
    EXPECT_EQ(button->listenerNames(), (std::vector<std::string>{"Remover", "Added"}));
    // Without this the second click would run "Remover" again, putting its name in ran and adding
    // a second "Added".
    button->RemoveListeners("Remover");
    button->Click();
    EXPECT_EQ(ran, (std::vector<std::string>{"Added"}));
}

// Replays press handlers by name: the lookup finds the button on an active object, and among
// several with the name the one that can be pressed now.
TEST(Button, NamedHandlerLookupAcrossTheScene) {
    Button *greyedContinue = nullptr, *continueButton = nullptr, *pauseButton = nullptr;
    GameObject* pausePanel = nullptr;
    test::UiScene ui([&](Scene& s) {
        auto& hud = s.CreateObject("Hud");
        // Created ahead of the working button and given the same handler name, so a lookup that
        // took the first match would return this one and fail.
        greyedContinue = &s.CreateObject("OldContinue", &hud).AddComponent<Button>();
        greyedContinue->interactable = false;
        continueButton = &s.CreateObject("Continue", &hud).AddComponent<Button>();
        pausePanel = &s.CreateObject("PausePanel");
        pauseButton = &s.CreateObject("Resume", pausePanel).AddComponent<Button>();
    });
    int continued = 0, resumed = 0, greyed = 0;
    greyedContinue->AddListener("ContinueButton", [&] { ++greyed; });
    continueButton->AddListener("ContinueButton", [&] { ++continued; });
    pauseButton->AddListener("ResumeButton", [&] { ++resumed; });
    // Only the panel is switched off. The button's own flags stay on, so the lookup has to take
    // inactive parents into account.
    pausePanel->SetActive(false);

    Scene& scene = ui.scene();
    EXPECT_EQ(FindButtonHandler(scene, "ContinueButton"), continueButton);
    EXPECT_EQ(FindButtonHandler(scene, "ResumeButton"), nullptr) << "its panel is inactive";
    EXPECT_EQ(FindButtonHandler(scene, "NoSuchButton"), nullptr);
    EXPECT_FALSE(ClickHandler(scene, "ResumeButton"));

    EXPECT_TRUE(ClickHandler(scene, "ContinueButton"));
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(greyed, 0);

    // With the only pressable one gone, the greyed one is found and a press does nothing.
    continueButton->RemoveListeners("ContinueButton");
    // A button that cannot be pressed is still a valid answer when no better one has the name,
    // unlike one on an inactive object, which gives null.
    EXPECT_EQ(FindButtonHandler(scene, "ContinueButton"), greyedContinue);
    EXPECT_FALSE(ClickHandler(scene, "ContinueButton"));
    EXPECT_EQ(greyed, 0);

    pausePanel->SetActive(true);
    // The same lookup that gave null now succeeds, so the answer must follow the current state of
    // the scene.
    EXPECT_EQ(FindButtonHandler(scene, "ResumeButton"), pauseButton);
    EXPECT_TRUE(ClickHandler(scene, "ResumeButton"));
    EXPECT_EQ(resumed, 1);
}
