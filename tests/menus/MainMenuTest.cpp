// The main menu through the frame loop: each button's panel and banners (with ads allowed and
// removed), the close handlers putting the top banner back, the links, share and quit through
// the device, the music by MUSIC, the return to the level selection, and keyboard focus
// reaching every button on screen.
#include "BuildSettings.h"
#include "FrontEnd.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/MenuFocus.h"
#include "platform/ui/Tween.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace keys = brindor::keys;
using brindor::AdsManager;
using brindor::MainMenuScript;
using brindor::content::kLoadingToMenu;
using brindor::content::kMainMenu;

namespace {

// A view that does not exist counts as down, so the same check works when ads are removed.
bool Up(const std::unique_ptr<engine::ads::BannerView>& view) {
    return view && view->visible();
}
// True only once the fade in has finished: a panel still on its way in, or heading out, is not
// shown. A false result therefore does not prove that a panel is gone, which is why tests also
// compare the factor with 0.
bool Shown(const engine::Tween* panel) {
    return panel && panel->factor() == 1.0f && panel->forward();
}

// The menu opened from the splash (which holds the ad manager) on a store that has seen the
// daily bonus already, so the top banner is up after start; its adverts loaded.
struct Menu : test::FrontEnd {
    // Both keys are stored before the splash opens, so the ad manager and the menu find them
    // already set when they start.
    explicit Menu(bool adsRemoved = false) {
        store.SetInt(keys::BonusDay, 3);
        store.SetInt(keys::InappRemoveAds, adsRemoved ? 1 : 0);
        Open(brindor::content::kSplash);
        Frames(1);
        engine::Scenes().LoadScene(kMainMenu);
        Frames(3);
        Settle();
    }
    // Looks the instance up on each call and dereferences it, so it may be used only while a menu
    // exists.
    MainMenuScript& menu() { return *MainMenuScript::Instance(); }
    // A press, then time for panels to fade and adverts to answer.
    void Press(const char* handler) {
        // A failed ASSERT in this helper leaves Press but not the calling test, which goes on to
        // its own checks; the handler's name in the message tells which press found nothing.
        ASSERT_TRUE(ClickHandler(handler)) << handler;
        Frames(12);
        Settle();
    }
};

} // namespace

TEST(MainMenu, StartsWithTheTopBannerTheButtonAdvertAndARewardedVideoAskedFor) {
    for (bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "ads removed" : "ads allowed");
        // The counter is class-wide and outlives a menu. Giving it 4 first means that the 0
        // expected below must come from the new menu's start.
        MainMenuScript::RewardedAdCheck = 4;
        Menu m(removed);
        EXPECT_EQ(MainMenuScript::RewardedAdCheck, 0);
        EXPECT_EQ(Up(m.ads().bannerViewTop), !removed);
        EXPECT_EQ(m.ads().ButtonInterstitial != nullptr, !removed);
        EXPECT_TRUE(m.ads().rewardBasedVideo->IsLoaded()) << "asked for whatever the flag";
        EXPECT_TRUE(Shown(m.menu().thisPanel));
    }
}

TEST(MainMenu, EachButtonOpensItsPanelWithItsBanners) {
    // Each row is tried with ads allowed and with ads removed, on a new menu each time, so banners
    // cannot carry over from one row to the next. With ads removed the panels must behave the same
    // while banners and interstitial stay away.
    struct Case {
        const char* handler;
        // A pointer to member, because the table is built before any menu exists; it is applied to
        // the live menu inside the loop.
        engine::Tween* MainMenuScript::*panel; // null: the menu panel goes instead
        bool topBanner, bottomLeft, adaptive, rectangle, interstitial;
    };
    const Case cases[] = {
        {"StartButton", nullptr, true, true, false, false, true},
        {"GarageButton", nullptr, true, true, false, false, true},
        {"FreeCashButton", &MainMenuScript::freeCashPanel, false, false, true, true, false},
        {"PrivacyPolicyButton", &MainMenuScript::privacyPolicyPanel, true, false, true, true, true},
        {"ExitGame", &MainMenuScript::quitGamePanel, false, false, true, true, true},
    };
    for (const Case& c : cases) {
        for (bool removed : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.handler << (removed ? ", ads removed" : ""));
            Menu m(removed);
            m.Press(c.handler);
            MainMenuScript& menu = m.menu();
            if (c.panel) {
                EXPECT_TRUE(Shown(menu.*(c.panel)));
                EXPECT_TRUE(Shown(menu.thisPanel)) << "a panel opens over the menu";
            } else {
                EXPECT_FALSE(Shown(menu.thisPanel)) << "the garage replaces the menu";
                // Not being shown could also mean halfway through a fade, so the factor has to
                // have reached 0.
                EXPECT_EQ(menu.thisPanel->factor(), 0.0f);
            }
            AdsManager& ads = m.ads();
            EXPECT_EQ(Up(ads.bannerViewTop), c.topBanner && !removed);
            EXPECT_EQ(Up(ads.bannerViewBottom), c.bottomLeft && !removed);
            // The position is read only when the banner is up, since the view may be null
            // otherwise.
            if (Up(ads.bannerViewBottom)) {
                EXPECT_EQ(ads.bannerViewBottom->position(), engine::ads::AdPosition::BottomLeft);
            }
            EXPECT_EQ(Up(ads.bannerViewAdaptive), c.adaptive && !removed);
            EXPECT_EQ(Up(ads.bannerViewRectangle), c.rectangle && !removed);
            // Free cash is the one row that opens without a full-screen advert; the other four
            // bring one unless ads are removed.
            EXPECT_EQ(m.net.fullScreen() != nullptr, c.interstitial && !removed);
        }
    }
}

TEST(MainMenu, ClosingAPanelTakesItsBannersDownAndPutsTheTopBannerBack) {
    struct Case {
        const char* open;
        const char* close;
        engine::Tween* MainMenuScript::*panel;
        bool topBack;
    };
    const Case cases[] = {
        {"FreeCashButton", "CloseFreeCashButton", &MainMenuScript::freeCashPanel, true},
        {"ExitGame", "CloseQuitButton", &MainMenuScript::quitGamePanel, true},
        {"PrivacyPolicyButton", "CloseButton", &MainMenuScript::privacyPolicyPanel, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.close);
        Menu m;
        m.Press(c.open);
        // Press waits for the fades, so the opening has finished before the close handler runs,
        // and the closing has finished before the checks.
        m.Press(c.close);
        EXPECT_FALSE(Shown(m.menu().*(c.panel)));
        EXPECT_EQ((m.menu().*(c.panel))->factor(), 0.0f);
        EXPECT_FALSE(Up(m.ads().bannerViewAdaptive));
        EXPECT_FALSE(Up(m.ads().bannerViewRectangle));
        // The privacy policy leaves the top banner up while it is open, so in that row this checks
        // that closing does not take it down. In the other two rows the banner really has to come
        // back.
        EXPECT_EQ(Up(m.ads().bannerViewTop), c.topBack);
    }
}

TEST(MainMenu, LinksShareAndQuitGoThroughTheDevice) {
    struct Case {
        // Pressed in order: earlier entries open the panel that holds the button, and the last one
        // is the button under test, which also names the trace.
        std::vector<const char*> presses;
        std::string opened;
        std::string shared;
        int quits;
    };
    const std::string store(brindor::build::kStorePageUrl);
    const Case cases[] = {
        {{"RateUsButton"}, std::string(brindor::build::kRateUsUrl), "", 0},
        {{"MoreGamesButton"}, std::string(brindor::build::kMoreGamesUrl), "", 0},
        {{"ShareButton"}, "", "Brindor\n" + store, 0},
        {{"PrivacyPolicyButton", "PrivacyPolicyLinkButton"},
         std::string(brindor::build::kPrivacyPolicyUrl),
         "",
         0},
        {{"ExitGame", "RateUsLinkButton"}, std::string(brindor::build::kRateUsUrl), "", 0},
        {{"ExitGame", "QuitYesButton"}, "", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses.back());
        Menu m(true); // no interstitial in the way
        for (const char* p : c.presses) {
            m.Press(p);
        }
        // An empty string in the table stands for no call at all. Otherwise the list must hold
        // exactly that one entry, so a link opened twice fails as well.
        EXPECT_EQ(m.opened, c.opened.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{c.opened});
        EXPECT_EQ(m.shared, c.shared.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{c.shared});
        EXPECT_EQ(m.quits, c.quits);
    }
}

TEST(MainMenu, TheMusicFollowsTheMusicSetting) {
    struct Case {
        // With nullopt the key is left unwritten, and the music is expected at full volume, the
        // same as for a stored 0.
        std::optional<float> music;
        float volume;
    };
    // 0 on, 1 off; anything else leaves the volume alone (here the 0.3 it was given).
    for (const Case c : {Case{std::nullopt, 1}, Case{0.0f, 1}, Case{1.0f, 0}, Case{0.5f, 0.3f}}) {
        Menu m;
        ASSERT_NE(m.menu().Music, nullptr);
        EXPECT_TRUE(m.menu().Music->clip) << "the menu music";
        // Set after the menu has started, so a later 1 or 0 can only come from the frame that
        // follows. With MUSIC at 0.5 nothing overrides it and 0.3 stays.
        m.menu().Music->setVolume(0.3f);
        if (c.music) {
            m.store.SetFloat(keys::MUSIC, *c.music);
        }
        m.Frames(1);
        EXPECT_FLOAT_EQ(m.menu().Music->volume(), c.volume);
        // Switching the music off silences it without stopping it: the source still plays at
        // volume 0.
        EXPECT_TRUE(m.menu().Music->isPlaying());
    }
}

TEST(MainMenu, BackFromAMissionTheMenuPanelMakesWayOnce) {
    test::FrontEnd f;
    // The flag and LevelToLoad are class-wide and are set before the loading scene opens, as a
    // mission would leave them. No button is pressed after that, so the menu panel has to go
    // because of the flag alone.
    brindor::General::_levelSelection = true; // the mission's main-menu button
    brindor::LevelsManager::LevelToLoad = kMainMenu;
    f.Open(kLoadingToMenu);
    f.RunUntilSceneChanges(1000);
    // Stops the test if the menu was not reached, because the code below dereferences its
    // instance.
    ASSERT_EQ(f.scene(), kMainMenu);
    f.Frames(12);
    f.Settle();
    EXPECT_FALSE(brindor::General::_levelSelection) << "consumed";
    MainMenuScript& menu = *MainMenuScript::Instance();
    EXPECT_EQ(menu.thisPanel->factor(), 0.0f);
    EXPECT_FALSE(Up(f.ads().bannerViewTop));
}

// Arrows and Enter reach every button on screen, and only those: a panel's veil keeps the
// focus off the menu under it.
TEST(MainMenu, KeyboardFocusReachesEveryButtonOnScreen) {
    // Gathers the handler names of the buttons that focus could land on. A set makes their order
    // irrelevant, so a comparison fails only on a missing or an extra name.
    const auto names = [](const engine::Scene& s) {
        std::set<std::string> n;
        for (const auto& c : engine::MenuFocus::Candidates(s)) {
            for (const auto& h : c.button->listenerNames()) {
                n.insert(h);
            }
        }
        return n;
    };
    Menu m(true);
    const std::set<std::string> menu = {"StartButton",         "GarageButton", "FreeCashButton",
                                        "ShareButton",         "RateUsButton", "MoreGamesButton",
                                        "PrivacyPolicyButton", "ExitGame"};
    EXPECT_EQ(names(m.rt.scene()), menu);
    // Walk the focus with the arrows from the top: every one of them is reached.
    engine::MenuFocus focus;
    std::set<std::string> reached;
    // Eight moves for eight buttons, and each move adds at most one name, so the sets match only
    // if every move lands on a button not yet visited. The first Down starts with nothing focused.
    for (auto move : {engine::FocusMove::Down, engine::FocusMove::Down, engine::FocusMove::Down,
                      engine::FocusMove::Down, engine::FocusMove::Right, engine::FocusMove::Right,
                      engine::FocusMove::Right, engine::FocusMove::Right}) {
        if (engine::Button* b = focus.Move(m.rt.scene(), move)) {
            reached.insert(b->listenerNames().front());
        }
    }
    EXPECT_EQ(reached, menu);
    m.Press("ExitGame");
    EXPECT_EQ(names(m.rt.scene()),
              (std::set<std::string>{"QuitYesButton", "RateUsLinkButton", "CloseQuitButton"}));
    // Enter on the focused NO closes the panel.
    focus.Clear();
    // Nothing is focused after Clear, so null is tested before the listener names are read. A move
    // that finds no button fails the test.
    while (focus.focused() == nullptr ||
           focus.focused()->listenerNames().front() != std::string("CloseQuitButton")) {
        ASSERT_NE(focus.Move(m.rt.scene(), engine::FocusMove::Right), nullptr);
    }
    EXPECT_TRUE(focus.Submit(m.rt.scene()));
    m.Frames(12);
    // All eight menu buttons can be focused again, so the veil has gone along with the panel.
    EXPECT_EQ(names(m.rt.scene()), menu);
}
