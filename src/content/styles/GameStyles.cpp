/*
 * Describes the game's sprite looks as stacks of layers and registers them with the engine under
 * their names. Icon, ShapeIcon and Pedal build the families that share a plate or a body,
 * BuildStyles collects these and the one-off styles in a list, and UseGameStyles hands that list
 * over once. Within a style later layers lie over earlier ones, so order matters. Layers marked
 * LayerTint::Fixed keep their own colour, while the others follow the sprite's. Widgets find a
 * style by its name, so a renamed style must be renamed at its users too.
 */
#include "content/styles/GameStyles.h"

#include "platform/render/uidraw/StyleParts.h"

namespace brindor::content {

using namespace engine;
using namespace engine::style;

namespace {

// A round icon button: a dark glass plate with a light rim and the icon in the sprite's colour.
SpriteStyle Icon(std::string name, std::string glyph, float size = 0.5f) {
    // The shadow comes first and the glyph last, so the icon ends up on top of the plate and its
    // rim.
    return Style(std::move(name),
                 {DropShadow(LayerShape::Circle, 0, 3, 6),
                  Layer(LayerShape::Circle, kGlass, LayerTint::Fixed),
                  Rim(LayerShape::Circle, 0, 2, 0.28f), Glyph(std::move(glyph), size)});
}

// An icon drawn from shapes on the same plate.
SpriteStyle ShapeIcon(std::string name, std::vector<StyleLayer> marks) {
    // The same three plate layers as in Icon; keep them equal, or drawn icons will stand out
    // beside the glyph ones.
    std::vector<StyleLayer> layers{DropShadow(LayerShape::Circle, 0, 3, 6),
                                   Layer(LayerShape::Circle, kGlass, LayerTint::Fixed),
                                   Rim(LayerShape::Circle, 0, 2, 0.28f)};
    // The marks go after the plate, in the order given, so a later mark can cover part of an
    // earlier one.
    layers.insert(layers.end(), marks.begin(), marks.end());
    return Style(std::move(name), std::move(layers));
}

SpriteStyle Pedal(std::string name, glm::vec4 accent) {
    std::vector<StyleLayer> layers{
        DropShadow(LayerShape::RoundedRect, 14, 4, 8, 0.4f),
        Shaded(Rounded(14, {0.2f, 0.21f, 0.24f, 0.95f}, LayerTint::Fixed), 0.3f)};
    for (int i = 0; i < 5; ++i) {
        // Five grip bars, each 0.06 high, start at 0.18, 0.32, 0.46, 0.6 and 0.74 of the height,
        // so the last ends at 0.8.
        const float y = 0.18f + 0.14f * static_cast<float>(i);
        layers.push_back(Box(Rounded(kPill, {0.36f, 0.38f, 0.42f, 1}, LayerTint::Fixed),
                             {0.18f, y, 0.82f, y + 0.06f}));
    }
    StyleLayer rim = Rounded(14, accent);
    // Turns the shape into a line along the edge; a filled one, added last, would hide the bars.
    rim.outline = 3;
    layers.push_back(rim);
    return Style(std::move(name), std::move(layers));
}

std::vector<SpriteStyle> BuildStyles() {
    using S = LayerShape;
    const glm::vec4 darkRubber{0.15f, 0.16f, 0.19f, 0.94f};
    const glm::vec4 spokeGrey{0.27f, 0.28f, 0.32f, 1};
    std::vector<SpriteStyle> t;

    // Round gauges: a faint track ring and an arc (a radially filled ring).
    t.push_back(Style("gauge_track", {Layer(S::Circle, kGlass, LayerTint::Fixed),
                                      Layer(S::Ring, {1, 1, 1, 0.16f}, LayerTint::Fixed)}));
    // Leaves the ring's thickness at its default, like the ring in gauge_track, so the arc lies
    // right over the track when both sprites have the same size.
    t.push_back(Style("gauge_arc", {Shaded(Layer(S::Ring), 0.2f)}));

    // Warning lamps glow in their colour.
    {
        // Not fixed, so the halo takes the lamp's colour. It reaches 6 past the disc and fades out
        // softly, and it comes first so that the lamp covers its middle.
        StyleLayer glow = Layer(S::Circle, {1, 1, 1, 0.5f});
        glow.grow = 6;
        glow.softness = 10;
        t.push_back(Style("warning_lamp",
                          {glow, Shaded(Layer(S::Circle), 0.3f), Rim(S::Circle, 0, 1.5f, 0.35f)}));
    }

    // The steering wheel: dark rim and spokes, a hub and a marker in the sprite's colour at
    // the top, which shows how far it is turned.
    {
        StyleLayer rimShadow = Layer(S::Ring, {0, 0, 0, 0.35f}, LayerTint::Fixed);
        rimShadow.offset = {0, 4};
        rimShadow.softness = 6;
        // Slightly thicker than the rim's 0.15, so with the offset of 4 a soft edge shows below
        // the rim.
        rimShadow.thickness = 0.16f;
        StyleLayer rim = Shaded(Layer(S::Ring, darkRubber, LayerTint::Fixed), 0.25f);
        rim.thickness = 0.15f;
        StyleLayer rimLight = Rim(S::Ring, 0, 1.5f, 0.2f);
        // Has to match the rim's thickness, or the light line would leave the rim's edges.
        rimLight.thickness = 0.15f;
        // The spokes come before the hub, which hides where they meet. One spoke runs across and
        // one down, which leaves the top free for the marker. Only the small centre dot and that
        // marker follow the sprite's colour.
        t.push_back(
            Style("steering_wheel",
                  {rimShadow, rim, rimLight,
                   Box(Rounded(6, spokeGrey, LayerTint::Fixed), {0.1f, 0.45f, 0.9f, 0.56f}),
                   Box(Rounded(6, spokeGrey, LayerTint::Fixed), {0.45f, 0.5f, 0.55f, 0.9f}),
                   Box(Shaded(Layer(S::Circle, {0.22f, 0.23f, 0.27f, 1}, LayerTint::Fixed), 0.3f),
                       {0.32f, 0.32f, 0.68f, 0.68f}),
                   Box(Layer(S::Circle), {0.42f, 0.42f, 0.58f, 0.58f}),
                   Box(Rounded(4), {0.455f, 0.005f, 0.545f, 0.14f})}));
    }

    t.push_back(Pedal("pedal_throttle", {0.35f, 0.85f, 0.45f, 1}));
    t.push_back(Pedal("pedal_brake", {0.95f, 0.32f, 0.3f, 1}));

    // Icons on round glass plates; the icon takes the sprite's colour.
    t.push_back(Icon("icon_pause", "\u275A\u275A", 0.42f));
    // The second number sizes the glyph on its plate and is set for each icon, as the symbols fill
    // their character cells differently.
    t.push_back(Icon("icon_play", "\u25B6", 0.45f));
    t.push_back(Icon("icon_settings", "\u2699", 0.6f));
    t.push_back(Icon("icon_home", "\u2302", 0.55f));
    t.push_back(Icon("icon_close", "\u2715", 0.45f));
    t.push_back(Icon("icon_check", "\u2713", 0.5f));
    t.push_back(Icon("icon_star", "\u2605", 0.55f));
    t.push_back(Icon("icon_music", "\u266B", 0.5f));
    t.push_back(Icon("icon_sound", "\u266A", 0.5f));
    t.push_back(Icon("icon_warning", "\u26A0", 0.55f));
    // BuildTopBar asks for this style by name for its back button.
    t.push_back(Icon("icon_left", "\u25C0", 0.45f));
    // The same triangle as icon_play, under a name of its own so that either can change alone.
    t.push_back(Icon("icon_right", "\u25B6", 0.45f));
    t.push_back(Icon("icon_up", "\u25B2", 0.45f));
    t.push_back(Icon("icon_down", "\u25BC", 0.45f));
    t.push_back(Icon("icon_indicator_left", "\u2B05", 0.5f));
    t.push_back(Icon("icon_indicator_right", "\u27A1", 0.5f));
    t.push_back(Icon("icon_camera", "\u25C9", 0.5f));
    t.push_back(Icon("icon_headlights", "\u2600", 0.55f));
    t.push_back(Icon("icon_repair", "\u271A", 0.5f));
    t.push_back(Icon("icon_health", "\u2665", 0.5f));
    t.push_back(Icon("icon_engine", "\u26A1", 0.5f));
    t.push_back(Icon("icon_restart", "\u21BB", 0.55f));
    t.push_back(Icon("icon_menu", "\u2630", 0.5f));
    // A pump built from boxes: the body, a window, the base and a two-part hose on the right. The
    // window is filled with the plate's fixed glass colour, so it looks like a hole whatever the
    // sprite's colour.
    t.push_back(ShapeIcon(
        "icon_fuel",
        {Box(Rounded(3), {0.31f, 0.26f, 0.59f, 0.76f}),
         Box(Layer(S::Rect, kGlass, LayerTint::Fixed), {0.36f, 0.32f, 0.54f, 0.44f}),
         Box(Rounded(2), {0.27f, 0.72f, 0.63f, 0.78f}), Box(Rounded(2), {0.59f, 0.34f, 0.7f, 0.4f}),
         Box(Rounded(2), {0.65f, 0.34f, 0.71f, 0.66f})}));
    // A ring for the dial and two hands that meet at its centre (0.5, 0.5), one pointing up and
    // one to the right.
    t.push_back(ShapeIcon("icon_timer", {Box(Layer(S::Ring), {0.25f, 0.25f, 0.75f, 0.75f}),
                                         Box(Rounded(2), {0.475f, 0.33f, 0.525f, 0.52f}),
                                         Box(Rounded(2), {0.475f, 0.475f, 0.64f, 0.525f})}));
    // A face, an inner ring set in by 0.12 on each side, and the sign, which is given a darker
    // colour of its own to stand out from the gold.
    t.push_back(
        Style("coin",
              {DropShadow(S::Circle, 0, 2, 4), Shaded(Layer(S::Circle, {1, 0.78f, 0.2f, 1}), 0.3f),
               Box(Layer(S::Ring, {0.85f, 0.55f, 0.05f, 1}), {0.12f, 0.12f, 0.88f, 0.88f}),
               Glyph("$", 0.5f, {0.7f, 0.42f, 0.02f, 1})}));

    // The round minimap's frame.
    {
        StyleLayer shadow = Layer(S::Ring, {0, 0, 0, 0.4f}, LayerTint::Fixed);
        // Thicker than the frame's 0.05, so the blurred ring shows past the frame's edge.
        shadow.thickness = 0.07f;
        shadow.softness = 6;
        shadow.offset = {0, 3};
        StyleLayer frame = Shaded(Layer(S::Ring), 0.3f);
        frame.thickness = 0.05f;
        t.push_back(Style("minimap_frame", {shadow, frame}));
    }
    return t;
}

} // namespace

void UseGameStyles() {
    // A static local is initialised on the first call only, and the language makes other threads
    // wait for it. If the registration throws, the variable stays uninitialised and the next call
    // tries again.
    static const bool added = [] {
        AddSpriteStyles(BuildStyles());
        // The value itself means nothing; it only gives the static something to hold.
        return true;
    }();
    (void)added;
}

} // namespace brindor::content
