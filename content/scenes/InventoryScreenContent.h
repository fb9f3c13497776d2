#pragma once
// The inventory menu's content: the inventory grid (5 columns of 112x112 cells at the left of the
// player canvas, slot views "Slot 0" .. "Slot N" by list position and the count view "Slots"), its
// info row templates, the buttons "Destroy", "Split" and "Use" under it; the chest panel at the right
// (3 columns of views "Slot K" by slot id, buttons "TakeAll" and "PutAll"); the item-transfer panel;
// the item info popup (its template kept beside its controller on the HUD, shown under the overlay)
// and the weapon suggestion (a 112x112 button at the left of the HUD, hidden until a suggestion).
#include <string>

namespace Engine {
class SceneObject;
}

namespace Game::UI {
class ChestUIController;
class ItemTransferUIController;
}  // namespace Game::UI

namespace Content::Scenes {

class InventoryScreenContent {
public:
    // `scale` is the screen's height over 1080.
    static void Build(Engine::SceneObject& hud, Engine::SceneObject& menu, float scale,
                      Game::UI::ChestUIController*& chest, Game::UI::ItemTransferUIController*& transfer);
    // "  inventory screen: N views + count C/L, selected NAME|none, info row at A-B|closed; chest
    // screen: N views, F filled (NAME)" from the last time each was shown ("not shown" before).
    static std::string Summary();
};

}  // namespace Content::Scenes
