#include "Game/Modules/GameInteractables/ChestModule.h"

#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/Classes/Chest.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Core/Storage/ItemStorageModel.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Interaction::GameInteractables {

ENGINE_TYPE(ChestModule, "Game.Interaction.GameInteractables.ChestModule")
    .Base<Patterns::Modularity::SerializableMonoModule>();

std::int32_t ChestModule::GameId() {
    auto* entity = Entity();
    auto* id = entity ? entity->Get<Game::Core::Development::Components::GameIdComponent>() : nullptr;
    return id ? id->HandlerId() : 0;
}

const std::shared_ptr<ChestModule::ItemStorage>& ChestModule::Storage() {
    if (!_storage) SetStorage(CreateStorage());
    const std::int32_t id = GameId();
    if (_storage && _storage->HandlerId() != id) _storage->SetHandler(id);
    return _storage;
}

std::shared_ptr<ChestModule::ItemStorage> ChestModule::CreateStorage() {
    const std::int32_t id = GameId();
    Engine::Debug::Log("[ChestModule] Create Storage " + Owner()->Name() + " | " + std::to_string(id), this);
    auto* registry = Game::Inventory::ItemStorageController::Instance();
    auto* model = registry ? registry->Model() : nullptr;
    if (model)
        if (auto existing = model->GetStorage(id)) return existing;
    auto storage = std::make_shared<ItemStorage>(id, Capacity());
    if (model) model->AddStorage(storage);
    return storage;
}

void ChestModule::SetStorage(std::shared_ptr<ItemStorage> storage) {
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

std::int32_t ChestModule::Capacity() {
    auto* entity = Entity();
    auto design = Game::DataBase::DataBaseManager::BalanceDataService();
    if (!entity || !design) return 0;
    try {
        std::int32_t itemId = 0;
        if (!Game::Constants::BalanceConverter::ToId(entity->BalanceId(), itemId)) return 0;
        auto record = design->GetUltimateRecord<Game::DataBase::Classes::Chest>(
            itemId, [itemId](const Game::DataBase::Classes::Chest& chest) { return chest.Id() == itemId; });
        return record ? record->Capasity() : 0;
    } catch (const std::exception& e) {
        // The chest still opens; it takes nothing new.
        Engine::Debug::LogError("[ChestModule] The design data cannot be read for " + Owner()->Name() + ": " + e.what(),
                                this);
        return 0;
    }
}

}  // namespace Game::Interaction::GameInteractables
