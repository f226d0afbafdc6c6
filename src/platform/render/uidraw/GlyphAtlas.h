#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

enum class FontWeight { Regular, Bold };

// The UI's font files (DejaVu Sans as Debian installs it).
struct FontFiles {
    std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// One glyph in the atlas, measured in the pixels of its size bucket.
struct Glyph {
    glm::ivec2 atlasMin{0}; // texels; a blank glyph (space) has no bitmap
    glm::ivec2 atlasSize{0};
    glm::vec2 offset{0}; // from the pen on the baseline to the bitmap's top-left corner (y down)
    float advance = 0;
    int glyphIndex = 0;                    // in the face it came from, for kerning
    FontWeight face = FontWeight::Regular; // a fallback may come from the other face
    int bucket = 0;

    bool blank() const { return atlasSize.x <= 0 || atlasSize.y <= 0; }
};

// Signed-distance bitmaps of the UI's glyphs, made with stb_truetype on first use and packed
// into one single-channel atlas shared by every size and both weights, so all of a frame's
// text can go out in one draw call. Sizes come in buckets: a glyph is made once at the bucket
// size nearest above the size asked for and scaled to it, which a distance field takes well.
// A code point neither face has draws as U+FFFD (or "?").
class GlyphAtlas {
public:
    static constexpr int kSize = 1024;
    static constexpr std::array<float, 5> kBuckets{16, 24, 32, 48, 64};

    explicit GlyphAtlas(const FontFiles& files = {});
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // False when neither font file could be read; text is then not drawn (the log says why,
    // once). With one face missing, the other stands in for it.
    bool hasFont() const;

    // Whether the face of this weight (or the one standing in for it) has the code point.
    bool HasGlyph(FontWeight weight, char32_t codePoint) const;

    // The bucket (index into kBuckets) text of this pixel size is made from.
    static int BucketFor(float pixels);
    // How far, in the bucket's pixels, a glyph's distance field reaches out from its outline
    // (room for soft shadows); the bitmap's values run from 0 there to 255 as far inside.
    static float Spread(int bucket);

    struct LineMetrics {
        float ascent = 0;  // above the baseline
        float descent = 0; // below it, positive
        float lineHeight = 0;
    };
    // Of a face at a size of `pixels` per em.
    LineMetrics Line(FontWeight weight, float pixels) const;
    // Bucket pixels per em of the bucket (the size glyphs of that bucket were made at).
    static float BucketPixels(int bucket) { return kBuckets[static_cast<std::size_t>(bucket)]; }

    // The glyph of a code point in a bucket, made now if it is new. Null when the atlas has no
    // room for it (full() is then true until Clear()) or when there is no font.
    const Glyph* Get(FontWeight weight, int bucket, char32_t codePoint);
    // The extra advance between two glyphs of one face, at `pixels` per em.
    float Kerning(const Glyph& left, const Glyph& right, float pixels) const;

    // The atlas picture, kSize × kSize bytes, rows from the top.
    const std::uint8_t* pixels() const { return pixels_.data(); }
    // The band of rows changed since the last call (count 0 when none).
    struct Rows {
        int first = 0;
        int count = 0;
    };
    Rows TakeChangedRows();
    bool full() const { return full_; }
    // Forgets every glyph (the next frame makes the ones it needs again).
    void Clear();
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Face;
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };

    const Face* FaceFor(FontWeight weight) const;
    bool Reserve(glm::ivec2 size, glm::ivec2& at);
    void MarkRows(int y, int height);

    std::array<std::unique_ptr<Face>, 2> faces_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 0;
    int dirtyFirst_ = 0, dirtyEnd_ = 0;
    bool full_ = false;
};

} // namespace engine
