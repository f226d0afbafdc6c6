/*
 * Holds named colours and lists of colours as compile-time constants, built by Rgb from 0-255
 * components into the 0-1 vectors that MeshKit takes. Being inline, each is a single object shared
 * by the sources that include it. When MeshKit writes vertices itself it rounds back to bytes, so
 * the components written here survive: 104 becomes about 0.408 and then 104 again.
 */
#pragma once

// The world's colours.

#include "content/world/MeshKit.h"

namespace brindor::world::palette {

inline constexpr glm::vec4 kGrass = Rgb(104, 142, 78);
inline constexpr glm::vec4 kParkGrass = Rgb(92, 150, 72);
inline constexpr glm::vec4 kAsphalt = Rgb(74, 76, 82);
inline constexpr glm::vec4 kHighwayAsphalt = Rgb(66, 67, 72);
inline constexpr glm::vec4 kYardConcrete = Rgb(168, 166, 158);
inline constexpr glm::vec4 kApron = Rgb(150, 152, 150);
inline constexpr glm::vec4 kPavement = Rgb(182, 176, 166);
inline constexpr glm::vec4 kKerb = Rgb(200, 198, 192);
inline constexpr glm::vec4 kWhitePaint = Rgb(235, 235, 228);
inline constexpr glm::vec4 kYellowPaint = Rgb(236, 190, 40);
// The one colour here with an alpha below 1; the others take Rgb's default. The 0.82 lets things
// beneath show only where the drawing blends by alpha.
inline constexpr glm::vec4 kWater = Rgb(38, 92, 140, 0.82f);
inline constexpr glm::vec4 kBuoyRed = Rgb(200, 40, 30);
// Differs from kWhitePaint only in blue, 230 against 228, and can be tuned without touching road
// markings.
inline constexpr glm::vec4 kBuoyWhite = Rgb(235, 235, 230);
inline constexpr glm::vec4 kSeaFloor = Rgb(24, 48, 62);
inline constexpr glm::vec4 kQuayWall = Rgb(120, 118, 112);
inline constexpr glm::vec4 kConcrete = Rgb(190, 188, 180);
inline constexpr glm::vec4 kSteel = Rgb(150, 156, 162);
inline constexpr glm::vec4 kDarkSteel = Rgb(70, 74, 80);
inline constexpr glm::vec4 kGlass = Rgb(62, 84, 108);
inline constexpr glm::vec4 kLightGlass = Rgb(120, 160, 190);
inline constexpr glm::vec4 kTrunk = Rgb(96, 70, 48);
inline constexpr glm::vec4 kLamp = Rgb(255, 240, 190);
inline constexpr glm::vec4 kSignGreen = Rgb(20, 110, 60);
inline constexpr glm::vec4 kSignBlue = Rgb(30, 70, 160);
inline constexpr glm::vec4 kHedge = Rgb(60, 104, 52);
inline constexpr glm::vec4 kRed = Rgb(196, 44, 38);
inline constexpr glm::vec4 kOrange = Rgb(232, 128, 32);
inline constexpr glm::vec4 kWhite = Rgb(240, 240, 236);
inline constexpr glm::vec4 kBlack = Rgb(30, 30, 32);

// Building walls, roofs and tree crowns to choose from.
inline constexpr glm::vec4 kWalls[] = {
    Rgb(214, 200, 170), Rgb(190, 120, 90),  Rgb(170, 172, 176), Rgb(226, 220, 206),
    Rgb(150, 96, 72),   Rgb(200, 184, 150), Rgb(120, 130, 150), Rgb(232, 214, 180),
    Rgb(178, 150, 120), Rgb(206, 150, 110), Rgb(160, 170, 150), Rgb(236, 232, 224),
};
// The length follows the initialiser, here four entries with indices 0 to 3. Code that picks by
// index should take the count from the array.
inline constexpr glm::vec4 kRoofs[] = {Rgb(90, 88, 86), Rgb(120, 70, 56), Rgb(150, 148, 144),
                                       Rgb(70, 76, 82)};
inline constexpr glm::vec4 kCrowns[] = {Rgb(62, 120, 52), Rgb(84, 138, 60), Rgb(52, 100, 58),
                                        Rgb(104, 146, 64), Rgb(72, 112, 44)};
inline constexpr glm::vec4 kAwnings[] = {Rgb(200, 50, 40), Rgb(40, 110, 170), Rgb(40, 140, 90),
                                         Rgb(230, 170, 40), Rgb(150, 60, 130)};
// Reordering entries changes which colour a given index yields, so add new ones at the end to keep
// existing picks by fixed index.
inline constexpr glm::vec4 kCars[] = {
    Rgb(200, 30, 30),   Rgb(30, 60, 160),  Rgb(235, 235, 235), Rgb(30, 30, 34),
    Rgb(150, 150, 156), Rgb(30, 120, 70),  Rgb(230, 190, 40),  Rgb(120, 30, 40),
    Rgb(90, 120, 150),  Rgb(210, 110, 30), Rgb(60, 60, 70),    Rgb(180, 170, 140),
};
inline constexpr glm::vec4 kContainers[] = {Rgb(180, 50, 40),  Rgb(40, 90, 150),   Rgb(40, 130, 80),
                                            Rgb(220, 160, 40), Rgb(120, 120, 124), Rgb(200, 90, 30),
                                            Rgb(90, 60, 120),  Rgb(30, 140, 150)};

} // namespace brindor::world::palette
