#pragma once
// A placeholder of the inventory menu: its first-frame and per-frame steps do nothing (the quick-slot
// bar itself is QuickSlotsUIController).
#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class InventoryQuickSlotsUIController : public Engine::Component {
public:
    void OnStart() override {}
    void OnFrame() override {}
};

ENGINE_TYPE(InventoryQuickSlotsUIController, "Game.UI.InventoryQuickSlotsUIController").Base<Engine::Component>();

}  // namespace Game::UI
