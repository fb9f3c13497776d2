#pragma once
// The recipes unlocked at a level: SpawnNewCrafts(level) adds one entry per recipe of that level with
// the result item's icon.
#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "engine/core/Ref.h"

namespace Game::UI {

class PlayerUnlockLogUIController : public Architecture::Core::View::UIController {
public:
    // Scene data.
    Engine::Ref<Patterns::Portable::UI::UISlot::SimpleUISlot> entryTemplate;
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> spawner;

    void SpawnNewCrafts(int level);
};

}  // namespace Game::UI
