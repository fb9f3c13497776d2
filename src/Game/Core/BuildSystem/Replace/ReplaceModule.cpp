#include "Game/Core/BuildSystem/Replace/ReplaceModule.h"

#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/Drop/DropModule.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Modules::Pickupable {

using Game::Core::Development::Components::BalanceHandlerComponent;
using Game::Core::Development::Components::DestroyComponent;

void ReplaceModule::MoveToInventory() {
    auto* entity = Entity();
    if (!entity) {
        Engine::Debug::LogError("[ReplaceModule] No entity on " + Owner()->Name() + ": nothing taken back", this);
        return;
    }
    auto* balance = entity->Get<BalanceHandlerComponent>();
    Game::Drop::DropModule::BalancePtr source = balance ? balance->SourceBalance() : nullptr;
    auto* drop = entity->GetOrCreate<Game::Drop::DropModule>();
    drop->InitializeSourceItem(source);
    drop->AddOrDrop();
    if (!entity->Get<DestroyComponent>()) entity->CreateAndAdd<DestroyComponent>();
}

}  // namespace Game::Modules::Pickupable
