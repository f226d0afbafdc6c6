#pragma once

namespace brindor::content {

// Adds the game's looks to the engine's style table: gauges, warning lamps, the steering wheel
// and pedals, the icons, the coin and the minimap's frame. Once per process; later calls do
// nothing. The scene builders call it before they make widgets.
void UseGameStyles();

} // namespace brindor::content
