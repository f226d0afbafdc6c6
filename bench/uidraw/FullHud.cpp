/*
 * Builds the demo HUD, hangs a mission list under its "HUD" object, and attaches a component there
 * that rewrites two labels and two bar fills on every frame. AddFullHud finds those widgets by
 * name once and hands over plain pointers, so a frame costs no searching. The values depend on a
 * frame counter alone, so equal frame counts give equal readouts.
 */
#include "FullHud.h"

#include "content/demo/HudDemo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Sprite.h"

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

namespace {

using namespace engine;

// Moves the readouts on every frame, as a mission does.
struct Readouts final : Component {
    std::vector<Label*> changing;
    std::vector<Sprite*> bars;
    int frame = 0;
    void OnFrame() override {
        ++frame;
        // Falls from 150 to 1 and wraps, one step in 30 frames: frame 29 still gives 02 : 30,
        // frame 30 gives 02 : 29.
        const int seconds = 150 - (frame / 30) % 150;
        char text[32];
        std::snprintf(text, sizeof text, "%02d : %02d", seconds / 60, seconds % 60);
        for (std::size_t i = 0; i < changing.size(); ++i) {
            // Index 0 is the countdown, so AddFullHud must push "Time" first. Other labels run
            // within 0 to 119: label 1 shows 20 on frame 1.
            changing[i]->text = i == 0 ? text : std::to_string((frame * 7 + i * 13) % 120);
        }
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // Stays between 0.5 and just under 1. The 17-frame offset keeps the bars apart: on
            // frame 1 they hold about 0.508 and 0.65.
            bars[i]->setFillAmount(0.5f + 0.5f * static_cast<float>((frame + i * 17) % 60) / 60);
        }
    }
};

// A list of ten missions beside the HUD: a row panel, a name, a reward and a star each.
void ListPanel(Scene& s, GameObject& hud) {
    GameObject& panel = s.CreateObject("List", &hud);
    panel.AddComponent<RectLayout>(glm::vec2{0, 0.5f}, glm::vec2{0, 0.5f}, glm::vec2{24, 60},
                                   glm::vec2{300, 330});
    panel.AddComponent<Sprite>("glass_panel");
    for (int i = 0; i < 10; ++i) {
        GameObject& row = s.CreateObject("Row", &panel);
        // Rows are 28 high and 31 apart; the tenth spans 289 to 317, inside the panel's 330.
        row.AddComponent<RectLayout>(glm::vec2{0, 0}, glm::vec2{0, 0},
                                     glm::vec2{10, 10 + 31.0f * static_cast<float>(i)},
                                     glm::vec2{280, 28});
        row.AddComponent<Sprite>("rounded").colour = {1, 1, 1, 0.08f};
        GameObject& name = s.CreateObject("Name", &row);
        name.AddComponent<RectLayout>(glm::vec2{0, 0.5f}, glm::vec2{0, 0.5f}, glm::vec2{34, 0},
                                      glm::vec2{160, 24});
        Label& n = name.AddComponent<Label>("Mission " + std::to_string(i + 1));
        n.fontSize = 16;
        n.alignment = TextAlign::Left;
        GameObject& reward = s.CreateObject("Reward", &row);
        reward.AddComponent<RectLayout>(glm::vec2{1, 0.5f}, glm::vec2{1, 0.5f}, glm::vec2{-8, 0},
                                        glm::vec2{90, 24});
        Label& r = reward.AddComponent<Label>(std::to_string(500 + 250 * i));
        r.fontSize = 16;
        r.alignment = TextAlign::Right;
        r.colour = {1, 0.84f, 0.3f, 1};
        GameObject& star = s.CreateObject("Star", &row);
        star.AddComponent<RectLayout>(glm::vec2{0, 0.5f}, glm::vec2{0, 0.5f}, glm::vec2{4, 0},
                                      glm::vec2{24, 24});
        star.AddComponent<Sprite>("icon_star").colour = {1, 0.84f, 0.3f, 1};
    }
}

} // namespace

void AddFullHud(Scene& s) {
    brindor::content::BuildDemoHud(s);
    // BuildDemoHud must run first: this result and the lookups below are dereferenced at once.
    GameObject& hud = *s.Find("HUD");
    ListPanel(s, hud);
    Readouts& r = hud.AddComponent<Readouts>();
    r.changing.push_back(s.Find("Time")->GetComponent<Label>());
    r.changing.push_back(s.Find("Speed")->GetComponent<Label>());
    for (const char* name : {"Fuel", "Health"}) {
        r.bars.push_back(s.Find(name)->FindDescendant("Fill")->GetComponent<Sprite>());
    }
}

} // namespace bench
