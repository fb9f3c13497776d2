#pragma once
// The mark of a loot container: its number (Index, scene data, -1 by default, reported when opened),
// its design record (LootboxBalance: SourceName, LootGenerations) and its storage holder
// (StorageHandler, the entity's StorageHandlerComponent). The record's and the holder's members are
// forwarded; without a record the name is empty and the generations 0; without a holder there is no
// storage and the event and storage operations do nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "Game/Core/ECS/Components/GameComponent.h"
#include "Game/Core/ECS/Systems/LootSystem/ILootboxBalance.h"
#include "Game/Modules/GameInteractables/IStorageHandler.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class LootComponent : public Components::GameComponent,
                      public ILootboxBalance,
                      public Game::Interaction::GameInteractables::IStorageHandler {
public:
    std::int32_t index = -1;  // scene data
    std::shared_ptr<ILootboxBalance> LootboxBalance;
    // The holder is a component of the same entity: held as a handle, read as none once it is gone.
    Engine::Ref<Engine::Component> StorageHandler;

    std::int32_t Index() const { return index; }
    const std::string& SourceName() const override;
    std::int32_t LootGenerations() const override { return LootboxBalance ? LootboxBalance->LootGenerations() : 0; }

    const std::shared_ptr<ItemStorage>& Storage() override;
    Engine::EventToken AddOnRecordDelete(RecordHandler handler) override;
    void RemoveOnRecordDelete(Engine::EventToken token) override;
    Engine::EventToken AddOnRecordUpdated(RecordHandler handler) override;
    void RemoveOnRecordUpdated(Engine::EventToken token) override;
    Engine::EventToken AddOnStorageChanged(ChangedHandler handler) override;
    void RemoveOnStorageChanged(Engine::EventToken token) override;
    std::shared_ptr<ItemStorage> CreateStorage() override;
    void SetStorage(std::shared_ptr<ItemStorage> storage) override;

private:
    IStorageHandler* Holder() const { return dynamic_cast<IStorageHandler*>(StorageHandler.Get()); }
};

ENGINE_TYPE(LootComponent, "Game.Core.Development.Systems.LootComponent")
    .Base<Components::GameComponent>()
    .Implements<ILootboxBalance>()
    .Implements<Game::Interaction::GameInteractables::IStorageHandler>()
    .Field("index", &LootComponent::index);

}  // namespace Game::Core::Development::Systems
