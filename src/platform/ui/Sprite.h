#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace engine {

// How a partly filled sprite is cut: from the left edge, from the bottom edge, or as a
// clockwise sweep from the top around the centre.
enum class FillMethod { Horizontal, Vertical, Radial };

// An image widget: a named sprite tinted by its colour, optionally drawn only in part (bars).
class Sprite : public Graphic {
public:
    explicit Sprite(std::string name = {}) : spriteName(std::move(name)) {}

    std::string spriteName;
    FillMethod fillMethod = FillMethod::Horizontal;

    float fillAmount() const { return fill_; }
    // Clamped to 0..1 on every set (NaN reads 0), so bars that step past either end read
    // exactly 0 or 1.
    void setFillAmount(float amount);

private:
    float fill_ = 1;
};

} // namespace engine
