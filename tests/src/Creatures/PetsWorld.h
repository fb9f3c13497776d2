/*
 * Builds the pet fixtures in two layers. The first opens a scene, adds two states to the shared
 * behaviour and tames creatures through their tame module, with a frame before and after so that
 * modules exist and the set-up gets done. The second registers a donkey template, hands it to a
 * pet manager through a collection, and supplies what the manager works with: the player's body
 * and a pet item. The helpers for hunger, options and the saddle read parts that taming adds, so
 * they need a creature that has been tamed first.
 */
#pragma once
// Pets over the creature world: a behaviour root with a stay and a ridden state, tamed creatures, their
// options, a donkey's saddle, and (PetManager) the pet manager with the donkey template in its collection.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CreatureWorld.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Creatures/SmartAI/AITameManager.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/StayBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/RidedBehaviour.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/RideModule.h"
#include "Game/Tips/TipsManager.h"
#include "engine/core/Scene.h"
#include "engine/scenes/Templates.h"

namespace CreatureTests {

using Game::CombatSystem::DamageReceiver;
using Game::DataBase::Classes::ItemRecord;
using Modules::SmartAITame;
namespace Tame = Modules::TameInteraction;
namespace States = Game::Environment::SmartAI::Behaviour::AnimalStates;

class Pets : public CreatureWorld {
protected:
    Pets() {
        // The tame system moves a fresh pet to the root of the scene with this name, so the scene
        // is created before any taming.
        runtime->CreateScene("GameScene");
        behaviour->AddModule(std::make_shared<States::StayBehaviourState>("Stay"));
        behaviour->AddModule(std::make_shared<Game::Environment::SmartAI::Behaviour::RidedBehaviour>("Rided"));
    }

    // A tamed creature of `kind`, set up by the tame system (full health and hunger).
    SmartAI* Pet(const std::string& kind = "Donkey", Engine::Vector3 at = {5.0f, 0.0f, 5.0f}) {
        // The id 1 is only a starting value: Tame() replaces it with a fresh one, so this can be
        // called repeatedly for several pets.
        SmartAI* creature = Creature(kind, 1, at);
        Frame();
        // One point leaves the creature alive but badly hurt. The refill in the frame after Tame()
        // overwrites it, so callers see full health.
        creature->Get<DamageReceiver>()->Health().SetValue(1.0f);
        creature->Get<SmartAITame>()->Tame();
        Frame();
        return creature;
    }
    template <class O>
    static O* Option(GameEntity* pet) {
        return pet->Owner()->GetComponentInChildren<O>(true);
    }
    static Game::Environment::SmartAI::StatDecorator& Hunger(GameEntity* pet) {
        // Dereferences the tame component unchecked: it exists from Tame() until it is destroyed,
        // and not on a wild creature.
        return *pet->Get<TameComponent>()->Hunger();
    }
    static Patterns::RangedFloat::RangedFloatValue& Health(GameEntity* pet) {
        return pet->Get<DamageReceiver>()->Health();
    }
    static std::shared_ptr<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule> Current(
        GameEntity* pet) {
        // Returned by value, so the caller's pointer keeps the state alive even if the behaviour
        // moves on to another one.
        return pet->Get<BehaviourComponent>()->Behaviour()->CurrentState();
    }
    // A saddle for the donkey: a ride module with its seat and option, as its template has.
    static Tame::RideModule* Saddle(GameEntity* pet) {
        // Taming adds the ride module, so the pet must be tamed before it is given a saddle.
        auto* ride = pet->Owner()->GetComponent<Tame::RideModule>();
        Engine::SceneObject* seat = Engine::CreateChild(*pet->Owner(), "Saddle");
        seat->GetTransform().SetLocalPosition({0.0f, 1.5f, 0.0f});
        // The seat is assigned before Reset(), so the module is reset with its RideRoot already in
        // place.
        ride->RideRoot = &seat->GetTransform();
        ride->Reset();
        return ride;
    }
    std::vector<std::string> Tips() const {
        std::vector<std::string> out;
        for (const auto& tip : Game::Tips::TipsManager::Instance()->Queue()) out.push_back(tip->Message);
        return out;
    }
    std::shared_ptr<Game::Inventory::ItemStorage> Inventory() const {
        return Game::Inventory::PlayerStorageManager::InventoryStorage();
    }
};

class PetManager : public Pets {
protected:
    PetManager() {
        templates->Register("Donkey", [](Engine::SceneObject& root) {
            root.AddComponent<GameIdComponent>();
            root.AddComponent<BalanceIdComponent>()->SetBalanceId("Donkey");
            root.AddComponent<Engine::NavMeshAgent>()->SetSpeed(0.0f);
            root.AddComponent<SmartAI>();
        });
        Engine::SceneObject* object = Engine::SceneObject::Create("Pets");
        manager = object->AddComponent<Game::AITameManager>();
        auto* collection = object->AddComponent<Game::AnimalsCollection>();
        // The collection refers to the template's own entity, not to an instance of it.
        collection->assetsList.emplace_back(templates->Get("Donkey")->GetComponent<GameEntity>());
        manager->_collection = collection;
        Frame();
        // Messages from the set-up are dropped after the first frame, so a test counts only what
        // it causes itself.
        log.Clear();
    }
    // The player's body at `at`, facing `forward`.
    DamageReceiver* Stand(Engine::Vector3 at, Engine::Vector3 forward) {
        auto* receiver = player->Owner()->GetComponent<DamageReceiver>();
        // The receiver is added and registered as a module on the first call only; later calls
        // just move and turn the player.
        if (!receiver) {
            receiver = player->Owner()->AddComponent<DamageReceiver>();
            player->AddModule(receiver);
        }
        player->GetTransform().SetPosition(at);
        player->GetTransform().SetForward(forward);
        return receiver;
    }
    Game::Inventory::ItemRecordPtr PetItem() {
        EXPECT_EQ(Inventory()->Add(ItemRecord::Builder::CreateDamagedRecord("TamedDonkey", 1, 37)), nullptr);
        // Looked up by name again, so the caller gets the record the storage holds rather than the
        // one passed in.
        return Inventory()->FilteredRecord([](const ItemRecord& r) { return r.Name() == "TamedDonkey"; });
    }
    std::vector<SmartAI*> Donkeys() const {
        std::vector<SmartAI*> out;
        for (SmartAI* ai : Engine::Runtime::Current().FindObjectsOfType<SmartAI>())
            if (ai->BalanceId() == "Donkey") out.push_back(ai);
        return out;
    }
    Game::AITameManager* manager = nullptr;
};

}  // namespace CreatureTests
