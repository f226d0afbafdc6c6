/*
 * Turns a UTF-8 string into glyphs placed on wrapped, aligned lines, measured in drawn pixels from
 * the block's top-left. Every character's glyph is fetched first, then the runs are cut into
 * lines, and only then are the lines shifted and stacked, because centring and right alignment
 * need the widest line. The runs carry the pen positions from one step to the next. If the atlas
 * has no glyph to give, the result comes back empty and marked incomplete.
 */
#include "platform/render/uidraw/TextLayout.h"

#include "platform/render/uidraw/Utf8.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

struct Run {
    const Glyph* glyph = nullptr; // null for a line feed
    char32_t cp = 0;
    float x = 0; // pen position on its line
};

bool Blank(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0xA0;
}

} // namespace

TextBlock LayOutText(GlyphAtlas& atlas, std::string_view utf8, const TextStyle& style) {
    TextBlock block;
    if (!atlas.hasFont() || style.pixels <= 0 || utf8.empty()) {
        return block;
    }
    const int bucket = GlyphAtlas::BucketFor(style.pixels);
    // Glyph measurements are in bucket pixels: 24 drawn pixels from a bucket of 32 multiplies each
    // of them by 0.75.
    const float s = style.pixels / GlyphAtlas::BucketPixels(bucket);
    block.scale = s;
    const GlyphAtlas::LineMetrics metrics = atlas.Line(style.weight, style.pixels);

    const std::u32string cps = DecodeUtf8(utf8);
    std::vector<Run> runs;
    runs.reserve(cps.size());
    for (char32_t cp : cps) {
        if (cp == '\r') {
            continue;
        }
        Run r;
        r.cp = cp;
        if (cp != '\n') {
            // A tab borrows the space's glyph but keeps its own code, so it still counts as a
            // blank to wrap at.
            r.glyph = atlas.Get(style.weight, bucket, cp == '\t' ? char32_t(' ') : cp);
            if (!r.glyph) {
                block.complete = false;
                return block;
            }
        }
        runs.push_back(r);
    }

    // Lines as [begin, end) ranges of runs, with each run's pen position on its line.
    struct Line {
        std::size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    const float limit = style.maxWidth > 0 ? style.maxWidth : std::numeric_limits<float>::max();
    std::size_t begin = 0;
    // The bound is inclusive so that a final line feed still yields an empty last line: a letter
    // and a feed make two lines.
    while (begin <= runs.size()) {
        float x = 0;
        std::size_t i = begin;
        std::size_t lastBlank = runs.size() + 1; // none yet
        const Glyph* previous = nullptr;
        bool brokeAtFeed = false;
        for (; i < runs.size(); ++i) {
            Run& r = runs[i];
            if (!r.glyph) {
                brokeAtFeed = true;
                break;
            }
            if (previous) {
                x += atlas.Kerning(*previous, *r.glyph, style.pixels);
            }
            const float advance = r.glyph->advance * s;
            // With advances of 10, no kerning and a limit of 35, "ab cd" stops at c (30 + 10 >
            // 35). The line then ends at the blank, index 2, and the next one starts at 3.
            if (!Blank(r.cp) && x + advance > limit && lastBlank < runs.size()) {
                break; // wrap at the last blank
            }
            if (Blank(r.cp)) {
                lastBlank = i;
            }
            // Runs after the chosen blank are measured here too, but the next line sets their
            // positions again from zero.
            r.x = x;
            x += advance;
            previous = r.glyph;
        }
        std::size_t end = i;
        std::size_t next = i + (brokeAtFeed ? 1 : 0);
        if (!brokeAtFeed && i < runs.size()) {
            end = lastBlank;
            next = lastBlank + 1;
        }
        // Trailing blanks take no room.
        std::size_t visibleEnd = end;
        while (visibleEnd > begin && Blank(runs[visibleEnd - 1].cp)) {
            --visibleEnd;
        }
        float width = 0;
        if (visibleEnd > begin) {
            // Feeds end a line and are never inside its range, so the glyph here is not null.
            const Run& last = runs[visibleEnd - 1];
            width = last.x + last.glyph->advance * s;
        }
        lines.push_back({begin, visibleEnd, width});
        if (i >= runs.size() && !brokeAtFeed) {
            break;
        }
        begin = next;
    }

    float widest = 0;
    for (const Line& l : lines) {
        widest = std::max(widest, l.width);
    }
    block.lines = static_cast<int>(lines.size());
    block.size = {widest, metrics.lineHeight * static_cast<float>(lines.size())};
    glm::vec2 inkMin(std::numeric_limits<float>::max()),
        inkMax(std::numeric_limits<float>::lowest());
    const float spread = GlyphAtlas::Spread(bucket) * s;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        const float shift = style.align == TextAlign::Left    ? 0
                            : style.align == TextAlign::Right ? widest - l.width
                                                              : (widest - l.width) * 0.5f;
        // The line height left over by ascent and descent is split above and below: 30 with ascent
        // 20 and descent 6 puts the baselines at 22, 52 and so on.
        const float baseline = metrics.ascent + metrics.lineHeight * static_cast<float>(li) +
                               (metrics.lineHeight - metrics.ascent - metrics.descent) * 0.5f;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const Run& r = runs[i];
            if (r.glyph->blank()) {
                continue;
            }
            const glm::vec2 pen{shift + r.x, baseline};
            block.glyphs.push_back({r.glyph, pen});
            // Bitmaps carry a margin for the distance field, so both corners move inwards by the
            // scaled spread to reach the outline itself.
            const glm::vec2 lo = pen + r.glyph->offset * s + spread;
            const glm::vec2 hi =
                pen + (r.glyph->offset + glm::vec2(r.glyph->atlasSize)) * s - spread;
            inkMin = glm::min(inkMin, lo);
            inkMax = glm::max(inkMax, hi);
        }
    }
    if (!block.glyphs.empty()) {
        block.inkMin = inkMin;
        block.inkMax = inkMax;
    }
    return block;
}

} // namespace engine
