#pragma once
// The module of the player's corpse (itself a chest): once the corpse's chest storage is bound and
// holds no row, the corpse is collected: the death manager's collect event, the corpse deleted (row,
// storage, object), then back to the playing screen. It listens to its chest's OnRecordDelete and
// OnStorageChanged while enabled. A corpse already marked for removal is not collected (its
// storage's deletion changes it once more).
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/AbstractMonoModule.h"
#include "Game/Core/Storage/IItemStorage.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::Interaction::GameInteractables {

class ChestModule;

class PlayerCorpse : public Patterns::Modularity::AbstractMonoModule<Patterns::ECS::GameEntity> {
public:
    // Before the entity registry (-100).
    static constexpr int ExecutionOrder = -105;

    void DestroyOnZeroItems();
    void DestroyOnZeroItems(const Game::Inventory::ItemRecordPtr& itemRecord);

    void OnEnable() override;
    void OnDisable() override;

private:
    ChestModule* Chest();

    Engine::Ref<ChestModule> subscribed_;
    Engine::EventToken onDelete_, onChanged_;
};

}  // namespace Game::Interaction::GameInteractables
