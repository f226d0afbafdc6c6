/*
 * Walks the scene's widgets back to front and writes them as quads through one painter, then adds
 * the focus outline, the bars and the two bubbles on top. A context carries the canvas fit, atlas,
 * painter and running counts through all the drawing functions. Sprites and bubbles become stacks
 * of style layers, while text is laid out first and drawn from the resulting block. The painter's
 * turn and clip persist between calls, so whoever sets them must reset them. Text that finds no
 * atlas room is skipped and flagged, leaving the caller to gather again.
 */
#include "platform/render/uidraw/UiGather.h"

#include "platform/render/uidraw/LayerFold.h"
#include "platform/render/uidraw/SpriteStyles.h"
#include "platform/render/uidraw/TextLayout.h"
#include "platform/render/uidraw/UiPainter.h"
#include "platform/render/uidraw/WidgetPlacement.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr glm::vec4 kFocusColour{1.0f, 0.84f, 0.28f, 1};
constexpr float kFocusGap = 5;   // canvas pixels between a button and its outline
constexpr float kFocusWidth = 3; // canvas pixels
constexpr glm::vec2 kToastPadding{30, 13};
constexpr float kToastMaxWidth = 760;
constexpr glm::vec2 kCaptionPadding{18, 7};
// Narrow enough to pass between the steering buttons and the pedals at the bottom corners.
constexpr float kCaptionMaxWidth = 680;

// Lives for one gathering only: it refers to the caller's fit, atlas and list, and the painter
// writes into that same list.
struct Context {
    const CanvasFit& fit;
    GlyphAtlas& atlas;
    UiDrawList& out;
    UiPainter painter;
    UiGatherResult result;
};

// A layer with its own colour takes only the sprite's alpha, so it keeps its hue but still fades
// with the widget: a layer alpha of 0.8 under a sprite at 0.5 gives 0.4.
glm::vec4 Tinted(const StyleLayer& l, glm::vec4 sprite) {
    return l.tint == LayerTint::Sprite ? sprite * l.colour
                                       : glm::vec4(glm::vec3(l.colour), l.colour.a * sprite.a);
}

// Positive shading lights the top and darkens the bottom, and negative shading does the reverse.
// At full strength a grey of 0.5 becomes 0.725 and 0.275; at zero both ends keep the colour. Alpha
// is never changed.
void Shade(glm::vec4 c, float shading, glm::vec4& top, glm::vec4& bottom) {
    const glm::vec3 rgb(c);
    const float a = std::abs(shading);
    glm::vec3 light = glm::mix(rgb, glm::vec3(1), a * 0.45f);
    glm::vec3 dark = rgb * (1.0f - a * 0.45f);
    if (shading < 0) {
        std::swap(light, dark);
    }
    top = {light, c.a};
    bottom = {dark, c.a};
}

// The weights add up to 1, so white gives 1 and black 0. Labels use this to decide whether their
// text is light enough for a shadow.
float Luminance(glm::vec3 c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Draws a laid-out block with its top-left at `origin`: soft shadows first (so no shadow
// falls over a neighbouring letter), then the letters.
void DrawText(Context& cx, const TextBlock& block, glm::vec2 origin, glm::vec4 colour, float pixels,
              bool shadow) {
    const float s = block.scale;
    const float texel = 1.0f / GlyphAtlas::kSize;
    // Without a shadow the loop starts at the second pass, so the letters are drawn just once.
    for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
        for (const PlacedGlyph& pg : block.glyphs) {
            const Glyph& g = *pg.glyph;
            GlyphQuad q;
            q.min = origin + pg.pen + g.offset * s;
            q.max = q.min + glm::vec2(g.atlasSize) * s;
            q.uvMin = glm::vec2(g.atlasMin) * texel;
            q.uvMax = glm::vec2(g.atlasMin + g.atlasSize) * texel;
            const float spread = GlyphAtlas::Spread(g.bucket);
            // Converts one unit of the atlas value to window pixels, so edges stay equally sharp
            // at any scale: a spread of 8 drawn at 0.5 gives about 7.97.
            q.distanceScale = 255.0f / 128.0f * spread * s;
            if (pass == 0) {
                // Drop, blur and growth follow the text size, but drop and blur never fall below
                // one pixel. At 24 pixels they are 1.68, 2.4 and 0.96.
                const glm::vec2 drop{0, std::max(1.0f, 0.07f * pixels)};
                q.min += drop;
                q.max += drop;
                q.blur = std::max(1.0f, 0.1f * pixels);
                q.grow = 0.04f * pixels;
                // The shadow's alpha follows the text's, so both fade together.
                q.colour = {0, 0, 0, 0.6f * colour.a};
            } else {
                q.colour = colour;
            }
            // The bitmap's margin is `spread` texels past the outline's box; a texel less
            // (filtering reads the next one) than that, coverage is still nothing.
            q.empty = std::max(0.0f, (spread - 1) * s - q.blur - q.grow);
            // For a spread of 8, a scale of 0.5 and the 24-pixel shadow above, the empty margin is
            // 3.5 - 2.4 - 0.96 = 0.14 pixels.
            cx.painter.Glyph(q);
        }
    }
}

// All text goes through here so that one failed layout marks the whole gathering. The block
// returned then has no glyphs, which callers treat as nothing to draw.
TextBlock Lay(Context& cx, std::string_view text, const TextStyle& style) {
    TextBlock block = LayOutText(cx.atlas, text, style);
    if (!block.complete) {
        cx.result.atlasFull = true;
    }
    return block;
}

// The shape a style layer draws over a widget's rectangle.
ShapeQuad LayerQuad(const StyleLayer& l, glm::vec2 lo, glm::vec2 hi, glm::vec4 colour, float k,
                    float radial) {
    // Style lengths are in canvas pixels and `k` brings them to window pixels; `lo` and `hi` are
    // in window pixels already.
    ShapeQuad q;
    q.centre = (lo + hi) * 0.5f;
    q.half = (hi - lo) * 0.5f;
    switch (l.shape) {
    case LayerShape::Rect:
    case LayerShape::Glyph:
        break;
    case LayerShape::RoundedRect:
        q.corner = l.corner * k;
        break;
    case LayerShape::Circle:
    case LayerShape::Ring: {
        // Circles and rings take the shorter side, so they stay round and centred in a rectangle
        // that is not square.
        const float radius = std::min(q.half.x, q.half.y);
        q.half = glm::vec2(radius);
        q.corner = radius;
        if (l.shape == LayerShape::Ring) {
            // Ring thickness is a fraction of the diameter: 0.1 with a radius of 20 gives a rim of
            // 4 pixels. An outline set on the layer replaces it below.
            q.rim = l.thickness * 2 * radius;
        }
        break;
    }
    }
    if (l.outline > 0) {
        q.rim = l.outline * k;
    }
    q.softness = l.softness * k;
    q.radial = radial;
    Shade(colour, l.shading, q.top, q.bottom);
    return q;
}

void DrawLayers(Context& cx, const SpriteStyle& style, const WidgetPlacement& at, glm::vec4 colour,
                float radial) {
    // The smaller of the two scales is used, so corners and outlines are not stretched when a
    // widget is scaled unevenly.
    const float k = cx.fit.scale * std::min(at.scale.x, at.scale.y);
    const ScreenRect& r = at.rect;
    // A soft layer waits for the next one: if that is a body drawn over it, the two may fold.
    std::optional<ShapeQuad> soft;
    auto drawSoft = [&] {
        if (soft) {
            cx.painter.Shape(*soft);
            soft.reset();
        }
    };
    for (const StyleLayer& l : style.layers) {
        const glm::vec4 c = Tinted(l, colour);
        if (c.a <= 0) {
            continue;
        }
        // The box is given in fractions of the widget's rectangle, with offset and growth added in
        // canvas pixels. A full box grown by 2 at a `k` of 1.5 reaches 3 pixels beyond each side.
        const glm::vec2 lo =
            r.min + glm::vec2(l.box.x, l.box.y) * r.size + l.offset * k - l.grow * k;
        const glm::vec2 hi =
            r.min + glm::vec2(l.box.z, l.box.w) * r.size + l.offset * k + l.grow * k;
        if (l.shape == LayerShape::Glyph) {
            // The waiting layer lies beneath this glyph, so it has to be painted before it.
            drawSoft();
            const glm::vec2 centre = (lo + hi) * 0.5f;
            const float pixels = l.glyphSize * std::min(hi.x - lo.x, hi.y - lo.y);
            const TextBlock block =
                Lay(cx, l.glyph, {FontWeight::Bold, pixels, 0, TextAlign::Centre});
            // Centring on the ink bounds rather than on the line's metrics puts the visible symbol
            // in the middle, whatever its ascent or side spacing.
            if (!block.glyphs.empty()) {
                DrawText(cx, block, centre - (block.inkMin + block.inkMax) * 0.5f, c, pixels,
                         false);
            }
            continue;
        }
        const ShapeQuad q = LayerQuad(l, lo, hi, c, k, radial);
        // Folding paints both layers at once, so neither may be painted again. When it is refused,
        // the waiting layer goes first to keep the order.
        if (soft && PaintFolded(cx.painter, *soft, q)) {
            soft.reset();
            continue;
        }
        drawSoft();
        if (q.softness > 0) {
            soft = q;
        } else {
            cx.painter.Shape(q);
        }
    }
    // A soft layer at the end of the style has no successor to release it.
    drawSoft();
}

void DrawSprite(Context& cx, const Sprite& sprite, const WidgetPlacement& at) {
    const glm::vec4 colour = sprite.effectiveColour();
    const float amount = sprite.fillAmount();
    if (colour.a <= 0 || amount <= 0) {
        return;
    }
    ClipBox clip;
    // Negative means not filled radially; the value passes unchanged into each shape quad.
    float radial = -1;
    if (amount < 1) {
        switch (sprite.fillMethod) {
        case FillMethod::Horizontal:
            clip.max.x = at.rect.min.x + amount * at.rect.size.x;
            break;
        case FillMethod::Vertical:
            // Window y runs downwards, so filling from the bottom raises the clip's upper edge: a
            // quarter of a rectangle from 100 to 140 leaves 130 to 140.
            clip.min.y = at.rect.max().y - amount * at.rect.size.y;
            break;
        case FillMethod::Radial:
            radial = amount;
            break;
        }
    }
    cx.painter.SetClip(clip);
    DrawLayers(cx, FindSpriteStyle(sprite.spriteName), at, colour, radial);
    // The clip would otherwise cut the widgets drawn next.
    cx.painter.ClearClip();
    ++cx.result.widgets;
}

void DrawLabel(Context& cx, const Label& label, const WidgetPlacement& at) {
    const glm::vec4 colour = label.effectiveColour();
    if (colour.a <= 0 || !cx.atlas.hasFont()) {
        return;
    }
    const std::string text = label.visibleText();
    // Text size follows the vertical scale alone, and the wrap width below is the rectangle's
    // width in the same window pixels.
    const float pixels = static_cast<float>(label.fontSize) * cx.fit.scale * at.scale.y;
    if (text.empty() || pixels < 1) {
        return;
    }
    const ScreenRect& r = at.rect;
    const TextBlock block = Lay(cx, text, {FontWeight::Bold, pixels, r.size.x, label.alignment});
    if (block.glyphs.empty()) {
        return;
    }
    // Alignment is applied twice: lines within the block during layout, and here the block within
    // the rectangle. Vertically the block is always centred, even when it is taller than the
    // rectangle.
    glm::vec2 origin{label.alignment == TextAlign::Left    ? r.min.x
                     : label.alignment == TextAlign::Right ? r.max().x - block.size.x
                                                           : r.centre().x - block.size.x * 0.5f,
                     r.centre().y - block.size.y * 0.5f};
    if (at.turn.identity()) {
        origin = glm::round(origin); // whole pixels keep small text crisp
    }
    // Only light text gets the dark shadow.
    DrawText(cx, block, origin, colour, pixels, Luminance(colour) > 0.45f);
    ++cx.result.widgets;
    ++cx.result.labels;
}

// The layer that gives a style its outline: the first one in the sprite's own colour.
const StyleLayer* BodyLayer(const SpriteStyle& style) {
    for (const StyleLayer& l : style.layers) {
        if (l.tint == LayerTint::Sprite && l.shape != LayerShape::Glyph) {
            return &l;
        }
    }
    return style.layers.empty() ? nullptr : &style.layers.front();
}

void DrawFocus(Context& cx, const Button& button) {
    const GameObject& o = button.gameObject();
    const auto* layout = o.GetComponent<RectLayout>();
    if (!layout || !o.activeInHierarchy()) {
        return;
    }
    const WidgetPlacement at = PlaceWidget(*layout, cx.fit);
    const float k = cx.fit.scale * std::min(at.scale.x, at.scale.y);
    bool round = false;
    // Used when the button has no sprite, or its style has no layers.
    float corner = 14;
    if (const auto* sprite = o.GetComponent<Sprite>()) {
        if (const StyleLayer* body = BodyLayer(FindSpriteStyle(sprite->spriteName))) {
            round = body->shape == LayerShape::Circle || body->shape == LayerShape::Ring;
            corner = body->shape == LayerShape::Rect ? 0 : body->corner;
        }
    }
    ShapeQuad q;
    q.centre = at.rect.centre();
    q.half = at.rect.size * 0.5f + kFocusGap * k;
    if (round) {
        q.half = glm::vec2(std::min(q.half.x, q.half.y));
        q.corner = q.half.x;
    } else {
        // Adding the gap to the radius keeps the outline parallel to the button's corner: 14 + 5
        // at a `k` of 1.5 gives 28.5 pixels.
        q.corner = (corner + kFocusGap) * k;
    }
    cx.painter.SetTurn(at.turn);
    // The glow is a wider, softer copy drawn first, so the crisp outline lies over it.
    ShapeQuad glow = q;
    glow.rim = kFocusWidth * 2 * k;
    glow.softness = 6 * k;
    glow.top = glow.bottom = {kFocusColour.r, kFocusColour.g, kFocusColour.b, 0.45f};
    cx.painter.Shape(glow);
    q.rim = kFocusWidth * k;
    q.top = q.bottom = kFocusColour;
    cx.painter.Shape(q);
    cx.painter.SetTurn({});
}

void DrawBars(Context& cx, glm::vec4 colour) {
    if (colour.a <= 0) {
        return;
    }
    const ScreenRect c = cx.fit.canvasInWindow();
    const glm::vec2 w = cx.fit.windowSize;
    // Each entry is a corner and a size. A canvas from x 160 to 1440 in a window 1600 wide gives
    // side bars of 160 each, and with equal heights the other two come out empty.
    const ScreenRect bars[4] = {{{0, 0}, {c.min.x, w.y}},
                                {{c.max().x, 0}, {w.x - c.max().x, w.y}},
                                {{0, 0}, {w.x, c.min.y}},
                                {{0, c.max().y}, {w.x, w.y - c.max().y}}};
    for (const ScreenRect& b : bars) {
        // Drops absent bars and slivers under half a pixel.
        if (b.size.x < 0.5f || b.size.y < 0.5f) {
            continue;
        }
        ShapeQuad q;
        q.centre = b.centre();
        q.half = b.size * 0.5f;
        q.top = q.bottom = colour;
        cx.painter.Shape(q);
    }
}

// A bubble of text: the style's panel round the laid-out text, centred on `centreX`, with its
// top edge at `edge` when it grows down and its bottom edge there otherwise (window pixels).
void DrawBubble(Context& cx, const char* styleName, const std::string& text, float fontSize,
                float maxWidth, glm::vec2 padding, float centreX, float edge, bool growsDown,
                float alpha, FontWeight weight) {
    if (alpha <= 0 || text.empty()) {
        return;
    }
    const float s = cx.fit.scale;
    const float pixels = fontSize * s;
    const TextBlock block = Lay(cx, text, {weight, pixels, maxWidth * s, TextAlign::Centre});
    if (block.glyphs.empty()) {
        return;
    }
    // The panel is sized from its text, so layout has to come first. Very short text is widened
    // until the bubble is at least as wide as it is high.
    glm::vec2 size = block.size + 2.0f * padding * s;
    size.x = std::max(size.x, size.y);
    WidgetPlacement at;
    // With an edge at 600 and a height of 50, a bubble growing upwards has its top at 550.
    const float top = growsDown ? edge : edge - size.y;
    at.rect = {glm::round(glm::vec2{centreX - size.x * 0.5f, top}), size};
    DrawLayers(cx, FindSpriteStyle(styleName), at, {1, 1, 1, alpha}, -1);
    const glm::vec2 origin = glm::round(at.rect.centre() - block.size * 0.5f);
    DrawText(cx, block, origin, {1, 1, 1, alpha}, pixels, true);
}

} // namespace

// The lower of the two ramps wins: at 3.3 s of 3.5 with a 0.4 s fade-out, the result is 0.5. A
// duration of zero or less never fades out, a fade-in of zero starts fully opaque, and times past
// the end clamp to 0, which draws no bubble.
float BubbleAlpha(double shownFor, double duration, double fadeIn, double fadeOut) {
    double a = fadeIn > 0 ? shownFor / fadeIn : 1.0;
    if (duration > 0 && fadeOut > 0) {
        a = std::min(a, (duration - shownFor) / fadeOut);
    }
    return static_cast<float>(std::clamp(a, 0.0, 1.0));
}

UiGatherResult GatherUi(const Scene& scene, const OverlayExtras& extras, const CanvasFit& fit,
                        GlyphAtlas& atlas, UiDrawList& out) {
    Context cx{fit, atlas, out, UiPainter(out), {}};
    for (const RectLayout* layout : DrawOrder(scene)) {
        const GameObject& o = layout->gameObject();
        const WidgetPlacement at = PlaceWidget(*layout, fit);
        cx.painter.SetTurn(at.turn);
        // Components are drawn in their order on the object, so a label listed after a sprite lies
        // over it.
        for (const auto& c : o.components()) {
            if (!c->enabled()) {
                continue;
            }
            if (const auto* sprite = dynamic_cast<const Sprite*>(c.get())) {
                DrawSprite(cx, *sprite, at);
            } else if (const auto* label = dynamic_cast<const Label*>(c.get())) {
                DrawLabel(cx, *label, at);
            }
        }
    }
    // The last widget's turn would otherwise carry over to the bars and bubbles.
    cx.painter.SetTurn({});
    if (extras.focused) {
        DrawFocus(cx, *extras.focused);
    }
    // Coming after the widgets, the bars cover whatever reaches outside the canvas.
    DrawBars(cx, extras.letterbox);
    const float centreX = fit.ToWindow({kCanvasSize.x * 0.5f, 0}).x;
    if (extras.caption) {
        const auto& c = *extras.caption;
        DrawBubble(cx, "caption", c.text, kCaptionFontSize, kCaptionMaxWidth, kCaptionPadding,
                   centreX, fit.ToWindow({0, kCaptionTop}).y, true,
                   BubbleAlpha(c.shownFor, c.duration, kCaptionFadeIn, kCaptionFadeOut),
                   FontWeight::Regular);
    }
    if (extras.toast) {
        const auto& t = *extras.toast;
        DrawBubble(cx, "toast", t.text, kToastFontSize, kToastMaxWidth, kToastPadding, centreX,
                   fit.ToWindow({0, kCanvasSize.y - kToastBottomMargin}).y, false,
                   BubbleAlpha(t.shownFor, t.duration, kToastFadeIn, kToastFadeOut),
                   FontWeight::Bold);
    }
    return cx.result;
}

} // namespace engine
