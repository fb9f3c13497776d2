#pragma once
// The equipment screen in the game scene: "EquipScreen" beside the inventory under
// "GameScreens/PlayerCanvas/InventoryMenu" (an EquipSystemUIController with one slot per equipment
// place, None included), and "EquipPreview" with the preview camera (InventoryCamera: off until the
// screen opens). Built after the game screens.
//
// EquipSlot(parent, name): one slot as the editor makes it: button, icon ("Image"), count ("Text"),
// durability bar ("ImageFill") and background ("Background"), wired by Reset().
#include "Game/Character/EquipSystem/Views/EquipSystemUIController.h"
#include <string>

#include "engine/core/SceneObject.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class EquipScreenSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
    // "  equipment screen: N slots (shown|hidden), preview camera on|off\n", or "" without the screen.
    static std::string Summary();
    static Patterns::Portable::UI::UISlot::SimpleUISlot* EquipSlot(Engine::SceneObject& parent,
                                                                   const std::string& name);
    // The screen with its slots and gradient (red when worn out, green when new), not yet initialized.
    static Game::Character::EquipSystem::EquipSystemUIController* BuildScreen(Engine::SceneObject& parent);
};

}  // namespace Content::Scenes
