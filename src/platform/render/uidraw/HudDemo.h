#pragma once

namespace engine {

class Scene;

// A driving HUD over the renderer's demo place, the way the game lays one out: countdown,
// cash, objective, fuel and damage bars with their warning lamps, a round minimap, the speed
// gauge, the steering wheel (turned a little), pedals, lamp and horn buttons and an engine
// button. For looking at the UI pass (brindor_hud_demo) and timing it.
void BuildHudDemo(Scene& scene);
// The HUD alone, under an object named "HUD" that covers the canvas.
void BuildDemoHud(Scene& scene);

} // namespace engine
