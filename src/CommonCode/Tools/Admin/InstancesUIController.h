#pragma once
// Developer teleport list: while enabled, one button per object of InstanceLocations (named after
// it); a press puts the player's character-controller object at that object's position (nothing
// without a player). Disabled, every button goes back to the pool.
#include <memory>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/SceneObjectList.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tools::Admin {

class InstancesUIController : public Engine::Component {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

    std::shared_ptr<Patterns::Modularity::ScriptableModularSystem::SceneObjectList> InstanceLocations;
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule> Spawner;

    void OnEnable() override;
    void OnDisable() override;
    void Move(SimpleUISlot* slot, Engine::SceneObject* target);
};

}  // namespace Tools::Admin
