#pragma once

#include <string>

namespace engine::ads {

// Adverts are laid out on the UI's virtual screen: 1280 × 720, origin top left, y down.
inline constexpr int kVirtualScreenWidth = 1280;
inline constexpr int kVirtualScreenHeight = 720;

struct AdRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const AdRect&) const = default;
};

// A banner's size in virtual pixels; a full-width banner takes the screen's width.
struct AdSize {
    int width = 0;
    int height = 0;
    bool fullWidth = false;
    bool operator==(const AdSize&) const = default;
};
inline constexpr AdSize kStandardBanner{320, 50};
inline constexpr AdSize kMediumRectangle{300, 250};
inline constexpr AdSize kFullWidthBanner{0, 50, true};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// What an advert shows: one of the game's own promotions.
struct Promotion {
    std::string text;
    bool operator==(const Promotion&) const = default;
};

// What a rewarded video pays when watched to its end.
struct Reward {
    double amount = 0;
    std::string type;
};

// How a video of the video-ads service ended.
enum class ShowResult { Failed, Skipped, Finished };

} // namespace engine::ads
