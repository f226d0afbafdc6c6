#pragma once

namespace engine {
class Scene;
}

namespace brindor::content {

// A driving HUD over the renderer's demo place, the way the game lays one out: countdown,
// cash, objective, fuel and damage bars with their warning lamps, a round minimap, the speed
// gauge, the steering wheel (turned a little), pedals, lamp and horn buttons and an engine
// button, in the game's looks. For looking at the UI pass (brindor_hud_demo) and timing it.
void BuildHudDemo(engine::Scene& scene);
// The HUD alone, under an object named "HUD" that covers the canvas.
void BuildDemoHud(engine::Scene& scene);
// A few widgets under a level camera and the Day sky, easy to find in a picture: a green bar
// filled to half ("FuelBar"), a yellow label ("Name"), a blue button ("Go") with a white
// label, and a magenta disc swept three eighths of the way round ("Dial"). The UI pass's
// picture tests draw it.
void BuildHudCheckScene(engine::Scene& scene);

} // namespace brindor::content
