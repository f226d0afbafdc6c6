/*
 * Builds glyph pictures on demand as distance fields in one single-channel atlas, and answers font
 * metric questions. Get looks a glyph up by weight, size bucket and code point; on a miss it picks
 * a font, renders the field with stb_truetype, finds room through Reserve and records the touched
 * rows. TakeChangedRows hands those rows to whoever uploads the texture. When room runs out, Get
 * sets full_ and returns null, and Clear starts over, which invalidates the glyph pointers handed
 * out earlier.
 */
#include "platform/render/uidraw/GlyphAtlas.h"

#include "platform/log/Log.h"
#include "platform/render/uidraw/Utf8.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stb_truetype.h>

namespace engine {

namespace {

constexpr int kGap = 1;              // empty texels between glyphs, so filtering never bleeds
constexpr unsigned char kEdge = 128; // the distance field's value on the outline

std::uint64_t Key(FontWeight weight, int bucket, char32_t cp) {
    // Weight, bucket and code point occupy separate bits as long as the bucket is below 256.
    return (static_cast<std::uint64_t>(weight == FontWeight::Bold) << 40) |
           (static_cast<std::uint64_t>(bucket) << 32) | cp;
}

} // namespace

struct GlyphAtlas::Face {
    // The font info points into these bytes, so they must stay unchanged for as long as the face
    // is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;

    float ScaleFor(float pixelsPerEm) const {
        return stbtt_ScaleForMappingEmToPixels(&info, pixelsPerEm);
    }
};

GlyphAtlas::GlyphAtlas(const FontFiles& files)
    : pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {
    const std::filesystem::path* paths[2] = {&files.regular, &files.bold};
    for (int i = 0; i < 2; ++i) {
        std::ifstream in(*paths[i], std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        auto face = std::make_unique<Face>();
        face->data = std::move(bytes);
        if (face->data.empty() ||
            !stbtt_InitFont(&face->info, face->data.data(),
                            stbtt_GetFontOffsetForIndex(face->data.data(), 0))) {
            Log::Warning("UI text: cannot read the font " + paths[i]->string() +
                         (i == 0 ? "" : " (bold)") +
                         "; labels need DejaVu Sans (fonts-dejavu-core)");
            // The slot stays null, and FaceFor falls back to the other weight.
            continue;
        }
        stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
        faces_[static_cast<std::size_t>(i)] = std::move(face);
    }
    if (!hasFont()) {
        Log::Warning("UI text: no font could be read, so labels are not drawn");
    }
}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::hasFont() const {
    return faces_[0] || faces_[1];
}

const GlyphAtlas::Face* GlyphAtlas::FaceFor(FontWeight weight) const {
    const std::size_t want = weight == FontWeight::Bold ? 1 : 0;
    return faces_[want] ? faces_[want].get() : faces_[1 - want].get();
}

bool GlyphAtlas::HasGlyph(FontWeight weight, char32_t codePoint) const {
    const Face* f = FaceFor(weight);
    return f && stbtt_FindGlyphIndex(&f->info, static_cast<int>(codePoint)) != 0;
}

int GlyphAtlas::BucketFor(float pixels) {
    for (std::size_t i = 0; i < kBuckets.size(); ++i) {
        // A little below a bucket still takes it: shrinking a field loses nothing.
        if (pixels <= kBuckets[i] * 1.05f) {
            return static_cast<int>(i);
        }
    }
    // Sizes beyond the last bucket use it too and are magnified.
    return static_cast<int>(kBuckets.size()) - 1;
}

float GlyphAtlas::Spread(int bucket) {
    // The result is a whole number because Get also passes it on as integer padding. A 32 pixel
    // bucket gives 5.76, rounded to 6; a 10 pixel one gives 2, raised to 3.
    return std::max(3.0f, std::round(BucketPixels(bucket) * 0.18f));
}

GlyphAtlas::LineMetrics GlyphAtlas::Line(FontWeight weight, float pixels) const {
    const Face* f = FaceFor(weight);
    if (!f) {
        // Plausible proportions, so that text can still be laid out without a font.
        return {0.8f * pixels, 0.2f * pixels, 1.2f * pixels};
    }
    const float s = f->ScaleFor(pixels);
    // Fonts store the descent as a negative number below the baseline, hence the sign changes:
    // 800, -200 and a gap of 90 make a line of 1090 units before scaling.
    return {f->ascent * s, -f->descent * s, (f->ascent - f->descent + f->lineGap) * s};
}

const Glyph* GlyphAtlas::Get(FontWeight weight, int bucket, char32_t codePoint) {
    bucket = std::clamp(bucket, 0, static_cast<int>(kBuckets.size()) - 1);
    const std::uint64_t key = Key(weight, bucket, codePoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        return &it->second;
    }
    if (!hasFont()) {
        return nullptr;
    }
    // The face asked for, then the other one, then a stand-in character.
    const Face* face = nullptr;
    FontWeight from = weight;
    int index = 0;
    const FontWeight order[2] = {weight, weight == FontWeight::Bold ? FontWeight::Regular
                                                                    : FontWeight::Bold};
    for (char32_t cp : {codePoint, kReplacementCharacter, char32_t('?')}) {
        for (FontWeight w : order) {
            const Face* f = faces_[w == FontWeight::Bold ? 1 : 0].get();
            if (f && (index = stbtt_FindGlyphIndex(&f->info, static_cast<int>(cp))) != 0) {
                face = f;
                from = w;
                break;
            }
        }
        if (face) {
            break;
        }
    }
    if (!face) {
        // Glyph 0 is the font's own missing-glyph shape. The weight is worked out again because
        // FaceFor may have returned the other face.
        face = FaceFor(weight);
        from = face == faces_[1].get() ? FontWeight::Bold : FontWeight::Regular;
        index = 0;
    }

    const float spread = Spread(bucket);
    const float scale = face->ScaleFor(BucketPixels(bucket));
    Glyph g;
    g.bucket = bucket;
    g.face = from;
    g.glyphIndex = index;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
    g.advance = advance * scale;

    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf =
        stbtt_GetGlyphSDF(&face->info, scale, index, static_cast<int>(spread), kEdge,
                          static_cast<float>(kEdge) / spread, &w, &h, &xoff, &yoff);
    // A blank such as a space has no picture, but is still stored for its advance.
    if (sdf && w > 0 && h > 0) {
        glm::ivec2 at;
        if (!Reserve({w, h}, at)) {
            stbtt_FreeSDF(sdf, nullptr);
            // The glyph is not stored, so a later Get can succeed once Clear has made room.
            full_ = true;
            return nullptr;
        }
        for (int y = 0; y < h; ++y) {
            std::copy_n(sdf + static_cast<std::size_t>(y) * w, w,
                        pixels_.begin() + (static_cast<std::size_t>(at.y + y) * kSize + at.x));
        }
        MarkRows(at.y, h);
        g.atlasMin = at;
        g.atlasSize = {w, h};
        g.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
    }
    if (sdf) {
        stbtt_FreeSDF(sdf, nullptr);
    }
    return &glyphs_.emplace(key, g).first->second;
}

float GlyphAtlas::Kerning(const Glyph& left, const Glyph& right, float pixels) const {
    // Glyph indices mean something only within one font, so pairs from different faces get no
    // kerning.
    if (left.face != right.face) {
        return 0;
    }
    const Face* f = faces_[left.face == FontWeight::Bold ? 1 : 0].get();
    if (!f) {
        return 0;
    }
    return stbtt_GetGlyphKernAdvance(&f->info, left.glyphIndex, right.glyphIndex) *
           f->ScaleFor(pixels);
}

bool GlyphAtlas::Reserve(glm::ivec2 size, glm::ivec2& at) {
    // The gap is added on the right and below only, which is enough to part a glyph from the next
    // one and from the shelf beneath.
    const glm::ivec2 need = size + kGap;
    if (need.x > kSize || need.y > kSize) {
        return false;
    }
    // The first shelf that is tall enough without wasting more than a third of its height.
    for (Shelf& s : shelves_) {
        // A shelf 30 high takes needs of 20 to 30; 19 fails, as 57 is less than 60.
        if (need.y <= s.height && need.y * 3 >= s.height * 2 && s.x + need.x <= kSize) {
            at = {s.x, s.y};
            s.x += need.x;
            return true;
        }
    }
    if (nextShelfY_ + need.y > kSize) {
        return false;
    }
    // A shelf's height is set by its first glyph and does not change afterwards.
    shelves_.push_back({nextShelfY_, need.y, need.x});
    at = {0, nextShelfY_};
    nextShelfY_ += need.y;
    return true;
}

void GlyphAtlas::MarkRows(int y, int height) {
    // An empty range is replaced, not merged, since its leftover 0 would stretch the result up to
    // row 0.
    if (dirtyEnd_ <= dirtyFirst_) {
        dirtyFirst_ = y;
        dirtyEnd_ = y + height;
        return;
    }
    // One span covers all changes: rows 10 to 20 and 50 to 60 become 10 to 60.
    dirtyFirst_ = std::min(dirtyFirst_, y);
    dirtyEnd_ = std::max(dirtyEnd_, y + height);
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() {
    Rows r{dirtyFirst_, std::max(0, dirtyEnd_ - dirtyFirst_)};
    dirtyFirst_ = dirtyEnd_ = 0;
    return r;
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    shelves_.clear();
    nextShelfY_ = 0;
    full_ = false;
    // New glyphs will be packed differently, so old texels must not remain in their gaps. Marking
    // every row carries the wipe to the texture.
    std::fill(pixels_.begin(), pixels_.end(), 0);
    MarkRows(0, kSize);
}

} // namespace engine
