#pragma once

#include "platform/input/HoldButton.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShowTweens.h"
#include "platform/ui/Sprite.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>

// The small vocabulary the mission HUD is built from: placed boxes, texts, buttons and the
// panels that fade or pop in. Every widget is placed against its parent's rectangle, so the
// HUD follows the size of its root.
namespace brindor::content::hud {

// Where a widget hangs: `corner` is both the point of the parent it hangs from and its own
// point placed there ((0,0) top-left, (1,1) bottom-right), `offset` goes from there (+y down).
struct Place {
    glm::vec2 corner{0.5f, 0.5f};
    glm::vec2 offset{0, 0};
    glm::vec2 size{100, 100};
};

namespace colour {
inline constexpr glm::vec4 kText{1, 1, 1, 1};
inline constexpr glm::vec4 kDimText{0.78f, 0.82f, 0.9f, 1};
inline constexpr glm::vec4 kAmber{1.0f, 0.76f, 0.12f, 1};
inline constexpr glm::vec4 kRed{0.95f, 0.24f, 0.18f, 1};
inline constexpr glm::vec4 kGreen{0.25f, 0.8f, 0.35f, 1};
inline constexpr glm::vec4 kHudBox{0, 0, 0, 0.5f};
inline constexpr glm::vec4 kCard{0.08f, 0.11f, 0.19f, 0.95f};
inline constexpr glm::vec4 kBackdrop{0, 0, 0, 0.6f};
inline constexpr glm::vec4 kTrack{1, 1, 1, 0.18f};
inline constexpr glm::vec4 kPrimary{0.15f, 0.5f, 0.92f, 1};
inline constexpr glm::vec4 kPositive{0.18f, 0.66f, 0.3f, 1};
inline constexpr glm::vec4 kNegative{0.8f, 0.22f, 0.18f, 1};
inline constexpr glm::vec4 kNeutral{0.32f, 0.36f, 0.44f, 1};
inline constexpr glm::vec4 kControl{1, 1, 1, 0.28f};
} // namespace colour

namespace font {
inline constexpr int kTitle = 44;
inline constexpr int kBody = 28;
inline constexpr int kButton = 26;
inline constexpr int kValue = 40;
inline constexpr int kCaption = 18;
} // namespace font

// An object with a place and nothing drawn (a marker, or a frame for children).
engine::GameObject& Node(engine::GameObject& parent, const char* name, Place place);
// A group that only gathers children: it takes its parent's rectangle.
engine::GameObject& Group(engine::GameObject& parent, const char* name);

engine::Sprite& Box(engine::GameObject& parent, const char* name, Place place, glm::vec4 tint,
                    const char* spriteName = "glass_panel");
engine::Label& Text(engine::GameObject& parent, const char* name, Place place, std::string text,
                    int fontSize = font::kBody, glm::vec4 tint = colour::kText,
                    engine::TextAlign align = engine::TextAlign::Centre);

// A button with a caption, calling `handler` under the handler's own name.
engine::Button& Press(engine::GameObject& parent, const char* name, Place place,
                      const char* caption, const char* handlerName, std::function<void()> handler,
                      glm::vec4 tint = colour::kPrimary);
// A driving control held down rather than clicked.
engine::HoldButton& Hold(engine::GameObject& parent, const char* name, Place place,
                         const char* caption, engine::DriveRole role);

// Panels. A fading panel is hidden at first (alpha 0) or fully shown; its show tween fades
// its group alpha. A popping panel grows from nothing.
engine::AlphaTween& FadePanel(engine::GameObject& panel, bool shown = false);
engine::ScaleTween& PopPanel(engine::GameObject& panel);
// A dark veil over everything under a modal panel that keeps pointers from reaching it.
void Backdrop(engine::GameObject& panel);
// The card a modal panel's content sits on, in the middle.
engine::GameObject& Card(engine::GameObject& panel, glm::vec2 size, const char* title,
                         glm::vec4 titleTint = colour::kText);

} // namespace brindor::content::hud
