/*
 * Places a banner by pairing one of three left edges with one of two top edges.
 */
#include "platform/ads/ScreenLayout.h"

namespace engine::ads {

AdRect BannerRect(AdSize size, AdPosition position) {
    const int w = size.fullWidth ? kVirtualScreenWidth : size.width;
    const int h = size.height;
    const int left = 0;
    // A banner 100 units narrower than the screen starts 50 in; a full-width one gets 0 for all
    // three left edges.
    const int centre = (kVirtualScreenWidth - w) / 2;
    const int right = kVirtualScreenWidth - w;
    const int top = 0;
    const int bottom = kVirtualScreenHeight - h;
    switch (position) {
    case AdPosition::Top:
        return {centre, top, w, h};
    case AdPosition::Bottom:
        return {centre, bottom, w, h};
    case AdPosition::TopLeft:
        return {left, top, w, h};
    case AdPosition::TopRight:
        return {right, top, w, h};
    case AdPosition::BottomLeft:
        return {left, bottom, w, h};
    case AdPosition::BottomRight:
        return {right, bottom, w, h};
    }
    // A position with no case above is treated as Top.
    return {centre, top, w, h};
}

} // namespace engine::ads
