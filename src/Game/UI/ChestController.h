#pragma once
// The chest screen's controller (model ChestModel): which chest the screen shows.
//
// SetActiveChest(chest): stops relaying the previous chest's storage events, makes the chest the
// active one (held as a handle: a chest destroyed meanwhile reads none), raises OnChestSelected(chest)
// (none allowed) and relays the new chest's OnRecordDelete, OnRecordUpdated and OnStorageChanged
// through its own events. Instance(): the controller while it exists.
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

    static ChestController* Instance() { return instance_.Get(); }

    Engine::Event<ChestModule*> OnChestSelected;
    Engine::Event<const Game::Inventory::ItemRecordPtr&> OnRecordDelete;
    Engine::Event<const Game::Inventory::ItemRecordPtr&> OnRecordUpdated;
    Engine::Event<> OnStorageChanged;

    ChestModule* ActiveChest() const { return activeChest_.Get(); }
    void SetActiveChest(ChestModule* chest);

    void OnCreate() override { instance_ = this; }

private:
    static inline Engine::Ref<ChestController> instance_;
    Engine::Ref<ChestModule> activeChest_;
    Engine::EventToken onDelete_, onUpdated_, onChanged_;
};

ENGINE_TYPE(ChestController, "Game.UI.ChestController").Implements<Architecture::Core::Controller::IController>();

}  // namespace Game::UI
