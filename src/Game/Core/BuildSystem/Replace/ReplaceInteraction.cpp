/*
 * Binds itself to the ReplaceModule on its own object and passes a use on to that module, provided
 * the object's conditions are all empty.
 */
#include "Game/Core/BuildSystem/Replace/ReplaceInteraction.h"

#include "Game/Core/BuildSystem/Replace/ReplaceModule.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Modules::Pickupable {

void ReplaceInteraction::OnCreate() {
    InteractionObject::OnCreate();
    // Finds the module only if it is already on the object; otherwise ReplaceModule::Initialize
    // does the binding.
    if (auto* module = GetComponent<ReplaceModule>()) Initialize(module);
}

void ReplaceInteraction::Use() {
    ReplaceModule* module = Entity();
    if (!module) {
        Engine::Debug::LogError("[ReplaceInteraction] Use: no module", this);
        return;
    }
    // Asked again at the use: a bench with a craft or a chest with items stays.
    if (!ReplaceModule::AllEmpty(module->Owner())) {
        Engine::Debug::LogWarning("[ReplaceInteraction] " + module->Owner()->Name() + " is not empty: not taken back",
                                  this);
        return;
    }
    // MoveToInventory does not ask the conditions itself, so the check above is what keeps a
    // filled object in place.
    module->MoveToInventory();
}

ENGINE_TYPE(ReplaceInteraction, "Game.Modules.Pickupable.ReplaceInteraction")
    .Base<Game::Interaction::InteractableModule>();

}  // namespace Game::Modules::Pickupable
