#pragma once
// The chest screen's controller (model ChestModel): which chest the screen shows, and the relay of
// that chest's storage events.
//
// SetActiveChest(chest): stops relaying the previous chest's storage events, makes the chest the
// active one (held as a handle: a chest destroyed meanwhile reads none), raises OnChestSelected(chest)
// (none allowed) and relays the new chest's events: a whole change as OnChestUpdated, a written row
// as OnChestRecordUpdated, a deleted row as OnChestRecordDelete. Instance(): the controller while it
// exists. TakeAll / PutAll (inventory rows by item id) and GetBalance(handler id) have no callers:
// the panel uses the chest's own take all and put all.
#include <cstdint>
#include <vector>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Core/Storage/IItemStorage.h"
#include "Game/Modules/GameInteractables/ChestModel.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {
class ChestModule;
}

namespace Game::UI {

class ChestController
    : public Architecture::Core::Controller::ControllerMono<Game::Interaction::GameInteractables::ChestModel> {
public:
    using ChestModule = Game::Interaction::GameInteractables::ChestModule;
    using ItemRecordPtr = Game::Inventory::ItemRecordPtr;

    static ChestController* Instance() { return instance_.Get(); }

    Engine::Event<ChestModule*> OnChestSelected;
    Engine::Event<> OnChestUpdated;
    Engine::Event<const ItemRecordPtr&> OnChestRecordUpdated;
    Engine::Event<const ItemRecordPtr&> OnChestRecordDelete;

    ChestModule* ActiveChest() const;
    void SetActiveChest(ChestModule* chest);
    void ListenChestStorage(ChestModule* chest, bool state);
    void UpdateChest() { OnChestUpdated.Raise(); }
    void ListenRecordUpdate(const ItemRecordPtr& record) { OnChestRecordUpdated.Raise(record); }
    void ListenRecordDelete(const ItemRecordPtr& record) { OnChestRecordDelete.Raise(record); }

    bool TakeAll(ChestModule* chest);
    bool PutAll(ChestModule* chest);
    // Every item row of the slot database under the handler id, in table order.
    static std::vector<ItemRecordPtr> GetBalance(std::int32_t handlerId);

    void OnCreate() override { instance_ = this; }

private:
    static inline Engine::Ref<ChestController> instance_;
    Engine::Ref<ChestModule> _activeChest;
    Engine::Ref<ChestModule> listened_;
    Engine::EventToken onDelete_, onUpdated_, onChanged_;
};

ENGINE_TYPE(ChestController, "Game.UI.ChestController").Implements<Architecture::Core::Controller::IController>();

}  // namespace Game::UI
