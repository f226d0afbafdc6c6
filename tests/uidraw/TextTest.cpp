// Text: UTF-8 decoding, the glyph atlas, setting text in lines, and labels placed in their
// rectangles.
#include "UiDrawScene.h"
#include "platform/log/Log.h"
#include "platform/render/uidraw/TextLayout.h"
#include "platform/render/uidraw/UiGather.h"
#include "platform/render/uidraw/Utf8.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace test;

// A broken sequence is not replaced as a whole: each byte that cannot belong to a valid character
// yields its own replacement character. The two bytes E2 82 at the end of a text give two, and the
// three bytes of a surrogate give three. A good byte after a broken one is kept, so E2 followed by
// 'A' gives one replacement and then the 'A'.
TEST(Utf8, DecodesAndReplacesWhatIsBroken) {
    struct Case {
        const char* what;
        std::string text;
        std::u32string expected;
    };
    const char32_t bad = kReplacementCharacter;
    // Some literals are split after a hex escape because the escape takes in every hex digit that
    // follows: written in one piece, "\x80b" would be a single escape and the letter b would be
    // lost.
    const Case cases[] = {
        {"ascii", "Bus 7", U"Bus 7"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x8C",
         U"\u00E9\u20AC\U0001F68C"},
        {"stray continuation",
         "a\x80"
         "b",
         {U'a', bad, U'b'}},
        {"cut off at the end", "a\xE2\x82", {U'a', bad, bad}},
        {"overlong slash", "\xC0\xAF", {bad, bad}},
        {"surrogate", "\xED\xA0\x80", {bad, bad, bad}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {bad, bad, bad, bad}},
        {"lead byte then ascii",
         "\xE2"
         "A",
         {bad, U'A'}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.what;
    }
}

TEST(GlyphAtlas, MakesEachGlyphOnceAndStartsAfreshWhenFull) {
    struct Bucket {
        float pixels;
        int bucket;
    };
    // Sizes between buckets mostly go up to the next one, but 16.5 still counts as bucket 0, so
    // there is a little tolerance. Sizes beyond the last bucket stay in it: 200 gives 4, just as
    // 64 does.
    for (const Bucket b : {Bucket{8, 0}, Bucket{16, 0}, Bucket{16.5f, 0}, Bucket{20, 1},
                           Bucket{32, 2}, Bucket{40, 3}, Bucket{64, 4}, Bucket{200, 4}}) {
        EXPECT_EQ(GlyphAtlas::BucketFor(b.pixels), b.bucket) << b.pixels;
    }

    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.hasFont());
    // Reading the changed rows also resets them. Taking them here drops whatever a new atlas
    // reports, so the count checked after the first Get comes from the 'A' alone.
    atlas.TakeChangedRows();
    const Glyph* a = atlas.Get(FontWeight::Bold, 2, U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->blank());
    EXPECT_GT(atlas.TakeChangedRows().count, 0) << "a new glyph changes the atlas";
    // The same address must come back, and no rows may be marked afterwards: a repeated request
    // neither makes a second glyph nor causes another upload.
    EXPECT_EQ(atlas.Get(FontWeight::Bold, 2, U'A'), a) << "made once";
    EXPECT_EQ(atlas.TakeChangedRows().count, 0);
    EXPECT_NE(atlas.Get(FontWeight::Bold, 3, U'A'), a) << "each bucket has its own";
    EXPECT_NE(atlas.Get(FontWeight::Regular, 2, U'A'), a) << "and each weight";
    EXPECT_TRUE(atlas.Get(FontWeight::Bold, 2, U' ')->blank());

    // A character neither face has still draws something (the stand-in), with room.
    ASSERT_FALSE(atlas.HasGlyph(FontWeight::Bold, U'\u4E2D'));
    const Glyph* missing = atlas.Get(FontWeight::Bold, 2, U'\u4E2D');
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->blank());
    EXPECT_GT(missing->advance, 0);

    // Large glyphs of many scripts fill it; then it refuses until cleared.
    const Glyph* refused = nullptr;
    for (char32_t cp = 0x100; cp < 0x2000 && !atlas.full(); ++cp) {
        if (atlas.HasGlyph(FontWeight::Bold, cp) && !atlas.Get(FontWeight::Bold, 4, cp)) {
            refused = atlas.Get(FontWeight::Bold, 4, cp);
        }
    }
    ASSERT_TRUE(atlas.full());
    EXPECT_EQ(refused, nullptr);
    // Clearing has to mark every row as changed, not just the rows in use, or a copy made earlier
    // would keep the old glyphs. The last check shows that glyphs can be made again afterwards.
    atlas.Clear();
    EXPECT_FALSE(atlas.full());
    EXPECT_EQ(atlas.glyphCount(), 0u);
    EXPECT_EQ(atlas.TakeChangedRows().count, GlyphAtlas::kSize) << "all of it goes up again";
    EXPECT_NE(atlas.Get(FontWeight::Bold, 4, U'\u0416'), nullptr);
}

// Lines break at line feeds and, past the width, at the last space; trailing blanks take no
// room; each line is aligned within the block.
TEST(TextLayout, BreaksAndAlignsLines) {
    GlyphAtlas& atlas = SharedAtlas();
    // The third value is the maximum width, where 0 means no limit: three words then stay on one
    // line in the cases below.
    const TextStyle plain{FontWeight::Bold, 24, 0, TextAlign::Left};
    const float wordWidth = LayOutText(atlas, "Stop", plain).size.x;
    ASSERT_GT(wordWidth, 24);
    EXPECT_FLOAT_EQ(LayOutText(atlas, "Stop   ", plain).size.x, wordWidth);

    struct Case {
        const char* text;
        float maxWidth;
        int lines;
    };
    // Widths are measured with the same atlas, so the cases hold for whatever font is loaded. With
    // two + 1, two words fit and the third wraps; with exactly wordWidth, one word must still fit,
    // giving three lines. A word with no space in it runs past the width rather than being split,
    // and a final line feed opens an empty line that counts in the height.
    const float two = LayOutText(atlas, "Stop Stop", plain).size.x;
    const Case cases[] = {
        {"Stop Stop Stop", 0, 1}, {"Stop Stop Stop", two + 1, 2}, {"Stop Stop Stop", wordWidth, 3},
        {"Stop\nStop", 0, 2},     {"Stopstopstop", wordWidth, 1}, {"Stop\n", 0, 2},
    };
    const float lineHeight = atlas.Line(FontWeight::Bold, 24).lineHeight;
    for (const Case& c : cases) {
        TextStyle style = plain;
        style.maxWidth = c.maxWidth;
        const TextBlock b = LayOutText(atlas, c.text, style);
        EXPECT_EQ(b.lines, c.lines) << c.text << " in " << c.maxWidth;
        EXPECT_FLOAT_EQ(b.size.y, lineHeight * static_cast<float>(c.lines));
    }

    // "Stop Stop" over "Stop": the short line starts at 0, in the middle, or at the end.
    struct Align {
        TextAlign align;
        float shift;
    };
    // The block is as wide as its longest line, so the second line has two - wordWidth to spare.
    // Left uses none of it, centre half and right all. Pen positions are measured from the block's
    // left edge.
    for (const Align a :
         {Align{TextAlign::Left, 0}, Align{TextAlign::Centre, (two - wordWidth) / 2},
          Align{TextAlign::Right, two - wordWidth}}) {
        const TextBlock b =
            LayOutText(atlas, "Stop Stop\nStop", {FontWeight::Bold, 24, 0, a.align});
        ASSERT_EQ(b.lines, 2);
        EXPECT_FLOAT_EQ(b.size.x, two);
        const PlacedGlyph& firstOfSecond = b.glyphs[8]; // "StopStop" then "S"
        EXPECT_NEAR(firstOfSecond.pen.x, a.shift, 1e-3f) << int(a.align);
        EXPECT_GT(firstOfSecond.pen.y, b.glyphs[0].pen.y);
    }

    // Kerning pulls pairs such as "AV" together.
    const float pair = LayOutText(atlas, "AV", plain).size.x;
    // Letters laid out singly have no neighbour to be kerned against, so this sum is the width of
    // the pair without kerning.
    const float apart = LayOutText(atlas, "A", plain).size.x + LayOutText(atlas, "V", plain).size.x;
    EXPECT_LT(pair, apart);
}

// A label's text sits inside its rectangle as its alignment says, vertically centred, scaled
// with the canvas; labels are skipped when no font could be read (with a log line).
TEST(Labels, PlaceTheirTextInTheirRectangle) {
    struct Case {
        TextAlign align;
        glm::vec2 window;
    };
    for (const Case c : {Case{TextAlign::Left, {1280, 720}}, Case{TextAlign::Centre, {1280, 720}},
                         Case{TextAlign::Right, {1280, 720}}, Case{TextAlign::Left, {640, 480}}}) {
        SCOPED_TRACE(::testing::Message() << int(c.align) << " " << c.window.x);
        UiDrawScene s([&](Scene& sc) {
            Label& l = Element(sc, "Speed", {200, 100}, {600, 80}).AddComponent<Label>("72 80");
            l.fontSize = 40;
            l.alignment = c.align;
            l.colour = {0.1f, 0.1f, 0.1f, 1}; // dark: no shadow
        });
        // The 640 by 480 window gives a scale of 0.5 with the canvas 60 px down, so the label's
        // rectangle runs from (100, 110) to (400, 150). This case catches a label that ignores
        // either the scale or the offset.
        const CanvasFit fit = FitCanvasToWindow(c.window);
        OverlayExtras e;
        e.letterbox = {0, 0, 0, 0};
        UiDrawList list;
        // Atlas coordinates in the list mean something only in the atlas passed here, so the
        // pixels read below must come from SharedAtlas() too.
        GatherUi(s.scene(), e, fit, SharedAtlas(), list);
        const auto glyphs = GlyphQuads(list);
        ASSERT_EQ(glyphs.size(), 4u) << "one quad per figure, none for the space";
        // The outlines' bounds: the pixels whose centres fall inside an outline.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const QuadView& g : glyphs) {
            for (float y = std::floor(g.lo.y) + 0.5f; y < g.hi.y; ++y) {
                for (float x = std::floor(g.lo.x) + 0.5f; x < g.hi.x; ++x) {
                    // The threshold is the value GlyphCoverage subtracts, so a sample at or above
                    // it lies inside the letter. Half a pixel is added on each side because the
                    // bounds are meant to be pixel edges, not centres.
                    if (AtlasAt(SharedAtlas(), GlyphUv(g, {x, y})) >= 0.5019608f) {
                        lo = glm::min(lo, glm::vec2(x - 0.5f, y - 0.5f));
                        hi = glm::max(hi, glm::vec2(x + 0.5f, y + 0.5f));
                    }
                }
            }
        }
        const glm::vec2 rectLo = fit.ToWindow({200, 100}), rectHi = fit.ToWindow({800, 180});
        // Tolerances are in canvas pixels and shrink with the window: 5 becomes 2.5 at a scale of
        // 0.5. Some is needed because a figure's ink does not begin exactly where its pen stands.
        const float slack = 5 * fit.scale;
        if (c.align == TextAlign::Left) {
            EXPECT_NEAR(lo.x, rectLo.x, slack);
        } else if (c.align == TextAlign::Right) {
            EXPECT_NEAR(hi.x, rectHi.x, slack);
        } else {
            EXPECT_NEAR((lo.x + hi.x) / 2, (rectLo.x + rectHi.x) / 2, slack);
        }
        EXPECT_NEAR((lo.y + hi.y) / 2, (rectLo.y + rectHi.y) / 2, 8 * fit.scale);
        EXPECT_NEAR(hi.y - lo.y, 40 * 0.73f * fit.scale, 4 * fit.scale)
            << "figures stand 0.73 em tall";
    }

    // The capture has to exist before the atlas, or a line logged while the atlas is being
    // constructed would be missed.
    LogCapture log;
    GlyphAtlas noFont(FontFiles{"/nonexistent/regular.ttf", "/nonexistent/bold.ttf"});
    EXPECT_FALSE(noFont.hasFont());
    bool said = false;
    for (const std::string& line : log.lines()) {
        said = said || line.find("labels are not drawn") != std::string::npos;
    }
    EXPECT_TRUE(said);
    UiDrawScene s([](Scene& sc) {
        GameObject& o = Element(sc, "Panel", {0, 0}, {300, 80});
        Paint(o, "panel", {1, 1, 1, 1});
        o.AddComponent<Label>("Hello");
    });
    UiDrawList list;
    OverlayExtras e;
    // The toast is a second source of text besides the label, so a glyph count of zero covers
    // both.
    e.toast = OverlayExtras::Toast{"A notice", 1, 3.5f};
    const UiGatherResult r = GatherUi(s.scene(), e, FitCanvasToWindow(kCanvasSize), noFont, list);
    EXPECT_EQ(list.glyphQuads, 0);
    EXPECT_EQ(r.labels, 0);
    // ShapeQuads joins neighbouring quads that share centre, shape and kind, so this counts shapes
    // and not the quads they were split into.
    EXPECT_EQ(ShapeQuads(list).size(), 3u) << "the panel still draws";
}

// Letters and their soft shadows go out as quads trimmed to where they can colour a pixel:
// over the rest of each glyph's bitmap its shader would give no coverage at all.
TEST(Labels, GlyphQuadsAreTrimmedToWhatTheyColour) {
    const std::string text = "Bg8%";
    for (const int size : {13, 20, 32, 46, 56}) {
        SCOPED_TRACE(::testing::Message() << size << " px");
        UiDrawScene s([&](Scene& sc) {
            Label& l = Element(sc, "Name", {100, 100}, {600, 100}).AddComponent<Label>(text);
            l.fontSize = size;
            l.colour = {1, 1, 1, 1}; // light: with shadows
        });
        UiDrawList list;
        GatherUi(s.scene(), {}, FitCanvasToWindow(kCanvasSize), SharedAtlas(), list);
        const auto glyphs = GlyphQuads(list);
        ASSERT_EQ(glyphs.size(), 2 * text.size()) << "a shadow and a letter each";
        // The window is as large as the canvas, so the scale is 1 and the font size is also the
        // size in window pixels. With another fit it would have to be multiplied by the scale
        // before choosing the bucket.
        const int bucket = GlyphAtlas::BucketFor(static_cast<float>(size));
        float trimmed = 0, whole = 0;
        for (const QuadView& g : glyphs) {
            // The glyph whose bitmap this quad draws from.
            const glm::vec2 uvMid = GlyphUv(g, (g.lo + g.hi) * 0.5f) * float(GlyphAtlas::kSize);
            const Glyph* from = nullptr;
            for (const char c : text) {
                const Glyph* glyph = SharedAtlas().Get(FontWeight::Bold, bucket, char32_t(c));
                ASSERT_NE(glyph, nullptr);
                const glm::vec2 lo(glyph->atlasMin), hi(glyph->atlasMin + glyph->atlasSize);
                if (glm::all(glm::greaterThan(uvMid, lo)) && glm::all(glm::lessThan(uvMid, hi))) {
                    from = glyph;
                }
            }
            ASSERT_NE(from, nullptr);
            // The bitmap's corners in the window, where the untrimmed quad would reach.
            auto at = [&](glm::ivec2 texel) {
                const glm::vec2 uv = glm::vec2(texel) / float(GlyphAtlas::kSize);
                const glm::vec2 a = g.first.position, b = g.opposite.position;
                return a + (uv - g.first.local) / (g.opposite.local - g.first.local) * (b - a);
            };
            const glm::vec2 lo = at(from->atlasMin), hi = at(from->atlasMin + from->atlasSize);
            whole += (hi.x - lo.x) * (hi.y - lo.y);
            trimmed += (g.hi.x - g.lo.x) * (g.hi.y - g.lo.y);
            float most = 0;
            for (float y = std::floor(lo.y) + 0.5f; y < hi.y; ++y) {
                for (float x = std::floor(lo.x) + 0.5f; x < hi.x; ++x) {
                    // Coverage is worked out from the quad's own shape values, so a shadow is
                    // judged by its own softness, and it can be asked for outside the quad as
                    // well.
                    const float c = GlyphCoverage(g, {x, y});
                    const bool inside = x > g.lo.x && x < g.hi.x && y > g.lo.y && y < g.hi.y;
                    if (inside) {
                        most = std::max(most, c);
                    } else {
                        // Below half a step of an 8-bit channel the coverage rounds to nothing, so
                        // leaving the pixel out cannot be seen.
                        ASSERT_LT(c * 255, 0.5f) << "trimmed away at " << x << "," << y;
                    }
                }
            }
            // Without this, a quad trimmed down to nothing visible could still pass the area check
            // below.
            EXPECT_GT(most, 0.5f) << "the quad draws its glyph";
        }
        // Areas are summed over all eight quads, so a single glyph that fills its bitmap may be
        // trimmed less than a tenth.
        EXPECT_LT(trimmed, 0.9f * whole) << "the quads are trimmed";
    }
}

} // namespace
