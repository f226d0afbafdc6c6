#pragma once

#include "content/HudWidgets.h"

#include <glm/glm.hpp>

// The front end's look, shared by the splash, the loading screens and the menu's panels: the
// HUD's widgets (content/HudWidgets.h) on a dark backdrop, the game's title and the readouts
// of cash, fuel and health.
namespace brindor::content::menu {

namespace colour {
inline constexpr glm::vec4 kNight{0.035f, 0.06f, 0.12f, 1};
inline constexpr glm::vec4 kGlowBlue{0.2f, 0.45f, 0.95f, 0.1f};
inline constexpr glm::vec4 kGlowAmber{1.0f, 0.62f, 0.2f, 0.07f};
inline constexpr glm::vec4 kTitle{1.0f, 0.76f, 0.12f, 1};
inline constexpr glm::vec4 kBarFill{0.22f, 0.62f, 1.0f, 1};
inline constexpr glm::vec4 kFuel{1.0f, 0.7f, 0.15f, 1};
inline constexpr glm::vec4 kHealth{0.3f, 0.85f, 0.4f, 1};
inline constexpr glm::vec4 kDarkCaption{0.1f, 0.08f, 0.02f, 1};
} // namespace colour

// A root covering the 1280x720 canvas.
engine::GameObject& ScreenRoot(engine::Scene& scene, const char* name);
// The dark backdrop with two soft glows: loading screens and the splash.
void NightBackdrop(engine::GameObject& root);
// The game's name and the line under it, centred on `centre` (canvas pixels from the top).
void Title(engine::GameObject& root, float top, float size);

// The bar a loader fills and the tip line under it.
struct LoaderParts {
    engine::Sprite* bar = nullptr;
    engine::Label* tip = nullptr;
};
// A loading screen: backdrop, title, a caption over the bar, the bar and (when `withTips`)
// the tip line.
LoaderParts LoaderScreen(engine::Scene& scene, const char* name, const char* caption,
                         bool withTips);

// Cash, fuel and health in one glass strip.
struct Readouts {
    engine::Label* cash = nullptr;
    engine::Sprite* fuel = nullptr;
    engine::Sprite* health = nullptr;
};
Readouts BuildReadouts(engine::GameObject& parent, hud::Place place);

} // namespace brindor::content::menu
