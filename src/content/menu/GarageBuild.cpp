/*
 * Builds the menu's showroom: buses that drive in and play an intro, a panel to browse, buy and
 * pick them, and a camera. BuildGarage makes the set first, then a BusSelectionGUI whose records
 * DressBus completes with the slide, the animator and the intro's name. The panel's buttons call
 * straight into that component, and a finished slide reports back to it. The set and the bus row
 * start switched off and the component disabled. LinkMenus has to follow once the level selection
 * exists, since the two screens refer to each other.
 */
#include "content/menu/GarageBuild.h"

#include "content/HudWidgets.h"
#include "content/menu/MenuParts.h"
#include "platform/animation/Animator.h"
#include "platform/audio/bank/SoundBank.h"
#include "platform/input/DefaultButton.h"
#include "platform/render/Camera.h"
#include "platform/time/FrameClock.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace brindor::content::menu {

using namespace hud;

namespace {

constexpr float kDriveIn = 22;        // metres a bus drives to its place when shown
constexpr float kSlideSeconds = 1.6f; // the drive in
constexpr float kWheelRadius = 0.52f; // near enough for every model's wheels to roll true

// Rolls a model's wheels by the distance its object moves along its heading, so a bus that
// slides on its position tween drives on turning wheels.
class WheelRoll : public engine::Component {
public:
    // wheels[i] and rest[i] belong together: DressBus pushes both for each tyre, and the loop
    // below walks them with one index.
    std::vector<engine::GameObject*> wheels;
    std::vector<glm::quat> rest;
    float angle = 0;

    // Without this the first step would be measured from the origin and spin the wheels by the
    // bus's whole offset.
    void OnStart() override { last_ = gameObject().position(); }
    void OnLateFrame() override {
        const glm::vec3 now = gameObject().position();
        // The projection on the heading drops sideways movement and is negative in reverse, so a
        // bus that slides back unrolls its wheels.
        const float along = glm::dot(now - last_, gameObject().forward());
        last_ = now;
        if (along == 0) {
            return;
        }
        // Distance over radius gives radians: the 22 metre drive in makes 22 / 0.52, about 42.3
        // radians or 6.7 turns.
        angle += along / kWheelRadius;
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            // A tyre's axle is its local Y (the cylinder lies on its side).
            wheels[i]->setLocalRotation(rest[i] * glm::angleAxis(-angle, glm::vec3(0, 1, 0)));
        }
    }

private:
    glm::vec3 last_{0};
};

using Ch = engine::AnimationChannel;

// Describes one swinging motion of a named part. The default part is the name DressBus gives the
// bus model, and the two strings have to agree for a clip to reach it.
Ch Wave(Ch::Kind kind, glm::vec3 axis, float amplitude, float cycles, const char* part = "Model") {
    Ch c;
    c.part = part;
    c.kind = kind;
    c.axis = axis;
    c.amplitude = amplitude;
    c.cycles = cycles;
    return c;
}

Ch Ramp(Ch::Kind kind, glm::vec3 axis, float amount, float start, float end,
        const char* part = "Model") {
    // Borrows Wave for the common fields, then switches the shape to a tween, which runs from
    // start to end and does not swing back.
    Ch c = Wave(kind, axis, amount, 1, part);
    c.shape = Ch::Shape::Tween;
    c.start = start;
    c.end = end;
    return c;
}

// The intro of each bus, played once it has driven in, then its idle: the engine's shiver.
std::vector<engine::AnimationClip> BusClips(int model) {
    const glm::vec3 up{0, 1, 0}, side{1, 0, 0}, along{0, 0, 1};
    engine::AnimationClip intro;
    // This name is also what DressBus stores as introState, and next has to match the idle clip's
    // name below. model indexes the six names directly, so it must be 0 to 5.
    intro.name = kIntroStates[model];
    intro.loop = false;
    intro.next = "Idle";
    switch (model) {
    case 0: // turns in to show its side, and back
        intro.length = 1.8f;
        // Half a cycle swings out to the full 28 degrees and returns to rest, so the clip ends
        // where the idle begins.
        intro.channels = {Wave(Ch::Kind::Turn, up, 28, 0.5f), Wave(Ch::Kind::Turn, along, 1.5f, 1)};
        break;
    case 1: // brakes hard: the nose dips and the body rocks back
        intro.length = 1.2f;
        intro.channels = {Wave(Ch::Kind::Turn, side, -2.5f, 1.5f),
                          Wave(Ch::Kind::Slide, up, -0.04f, 1.5f)};
        break;
    case 2: // a full turn on the turntable
        intro.length = 3.0f;
        intro.channels = {Ramp(Ch::Kind::Turn, up, 360, 0, 1)};
        break;
    case 3: // kneels to the kerb and rises again
        intro.length = 1.8f;
        intro.channels = {Wave(Ch::Kind::Slide, up, -0.14f, 0.5f),
                          Wave(Ch::Kind::Turn, along, -3, 0.5f)};
        break;
    case 4: // turns in the other way with a bounce
        intro.length = 2.0f;
        intro.channels = {Wave(Ch::Kind::Turn, up, -32, 0.5f), Wave(Ch::Kind::Slide, up, 0.05f, 2)};
        break;
    default: // opens and closes its cargo lid
        intro.length = 2.4f;
        // The one intro that moves a part other than the whole model, so this bus needs a part
        // named "Lid".
        intro.channels = {Wave(Ch::Kind::Turn, along, 70, 0.5f, "Lid")};
        break;
    }
    engine::AnimationClip idle;
    idle.name = "Idle";
    idle.length = 1;
    idle.channels = {Wave(Ch::Kind::Slide, up, 0.006f, 8)};
    return {intro, idle};
}

// Puts a garage model under a holder that slides, names the model "Model" for its animator and
// gives the holder its slide, its wheels and its intro.
void DressBus(engine::Scene& s, world::MenuGarage& set, int i, BusDetails& b,
              BusSelectionGUI& gui) {
    // Bound before set.bus is pointed at the holder further down, so it goes on naming the model
    // itself.
    engine::GameObject& model = *set.bus[std::size_t(i)];
    engine::GameObject& holder = s.CreateObject("Bus" + std::to_string(i), set.buses);
    holder.setLocalPosition(model.localPosition());
    holder.setLocalRotation(model.localRotation());
    // The model's pose has moved up to the holder and its own is cleared, so it stands where it
    // stood. The tween can then move the holder while the clips move the model inside it, and
    // neither overwrites the other.
    model.SetParent(&holder, false);
    model.setLocalPosition({0, 0, 0});
    model.setLocalRotation({1, 0, 0, 0});
    model.setName("Model");
    set.bus[std::size_t(i)] = &holder;
    b.object = &holder;

    auto& tween = holder.AddComponent<engine::PositionTween>();
    tween.to = holder.localPosition();
    // The start lies 22 metres behind the parking place along the heading, so the bus drives in
    // nose first.
    tween.from = holder.localPosition() - kDriveIn * holder.forward();
    tween.duration = kSlideSeconds;
    tween.ease = engine::Ease::EaseOut;
    tween.SetFactor(0);
    b.tween = &tween;
    tween.AddOnFinished(
        [&tween, &gui, i] {
            // Two finishes are ignored: that of a slide back out, and that of a bus the player has
            // already left, when counter names another one.
            if (tween.forward() && BusSelectionGUI::counter == i) {
                gui.OnTweenFinished();
            }
        },
        "OnTweenFinished");

    auto& roll = holder.AddComponent<WheelRoll>();
    for (engine::GameObject* c : model.children()) {
        if (c->name() == "Tyre") {
            roll.wheels.push_back(c);
            roll.rest.push_back(c->localRotation());
        }
    }

    auto& animator = holder.AddComponent<engine::Animator>();
    animator.clips = BusClips(i);
    animator.setEnabled(false);
    b.animator = &animator;
    b.introState = kIntroStates[i];
}

void BuildNotEnoughCash(engine::GameObject& panel, BusSelectionGUI& gui) {
    engine::GameObject& root = Group(panel, "notEnoughCashPanel");
    gui.notEnoughCashPanel = &FadePanel(root);
    Backdrop(root);
    engine::GameObject& card = Card(root, {600, 330}, "NOT ENOUGH CASH", colour::kRed);
    Box(card, "Coin", {{0.5f, 0}, {0, 88}, {64, 64}}, colour::kText, "coin");
    Text(card, "Text", {{0.5f, 0}, {0, 160}, {540, 80}},
         "You need more coins for this bus. Win missions to earn them, then come back.",
         font::kCaption + 4, colour::kDimText);
    root.AddComponent<engine::DefaultButton>().choices.push_back(&Press(
        card, "CloseEnoughCashPanel", {{0.5f, 1}, {0, -28}, {220, 60}}, "OK",
        "CloseEnoughCashPanel", [&gui] { gui.CloseEnoughCashPanel(); }, colour::kPrimary));
}

void BuildGaragePanel(engine::GameObject& panel, BusSelectionGUI& gui) {
    const TopBar bar = BuildTopBar(panel, "GARAGE", "BackButton", [&gui] { gui.BackButton(); });
    gui.cashGarageLabel = bar.cash;
    gui.FuelGarageSprite = bar.fuel;
    IconButton(panel, "Previous", {{0, 0.5f}, {28, 0}, {96, 96}}, "icon_left", "Previous",
               [&gui] { gui.Previous(); });
    engine::Button& next = IconButton(panel, "Next", {{1, 0.5f}, {-28, 0}, {96, 96}}, "icon_right",
                                      "Next", [&gui] { gui.Next(); });

    engine::GameObject& card =
        Box(panel, "BusCard", {{0.5f, 1}, {0, -24}, {560, 150}}, colour::kCard, "panel")
            .gameObject();
    gui.busNameLabel = &Text(card, "BusName", {{0.5f, 0}, {0, 10}, {520, 50}}, "", font::kTitle);
    engine::Button& buy = Press(
        card, "PurchaseButton", {{0.5f, 1}, {0, -18}, {340, 64}}, "", "BusPurchaseButton",
        [&gui] { gui.BusPurchaseButton(); }, colour::kAmber);
    Text(buy.gameObject(), "Caption", {{0, 0.5f}, {24, 0}, {100, 50}}, "BUY", font::kButton,
         colour::kText, engine::TextAlign::Left);
    Box(buy.gameObject(), "Coin", {{1, 0.5f}, {-150, 0}, {36, 36}}, colour::kText, "coin");
    gui.busPriceLabel = &Text(buy.gameObject(), "busPriceLabel", {{1, 0.5f}, {-20, 0}, {124, 50}},
                              "", font::kButton, colour::kText, engine::TextAlign::Right);
    gui.PurchaseButton = &buy.gameObject();
    // Lies exactly over the buy button, with the same anchor, offset and size. The GUI holds both
    // objects so that it can show one of the two.
    gui.BusSelectButton =
        &Press(
             card, "BusSelectButton", {{0.5f, 1}, {0, -18}, {340, 64}}, "SELECT", "SelectBusButton",
             [&gui] { gui.SelectBusButton(); }, colour::kPositive)
             .gameObject();
    // The focus opens on select (or buy), else on next.
    panel.AddComponent<engine::DefaultButton>().choices = {
        gui.BusSelectButton->GetComponent<engine::Button>(),
        gui.PurchaseButton->GetComponent<engine::Button>(), &next};
    BuildNotEnoughCash(panel, gui);
}

} // namespace

Garage BuildGarage(engine::Scene& s, engine::GameObject& canvas, const GameData& data) {
    Garage g;
    g.set = world::BuildMenuGarage(s);
    engine::GameObject& panel = Node(canvas, "busGaragePanel", {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
    g.panel = &panel;
    g.busGaragePanel = &FadePanel(panel);
    auto& gui = panel.AddComponent<BusSelectionGUI>();
    // Stays disabled while the links that LinkMenus sets are still empty.
    gui.setEnabled(false);
    g.busSelection = &gui;
    auto& audio = panel.AddComponent<engine::AudioSource>();
    gui.audioSource = &audio;
    gui.audioClipBuy = engine::Sounds().Get(engine::sounds::kBuy);
    gui.audioClipSelect = engine::Sounds().Get(engine::sounds::kSelect);
    for (int i = 0; i < kGarageBuses; ++i) {
        BusDetails& b = gui.Bus[std::size_t(i)];
        FillBusRecord(b, data, i);
        DressBus(s, g.set, i, b, gui);
    }
    BuildGaragePanel(panel, gui);

    // The camera belongs to the set, so it is on exactly while the garage is.
    engine::GameObject& cam = *g.set.camera;
    cam.SetParent(g.set.set, true);
    cam.GetComponent<engine::Camera>()->depth = 5;
    auto& glide = cam.AddComponent<SelectionCameraScript>();
    for (std::size_t i = 0; i < glide.EndMarker.size(); ++i) {
        // The script's marker count sets the loop, so the set must supply at least as many.
        glide.EndMarker[i] = g.set.endMarker[i];
    }
    g.camera = &glide;
    g.set.set->SetActive(false);
    g.set.buses->SetActive(false);
    return g;
}

void LinkMenus(Garage& garage, LevelSelection& levels, engine::Tween* mainMenuPanel) {
    BusSelectionGUI& gui = *garage.busSelection;
    // Both components must exist by now, as they are dereferenced here. lm gets no pointer to its
    // own panel because BuildLevelSelection has already set thisPanel.
    LevelsManager& lm = *levels.levelsManager;
    gui.busGaragePanel = garage.busGaragePanel;
    gui.busGarage = garage.set.set;
    gui.Buses = garage.set.buses;
    gui.levelsPanel = levels.levelsPanel;
    gui.levelsManager = &lm;
    gui.mainMenuPanel = mainMenuPanel;
    lm.busGaragePanel = garage.busGaragePanel;
    lm.busSelection = &gui;
    lm.busGarage = garage.set.set;
    lm.Buses = garage.set.buses;
}

} // namespace brindor::content::menu
