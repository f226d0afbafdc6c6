#include "platform/render/uidraw/SpriteStyles.h"
#include "platform/render/uidraw/StyleParts.h"

#include <algorithm>

namespace engine {

using namespace style;

namespace {

// The looks of the engine's widgets: plain shapes, panels, buttons and bars, the house
// adverts and the overlay's own bubbles. The game adds its own with AddSpriteStyles.
std::deque<SpriteStyle> EngineStyles() {
    using S = LayerShape;
    std::deque<SpriteStyle> t;

    // Plain shapes in the sprite's colour.
    t.push_back(Style("solid", {Layer(S::Rect)}));
    t.push_back(Style("fade", {Layer(S::Rect)}));
    t.push_back(Style("rounded", {Rounded(12)}));
    t.push_back(Style("circle", {Layer(S::Circle)}));
    t.push_back(Style("ring", {Layer(S::Ring)}));

    // Panels: the sprite's colour with a soft drop shadow and a light rim; glass panels are
    // dark and see-through whatever the colour (its alpha still applies).
    t.push_back(Style(
        "panel", {DropShadow(S::RoundedRect, 18, 5, 12), Rounded(18), Rim(S::RoundedRect, 18)}));
    t.push_back(Style("glass_panel", {DropShadow(S::RoundedRect, 18, 5, 12, 0.25f),
                                      Rounded(18, kGlass, LayerTint::Fixed),
                                      Rim(S::RoundedRect, 18, 1.5f, 0.16f)}));
    t.push_back(
        Style("badge", {DropShadow(S::RoundedRect, kPill, 2, 4), Shaded(Rounded(kPill), 0.2f)}));

    // Buttons: glossy, with a shadow, a sheen and a rim.
    t.push_back(
        Style("button", {DropShadow(S::RoundedRect, 16, 4, 8, 0.4f), Shaded(Rounded(16), 0.22f),
                         Sheen(S::RoundedRect, 12), Rim(S::RoundedRect, 16, 2, 0.3f)}));
    t.push_back(
        Style("button_round", {DropShadow(S::Circle, 0, 4, 8, 0.4f),
                               Shaded(Layer(S::Circle), 0.22f), Rim(S::Circle, 0, 2, 0.3f)}));

    // Bars: a dark pill of a track and a glossy pill of a fill (cut by the fill amount).
    t.push_back(
        Style("bar_track", {Rounded(kPill, kTrack), Rim(S::RoundedRect, kPill, 1.5f, 0.16f)}));
    t.push_back(
        Style("bar_fill", {Shaded(Rounded(kPill), 0.25f), Sheen(S::RoundedRect, kPill, 0.22f)}));
    // The house adverts.
    t.push_back(Style("house_ad_banner",
                      {DropShadow(S::RoundedRect, 10, 3, 6), Shaded(Rounded(10), 0.2f),
                       Sheen(S::RoundedRect, 8, 0.1f), Rim(S::RoundedRect, 10, 1.5f, 0.3f)}));
    t.push_back(Style("house_ad_backdrop", {Layer(S::Rect)}));
    t.push_back(
        Style("house_ad_close", {DropShadow(S::Circle, 0, 3, 6, 0.45f),
                                 Shaded(Layer(S::Circle), 0.15f), Rim(S::Circle, 0, 2, 0.5f)}));
    t.push_back(Style("house_ad_bar", {Layer(S::Rect)}));
    t.push_back(Style("house_ad_bar_fill", {Shaded(Layer(S::Rect), 0.25f)}));

    // The overlay's own bubbles.
    t.push_back(Style("toast", {DropShadow(S::RoundedRect, kPill, 4, 10, 0.4f),
                                Rounded(kPill, {0.1f, 0.11f, 0.14f, 0.9f}, LayerTint::Fixed),
                                Rim(S::RoundedRect, kPill, 1.5f, 0.14f)}));
    t.push_back(Style("caption", {Rounded(12, {0, 0, 0, 0.62f}, LayerTint::Fixed)}));
    return t;
}

std::deque<SpriteStyle>& Table() {
    static std::deque<SpriteStyle> table = EngineStyles();
    return table;
}

} // namespace

const std::deque<SpriteStyle>& SpriteStyles() {
    return Table();
}

void AddSpriteStyles(std::vector<SpriteStyle> styles) {
    std::deque<SpriteStyle>& table = Table();
    for (SpriteStyle& style : styles) {
        auto same = std::find_if(table.begin(), table.end(),
                                 [&](const SpriteStyle& s) { return s.name == style.name; });
        if (same != table.end()) {
            *same = std::move(style);
        } else {
            table.push_back(std::move(style));
        }
    }
}

const SpriteStyle& DefaultSpriteStyle() {
    static const SpriteStyle plain = Style("", {Rounded(12)});
    return plain;
}

bool HasSpriteStyle(std::string_view spriteName) {
    const auto& t = SpriteStyles();
    return std::any_of(t.begin(), t.end(),
                       [&](const SpriteStyle& s) { return s.name == spriteName; });
}

const SpriteStyle& FindSpriteStyle(std::string_view spriteName) {
    for (const SpriteStyle& s : SpriteStyles()) {
        if (s.name == spriteName) {
            return s;
        }
    }
    return DefaultSpriteStyle();
}

} // namespace engine
