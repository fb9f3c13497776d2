/*
 * Ties a chest entity to its item storage, its screen and the player's inventory. The storage is
 * bound lazily: the first Storage() call creates or fetches it, and later calls keep its handler
 * id equal to the entity's. Binding goes through SetStorage, which hooks the chest's own events to
 * the storage, so listeners on the chest are unaffected when the storage is replaced. Using the
 * chest opens the nested screens and then tells the chest controller which chest is meant.
 */
#include "Game/Modules/GameInteractables/ChestModule.h"

#include <algorithm>
#include <string>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/ItemStorageTransfer.h"
#include "Game/Modules/GameInteractables/ChestModel.h"
#include "Game/UI/ChestController.h"
#include "Game/UI/ChestUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

ENGINE_TYPE(ChestModule, "Game.Interaction.GameInteractables.ChestModule")
    .Base<Patterns::Modularity::SerializableMonoModule>()
    .Implements<Game::Modules::Pickupable::IReplacableCondition>()
    .Implements<IStorageHandler>();

Game::Core::Development::Components::GameIdComponent* ChestModule::GameIdentifier() {
    auto* entity = Entity();
    return entity ? entity->Get<Game::Core::Development::Components::GameIdComponent>() : nullptr;
}

std::int32_t ChestModule::GameId() {
    auto* id = GameIdentifier();
    return id ? id->HandlerId() : 0;
}

const std::shared_ptr<ChestModule::ItemStorage>& ChestModule::Storage() {
    // The result refers to the member itself, so a later SetStorage changes what a held reference
    // shows; copy the pointer to keep the old storage.
    if (!_storage) SetStorage(CreateStorage());
    const std::int32_t id = GameId();
    // Example: the storage was bound while GameId() gave 0, then the id becomes 42. The next call
    // sees 0 != 42 and re-keys the same object to 42, so the relays stay attached.
    if (_storage && _storage->HandlerId() != id) _storage->SetHandler(id);
    return _storage;
}

std::shared_ptr<ChestModule::ItemStorage> ChestModule::CreateStorage() {
    const std::int32_t id = GameId();
    Engine::Debug::Log("[ChestModule] Create Storage " + Owner()->Name() + " | " + std::to_string(id), this);
    return RegisteredOrNew(id, Capacity());
}

void ChestModule::SetStorage(std::shared_ptr<ItemStorage> storage) {
    // The tokens belong to the old storage and must be removed before _storage is overwritten.
    // Binding the same storage again is covered as well: its relays are removed and added once, so
    // no event is passed on twice.
    if (_storage) {
        _storage->OnRecordDelete.Remove(onDelete_);
        _storage->OnRecordUpdated.Remove(onUpdated_);
        _storage->OnStorageChanged.Remove(onChanged_);
    }
    _storage = std::move(storage);
    if (!_storage) return;
    onDelete_ = _storage->OnRecordDelete.Add(this, &ChestModule::RelayDelete);
    onUpdated_ = _storage->OnRecordUpdated.Add(this, &ChestModule::RelayUpdated);
    onChanged_ = _storage->OnStorageChanged.Add(this, &ChestModule::RelayChanged);
}

void ChestModule::Initialize(Engine::Component* owner) {
    LogicComponentManager::Initialize(owner);
    if (auto* option = FirstOrCreate<ChestInteraction>()) option->Initialize(this);
}

// Both paths end in ChestModel::CapacityOf, so a chest gets the same limit whether or not the
// controller exists yet.
std::int32_t ChestModule::Capacity() {
    if (auto* controller = Game::UI::ChestController::Instance())
        if (auto* model = controller->Model()) return model->GetCapacity(this);
    return ChestModel::CapacityOf(this);
}

Game::UI::ChestController* ChestModule::Controller() const {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* controllers = root ? root->ControllersManager() : nullptr;
    return controllers ? controllers->GetController<Game::UI::ChestController>() : nullptr;
}

void ChestModule::SetActiveChest(ChestModule* chestComponent) {
    // The screens open even when no controller is found. The chest handed over is the argument,
    // which need not be this module.
    OpenUI();
    if (auto* controller = Controller()) controller->SetActiveChest(chestComponent);
}

void ChestModule::OpenUI() {
    auto* screens = Game::UI::GameUIManager::Instance();
    // Each level is looked up through the one just activated. If one is missing the chain stops
    // there, and the outer screens already switched stay active.
    auto* canvas = screens ? screens->SetActiveController<Game::UI::PlayerCanvasUIController>() : nullptr;
    auto* menu = canvas ? canvas->SetActiveController<Game::UI::InventoryMenuUIController>() : nullptr;
    if (menu) menu->SetActiveController<Game::UI::ChestUIController>();
}

void ChestModule::CloseUI() {
    if (auto* screens = Game::UI::GameUIManager::Instance())
        screens->SetActiveController<Game::UI::GameCanvasUIController>();
}

bool ChestModule::TakeAll() {
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    // Storage() binds a storage when there is none, so from here on IsEmpty() can answer true for
    // a chest that was never opened before.
    const auto& chest = Storage();
    if (!inventory || !chest) return false;
    return Game::Inventory::ItemStorageTransfer::MoveAll(*chest, chest->AllRecords(), *inventory, false);
}

bool ChestModule::PutAll() {
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    const auto& chest = Storage();
    if (!inventory || !chest) return false;
    // This is a separate list, so sorting it leaves the inventory's own order alone. Slots 4,
    // none, 1 become 1, 4, none; rows with equal keys keep their table order.
    auto rows = inventory->AllRecords();
    // Rows without a slot go last.
    std::stable_sort(rows.begin(), rows.end(), [](const ItemRecordPtr& a, const ItemRecordPtr& b) {
        return a->SlotId().value_or(INT32_MAX) < b->SlotId().value_or(INT32_MAX);
    });
    return Game::Inventory::ItemStorageTransfer::MoveAll(*inventory, rows, *chest, false);
}

}  // namespace Game::Interaction::GameInteractables
