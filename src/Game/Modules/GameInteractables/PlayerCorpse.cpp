/*
 * Watches the corpse's chest and removes the corpse once nothing is left in it. Both chest events
 * lead to one check, which may run many times and acts only when the entity exists, is not already
 * being removed and its chest is empty.
 */
#include "Game/Modules/GameInteractables/PlayerCorpse.h"

#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/GameOver/PlayerDeathManager.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

ENGINE_TYPE(PlayerCorpse, "Game.Interaction.GameInteractables.PlayerCorpse")
    .Base<Patterns::Modularity::SerializableMonoModule>();

ChestModule* PlayerCorpse::Chest() {
    // The entity's chest is preferred; a ChestModule on this same object serves when there is no
    // entity or it has none.
    if (auto* entity = Entity())
        if (auto* chest = entity->Get<ChestModule>()) return chest;
    return GetComponent<ChestModule>();
}

void PlayerCorpse::OnEnable() {
    auto* chest = Chest();
    if (!chest) return;
    subscribed_ = chest;
    // Subscribing to the chest's relayed events, not to a storage, keeps these tokens valid when
    // the chest binds another storage.
    onDelete_ = chest->OnRecordDelete.Add(this, &PlayerCorpse::DestroyOnZeroItems);
    onChanged_ = chest->OnStorageChanged.Add(this, &PlayerCorpse::DestroyOnZeroItems);
}

void PlayerCorpse::OnDisable() {
    if (auto* chest = subscribed_.Get()) {
        chest->OnRecordDelete.Remove(onDelete_);
        chest->OnStorageChanged.Remove(onChanged_);
    }
    subscribed_ = nullptr;
}

void PlayerCorpse::DestroyOnZeroItems(const Game::Inventory::ItemRecordPtr& /*itemRecord*/) { DestroyOnZeroItems(); }

void PlayerCorpse::DestroyOnZeroItems() {
    auto* entity = Entity();
    if (!Engine::Exists(entity)) return;
    // A corpse already being removed (its storage deleted with it) is not collected again.
    if (entity->Get<Game::Core::Development::Components::DestroyComponent>()) return;
    auto* chest = Chest();
    // IsEmpty() is false while no storage is bound, so a corpse whose contents were never loaded
    // is kept.
    if (!chest || !chest->IsEmpty()) return;
    auto* manager = Game::GameOver::PlayerDeathManager::Instance();
    // Without the manager nothing happens at all: the corpse stays and the screen is not switched.
    if (!manager) return;
    manager->SendCorpseCollectEvent();
    manager->DeleteCorpse();
    if (auto* screens = Game::UI::GameUIManager::Instance())
        screens->SetActiveController<Game::UI::GameCanvasUIController>();
}

}  // namespace Game::Interaction::GameInteractables
