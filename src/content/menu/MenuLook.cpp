/*
 * Builds the shared pieces of the front end from the HUD's widgets: the screen root, backdrop,
 * title, loading screen and readout strip. LoaderScreen combines the first three and adds a bar
 * and an optional tip card. The builders that create changing widgets return pointers to them, for
 * the calling scene to pass to its scripts.
 */
#include "content/menu/MenuLook.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"

namespace brindor::content::menu {

using hud::Box;
using hud::Place;
using hud::Text;

engine::GameObject& ScreenRoot(engine::Scene& scene, const char* name) {
    engine::GameObject& root = scene.CreateObject(name);
    root.AddComponent<engine::RectLayout>(glm::vec2{0.5f, 0.5f}, glm::vec2{0.5f, 0.5f},
                                          glm::vec2{0, 0}, engine::kCanvasSize);
    return root;
}

void NightBackdrop(engine::GameObject& root) {
    // Wider than any window, so narrow screens see no edge.
    Box(root, "Backdrop", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, colour::kNight, "solid");
    Box(root, "GlowBlue", {{0.5f, 0.5f}, {-360, -140}, {1000, 1000}}, colour::kGlowBlue, "circle");
    Box(root, "GlowAmber", {{0.5f, 0.5f}, {440, 260}, {760, 760}}, colour::kGlowAmber, "circle");
}

// `top` is the title's y and `size` its font size; the line box is 1.3 times as high. The loaders
// pass 170 and 112, so the subtitle starts at 170 + 145.6 = 315.6, clear of the caption at 440.
void Title(engine::GameObject& root, float top, float size) {
    Text(root, "GameTitle", {{0.5f, 0}, {0, top}, {900, size * 1.3f}}, "BRINDOR",
         static_cast<int>(size), colour::kTitle);
    Text(root, "GameSubtitle", {{0.5f, 0}, {0, top + size * 1.3f}, {900, 40}}, "COACH BUS DRIVING",
         hud::font::kBody, hud::colour::kDimText);
}

LoaderParts LoaderScreen(engine::Scene& scene, const char* name, const char* caption,
                         bool withTips) {
    LoaderParts parts;
    engine::GameObject& root = ScreenRoot(scene, name);
    NightBackdrop(root);
    Title(root, 170, 112);
    Text(root, "Caption", {{0.5f, 0}, {0, 440}, {760, 36}}, caption, hud::font::kCaption,
         hud::colour::kDimText);
    Box(root, "BarTrack", {{0.5f, 0}, {0, 482}, {760, 26}}, hud::colour::kTrack, "bar_track");
    // Shares the track's rectangle and is created after it, so the fill covers the track as it
    // grows from 0.
    parts.bar = &Box(root, "bar", {{0.5f, 0}, {0, 482}, {760, 26}}, colour::kBarFill, "bar_fill");
    parts.bar->fillMethod = engine::FillMethod::Horizontal;
    parts.bar->setFillAmount(0);
    // Without tips `parts.tip` stays null, so a caller that passes false must not use it.
    if (withTips) {
        engine::GameObject& card =
            Box(root, "TipCard", {{0.5f, 0}, {0, 560}, {900, 96}}, hud::colour::kHudBox)
                .gameObject();
        Box(card, "TipBadge", {{0, 0.5f}, {18, 0}, {72, 36}}, colour::kTitle, "badge");
        Text(card, "TipBadgeText", {{0, 0.5f}, {18, 0}, {72, 36}}, "TIP", hud::font::kCaption,
             colour::kDarkCaption);
        parts.tip = &Text(card, "splashText", {{0, 0.5f}, {110, 0}, {770, 84}}, "",
                          hud::font::kBody - 4, hud::colour::kText, engine::TextAlign::Left);
    }
    return parts;
}

Readouts BuildReadouts(engine::GameObject& parent, Place place) {
    Readouts r;
    engine::GameObject& strip = Box(parent, "Readouts", place, hud::colour::kHudBox).gameObject();
    Box(strip, "Coin", {{0, 0.5f}, {14, 0}, {38, 38}}, glm::vec4(1), "coin");
    r.cash = &Text(strip, "CashMainMenuLabel", {{0, 0.5f}, {60, 0}, {130, 44}}, "0",
                   hud::font::kBody + 2, colour::kTitle, engine::TextAlign::Left);
    // `icon` serves as both object name and picture name. The bar starts 48 after the icon, which
    // is 40 wide, leaving a gap of 8. With x at 200 the fuel bar spans 248 to 368, and health at
    // 384 ends at 552, inside the menu's 570 wide strip.
    const auto bar = [&](const char* icon, float x, const char* name, glm::vec4 tint) {
        Box(strip, icon, {{0, 0.5f}, {x, 0}, {40, 40}}, tint, icon);
        Box(strip, "Track", {{0, 0.5f}, {x + 48, 0}, {120, 16}}, hud::colour::kTrack, "bar_track");
        auto& s = Box(strip, name, {{0, 0.5f}, {x + 48, 0}, {120, 16}}, tint, "bar_fill");
        s.fillMethod = engine::FillMethod::Horizontal;
        return &s;
    };
    r.fuel = bar("icon_fuel", 200, "FuelSprite", colour::kFuel);
    r.health = bar("icon_health", 384, "HealthSprite", colour::kHealth);
    return r;
}

} // namespace brindor::content::menu
