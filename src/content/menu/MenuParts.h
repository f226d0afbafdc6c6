#pragma once

// Pieces the level selection and the garage share: their top bar (back, title, cash, fuel)
// and a drawn picture of a garage bus.

#include "content/GameData.h"
#include "content/HudWidgets.h"
#include "menus/BusDetails.h"

namespace brindor::content::menu {

struct TopBar {
    engine::Label* cash = nullptr;
    engine::Sprite* fuel = nullptr;
};

// The strip along the top of a menu panel: a round back button calling `backHandler`, the
// title, and the player's cash and fuel.
TopBar BuildTopBar(engine::GameObject& parent, const char* title, const char* backHandler,
                   std::function<void()> back);

// A round glass icon button (`icon` is a sprite style such as "icon_left").
engine::Button& IconButton(engine::GameObject& parent, const char* name, hud::Place place,
                           const char* icon, const char* handlerName, std::function<void()> fn,
                           glm::vec4 tint = hud::colour::kText);

// A side view of garage bus `model` (0-5) in its colours, filling `place`.
engine::GameObject& BusPicture(engine::GameObject& parent, const char* name, int model,
                               hud::Place place);

// The key, price and name of garage bus `index` from the data (left empty past its end).
void FillBusRecord(BusDetails& bus, const GameData& data, int index);

// The body colour of a garage bus, for pictures and accents.
glm::vec4 BusColour(int model);

} // namespace brindor::content::menu
