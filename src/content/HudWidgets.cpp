/*
 * Builds HUD widgets by stacking small helpers: Node makes a placed object, Box puts a sprite on
 * one and Text a label, and buttons and cards are made from those. What a helper returns is the
 * new component or object itself, so callers can adjust it or hang children on it. A modal screen
 * combines a fading group, a veil and a card, and the last two also stop pointers.
 */
#include "content/HudWidgets.h"

#include "platform/input/HitTest.h"
#include "platform/scene/Scene.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/RectLayout.h"

namespace brindor::content::hud {

namespace {
// Larger than any window shape the canvas is shown in, so a veil always covers the screen.
constexpr glm::vec2 kVeilSize{4000, 4000};
constexpr float kFadeSeconds = 0.25f;
} // namespace

engine::GameObject& Node(engine::GameObject& parent, const char* name, Place place) {
    engine::GameObject& o = parent.scene().CreateObject(name, &parent);
    o.AddComponent<engine::RectLayout>(place.corner, place.corner, place.offset, place.size);
    return o;
}

engine::GameObject& Group(engine::GameObject& parent, const char* name) {
    return parent.scene().CreateObject(name, &parent);
}

engine::Sprite& Box(engine::GameObject& parent, const char* name, Place place, glm::vec4 tint,
                    const char* spriteName) {
    auto& sprite = Node(parent, name, place).AddComponent<engine::Sprite>(spriteName);
    sprite.colour = tint;
    return sprite;
}

engine::Label& Text(engine::GameObject& parent, const char* name, Place place, std::string text,
                    int fontSize, glm::vec4 tint, engine::TextAlign align) {
    auto& label = Node(parent, name, place).AddComponent<engine::Label>(std::move(text));
    label.fontSize = fontSize;
    label.colour = tint;
    label.alignment = align;
    return label;
}

engine::Button& Press(engine::GameObject& parent, const char* name, Place place,
                      const char* caption, const char* handlerName, std::function<void()> handler,
                      glm::vec4 tint) {
    // The button goes on the same object as its face, so switching that object off takes away
    // both.
    engine::Sprite& face = Box(parent, name, place, tint, "button");
    engine::GameObject& o = face.gameObject();
    // A null or empty caption makes no label, which lets a caller lay its own faces and caption
    // over the button, as the steering-mode buttons do.
    if (caption && *caption) {
        Text(o, "Caption", {{0.5f, 0.5f}, {0, 0}, place.size}, caption, font::kButton);
    }
    auto& button = o.AddComponent<engine::Button>();
    // An empty handler adds no listener, so a button can be built first and given its action
    // later.
    if (handler) {
        button.AddListener(handlerName, std::move(handler));
    }
    return button;
}

engine::HoldButton& Hold(engine::GameObject& parent, const char* name, Place place,
                         const char* caption, engine::DriveRole role) {
    engine::Sprite& face = Box(parent, name, place, colour::kControl, "button");
    engine::GameObject& o = face.gameObject();
    Text(o, "Caption", {{0.5f, 0.5f}, {0, 0}, place.size}, caption, font::kButton);
    return o.AddComponent<engine::HoldButton>(role);
}

engine::AlphaTween& FadePanel(engine::GameObject& panel, bool shown) {
    // The group alpha and the tween's factor must start at the same end, or the two would disagree
    // about whether the panel is shown.
    panel.AddComponent<engine::GroupAlpha>(shown ? 1.0f : 0.0f);
    auto& tween = panel.AddComponent<engine::AlphaTween>();
    tween.duration = kFadeSeconds;
    tween.SetFactor(shown ? 1.0f : 0.0f);
    return tween;
}

engine::ScaleTween& PopPanel(engine::GameObject& panel) {
    auto& tween = panel.AddComponent<engine::ScaleTween>();
    tween.duration = kFadeSeconds;
    tween.ease = engine::Ease::EaseOut;
    tween.SetFactor(0);
    return tween;
}

void Backdrop(engine::GameObject& panel) {
    engine::Sprite& veil =
        Box(panel, "Backdrop", {{0.5f, 0.5f}, {0, 0}, kVeilSize}, colour::kBackdrop, "fade");
    veil.gameObject().AddComponent<engine::PointerBlocker>();
}

// Content is placed against the returned card, not the panel. The title is 40 narrower than the
// card, 540 on a 580 one, and takes y 20 to 76, so content belongs below that.
engine::GameObject& Card(engine::GameObject& panel, glm::vec2 size, const char* title,
                         glm::vec4 titleTint) {
    engine::GameObject& card =
        Box(panel, "Card", {{0.5f, 0.5f}, {0, 0}, size}, colour::kCard, "panel").gameObject();
    card.AddComponent<engine::PointerBlocker>();
    Text(card, "Title", {{0.5f, 0}, {0, 20}, {size.x - 40, 56}}, title, font::kTitle, titleTint);
    return card;
}

} // namespace brindor::content::hud
