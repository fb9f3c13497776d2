#pragma once
// The module of a chest (a placed chest, or the player's corpse): its item storage, keyed by the
// entity's persistent id (`GameIdComponent::HandlerId`), and the host of its open option
// (ChestInteraction).
//
// - Storage(): when none is bound, CreateStorage() is bound first; then a bound storage whose handler
//   id is not the entity's current id is re-keyed to it (rows are not moved: it then shows the rows
//   of the new id). So an id restored after the spawn is followed on the next read.
// - CreateStorage(): logs "[ChestModule] Create Storage <object> | <id>"; the registered storage of
//   that id when the registry has one (whatever its limit), else a new one with the limit
//   Capacity(), registered.
// - SetStorage(storage) / ResetStorage(): the bound storage's OnRecordDelete, OnRecordUpdated and
//   OnStorageChanged are relayed through the chest's own events; binding another stops the old relay.
// - IsEmpty(): a storage is bound and holds no row; false while none is bound (so a chest never
//   opened in this run is neither moved nor taken back).
// - Capacity(): ChestModel's answer for this chest (the `Chest` design record's `Capasity`, else 0).
// - Initialize(owner): the host's step, then the first hosted ChestInteraction (created when there is
//   none) is bound to this module.
// - SetActiveChest(chest): OpenUI(), then the chest controller's SetActiveChest(chest).
// - OpenUI(): the player canvas, its inventory menu, then its chest panel. CloseUI(): the playing screen.
// - TakeAll(): the chest's rows (table order) into the inventory; PutAll(): the inventory's rows
//   (ascending slot) into the chest. Each row goes in on its own (a row with a slot joins only a stack
//   of its item at that slot, else the lowest free slot); what did not fit stays in that same row;
//   the rows that went in whole leave in one list delete. One storage unit: a failed write moves nothing.
#include <cstdint>
#include <memory>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponentManager.h"
#include "Game/Modules/GameInteractables/ChestInteraction.h"
#include "Game/Modules/GameInteractables/IStorageHandler.h"
#include "Game/Modules/Pickupable/IReplacableCondition.h"
#include "engine/events/Event.h"

namespace Game::UI {
class ChestController;
}

namespace Game::Core::Development::Components {
class GameIdComponent;
}

namespace Game::Interaction::GameInteractables {

class ChestModule : public Patterns::Modularity::LogicComponentManager<ChestInteraction, Patterns::ECS::GameEntity>,
                    public Game::Modules::Pickupable::IReplacableCondition,
                    public IStorageHandler {
public:
    using ItemStorage = Game::Inventory::ItemStorage;
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;
    using LogicComponentManager::Initialize;

    bool IsEmpty() override { return _storage && _storage->SlotsCount() == 0; }
    void OnGameDestroy() override {}

    const std::shared_ptr<ItemStorage>& Storage() override;
    Engine::EventToken AddOnRecordDelete(RecordHandler handler) override { return OnRecordDelete.Add(handler); }
    void RemoveOnRecordDelete(Engine::EventToken token) override { OnRecordDelete.Remove(token); }
    Engine::EventToken AddOnRecordUpdated(RecordHandler handler) override { return OnRecordUpdated.Add(handler); }
    void RemoveOnRecordUpdated(Engine::EventToken token) override { OnRecordUpdated.Remove(token); }
    Engine::EventToken AddOnStorageChanged(ChangedHandler handler) override { return OnStorageChanged.Add(handler); }
    void RemoveOnStorageChanged(Engine::EventToken token) override { OnStorageChanged.Remove(token); }
    std::shared_ptr<ItemStorage> CreateStorage() override;
    void SetStorage(std::shared_ptr<ItemStorage> storage) override;
    void ResetStorage() { SetStorage(nullptr); }
    // The bound storage, without binding one.
    const std::shared_ptr<ItemStorage>& BoundStorage() const { return _storage; }

    void Initialize(Engine::Component* owner) override;

    // The entity's GameIdComponent, or none.
    Game::Core::Development::Components::GameIdComponent* GameIdentifier();
    // The entity's persistent id (0 without a `GameIdComponent`).
    std::int32_t GameId();
    std::int32_t Capacity();
    // The registered chest controller, or none (logged by the registry).
    Game::UI::ChestController* Controller() const;

    void SetActiveChest(ChestModule* chestComponent);
    void OpenUI();
    void CloseUI();
    bool TakeAll();
    bool PutAll();

    Engine::Event<const ItemRecordPtr&> OnRecordDelete;
    Engine::Event<const ItemRecordPtr&> OnRecordUpdated;
    Engine::Event<> OnStorageChanged;

private:
    void RelayDelete(const ItemRecordPtr& record) { OnRecordDelete.Raise(record); }
    void RelayUpdated(const ItemRecordPtr& record) { OnRecordUpdated.Raise(record); }
    void RelayChanged() { OnStorageChanged.Raise(); }

    std::shared_ptr<ItemStorage> _storage;
    Engine::EventToken onDelete_, onUpdated_, onChanged_;
};

}  // namespace Game::Interaction::GameInteractables
