#pragma once

#include "content/world/RoadNetwork.h"

#include <string>

namespace test {

inline brindor::world::EdgeDesc Edge(const char* a, const char* b) {
    brindor::world::EdgeDesc e;
    e.from = a;
    e.to = b;
    e.id = std::string(a) + "-" + b;
    return e;
}

// A square block of streets 200 m a side (A north-west, B north-east, C south-east, D
// south-west; x east, z south) with a diagonal from A to C, two-way with one lane each way,
// and a dead-end spur from B north to E.
inline brindor::world::WorldData Block() {
    brindor::world::WorldData d;
    d.nodes = {{"A", {0, 0}, "plain", ""},
               {"B", {200, 0}, "plain", ""},
               {"C", {200, 200}, "plain", ""},
               {"D", {0, 200}, "plain", ""},
               {"E", {200, -150}, "plain", ""}};
    d.edges = {Edge("A", "B"), Edge("B", "C"), Edge("C", "D"),
               Edge("D", "A"), Edge("B", "E"), Edge("A", "C")};
    return d;
}

} // namespace test
