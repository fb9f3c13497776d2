/*
 * Turns a tamed creature back into an inventory item. Use() first passes a chain of checks (pet
 * and inventory, free slot, animal record), and each failure returns before anything has changed.
 * The item is added before the pet is destroyed, so a refused item costs the player nothing.
 * OnTaken() is raised last, when the item is stored and the destruction has been requested.
 */
#include "Game/Creatures/SmartAI/Modules/TameInteraction/SummonModule.h"

#include <typeindex>

#include "Game/Core/DataBase/Classes/Animal.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/RideModule.h"
#include "Game/Tips/TipsManager.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

namespace Game::Environment::SmartAI::Modules::TameInteraction {

namespace {

constexpr float TipSeconds = 3.0f;

// A failed read is logged here and returned as null, so Use() treats it like a missing service or
// an unknown balance id and stops before touching the pet.
std::shared_ptr<Game::DataBase::Classes::Animal> AnimalOf(const std::string& balanceId) {
    auto service = Game::DataBase::DataBaseManager::BalanceDataService();
    if (!service) return nullptr;
    try {
        return service->GetRecord<Game::DataBase::Classes::Animal>(
            [&balanceId](const Game::DataBase::Classes::Animal& a) { return a.AnimalId() == balanceId; });
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[SummonModule] The animal records cannot be read: ") + e.what());
        return nullptr;
    }
}

}  // namespace

// The function-local static gives all modules one event, created on the first call, so a
// subscriber needs no particular pet.
Engine::Event<const std::string&>& SummonModule::OnTaken() {
    static Engine::Event<const std::string&> event;
    return event;
}

bool SummonModule::IsActive() {
    SmartAITame* tame = Entity();
    if (!tame || !tame->IsTamed() || !tame->IsAlive()) return false;
    auto* ride = Owner() ? GetComponent<RideModule>() : nullptr;
    // Only a ride module that has a RideRoot can block the option; without the module or the root
    // there is no rider to wait for.
    return !ride || !ride->RideRoot || ride->IsRideable();
}

void SummonModule::Use() {
    SmartAITame* tame = Entity();
    Patterns::ECS::GameEntity* pet = tame ? tame->Entity() : nullptr;
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (!pet || !inventory) {
        Engine::Debug::LogError(pet ? "[SummonModule] No inventory" : "[SummonModule] No pet", this);
        return;
    }
    if (!inventory->HasEmptySlot()) {
        Game::Tips::TipsManager::Instance()->AddTip(NoSpaceTip, TipSeconds, 0);
        return;
    }
    const auto animal = AnimalOf(pet->BalanceId());
    if (!animal) {
        Engine::Debug::LogError("Null Balance", this);
        return;
    }
    auto* health = tame->Health();
    // The cast drops the fraction: 37.9 health gives durability 37, and 0.6 gives 0. A pet without
    // a health value also gives 0.
    const auto durability = static_cast<std::int32_t>(health ? health->Value() : 0.0f);
    auto record = Game::DataBase::Classes::ItemRecord::Builder::CreateDamagedRecord(animal->Name(), 1, durability);
    if (auto left = inventory->Add(record)) {
        Engine::Debug::LogError("[SummonModule] The inventory did not take " + animal->Name() + ": the pet stays",
                                this);
        return;
    }
    // Fetched while the entity is still intact, because the scene object has to be destroyed after
    // the entity's own modules.
    Engine::SceneObject* object = pet->Owner();
    pet->Destroy({std::type_index(typeid(Game::Core::Development::Components::GameIdComponent))});
    Engine::Runtime::Current().Destroy(object);
    OnTaken().Raise(animal->Name());
}

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction
