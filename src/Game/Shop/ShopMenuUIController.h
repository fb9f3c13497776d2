#pragma once
// The shop's item list: the screen of the shop canvas that lists a tab's items. For now the screen
// itself, so that opening the shop names it, and the tab it was asked to list; its rows come with the
// shop screens.
#include "Architecture/Core/View/UIController.h"
#include "engine/types/TypeRegistry.h"

class ShopMenuUIController : public Architecture::Core::View::UIController {
public:
    // Lists the tab's items (for now: remembers the tab).
    void CreateSlots(int tabId) { CurrentTab = tabId; }
    int CurrentTab = 0;
};

ENGINE_TYPE(ShopMenuUIController, "ShopMenuUIController").Base<Architecture::Core::View::UIController>();
