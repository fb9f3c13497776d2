#pragma once
// World objects over the game scene's pieces: the drop scene (root with its bus, slot database with the
// packaged design data, inventory, drop manager, sack), plus the identity and persistence systems and
// every entity system in the game's order, with the player as an entity. `Object<E>(...)` builds a
// world object as a scene load would; `Hit` sends one hit.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../Combat/CombatWorld.h"
#include "../Drop/DropScene.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/DropPeriodComponent.h"
#include "Game/Core/ECS/Components/TransformComponent.h"
#include "Game/Core/ECS/Components/UpgradeBalanceComponent.h"
#include "Game/Core/ECS/Systems/EntityPrefabsCollection.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/BalanceSystem.h"
#include "Game/Core/ECS/Systems/BattleSoundSystem.h"
#include "Game/Core/ECS/Systems/BuildingSystem.h"
#include "Game/Core/ECS/Systems/DestroySystem.h"
#include "Game/Core/ECS/Systems/DissolveSystem.h"
#include "Game/Core/ECS/Systems/DropSystem.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/ECS/Systems/RespawnSystem.h"
#include "Game/Core/ECS/Systems/SerializationSystem.h"
#include "Game/Core/ECS/Systems/SpawnSystem.h"
#include "Game/Core/ECS/Systems/UpgradeSystem.h"
#include "Game/Environment/Effector/DissolveEffector.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "support/GameSlice.h"

namespace WorldTests {

using namespace Game::Core::Development::Systems;
using namespace Game::Core::Development::Components;
using Patterns::ECS::GameEntity;

class WorldScene : public DropTests::DropScene {
protected:
    WorldScene() : DropScene(11) {
        // The packaged design data, as the start-up copies it.
        if (const char* content = std::getenv("ISLES_CONTENT_DIR"))
            std::filesystem::copy_file(std::string(content) + "/BalanceUltimate.db",
                                       Engine::Paths::PersistentFolder() + "/BalanceUltimate.db");
        {
            Engine::Runtime::Batch batch(*runtime);
            Testing::GameSlice game;
            game.Add<GameIdentifierSystem>();
            game.Add<SerializationSystem>();
            game.Add<BalanceSystem>();
            game.Add<UpgradeSystem>();
            game.Add<BuildingSystem>();
            game.Add<BattleSoundSystem>();
            game.Add<DropSystem>();
            spawn = game.Add<SpawnSystem>();
            respawn = game.Add<RespawnSystem>();
            game.Add<BattleSystem>();
            game.Add<DissolveSystem>();
            game.Add<DestroySystem>();
            runner = game.Collect().runner;
            Engine::SceneObject* playerObject = Engine::SceneObject::Create("Player");
            player = playerObject->AddComponent<Game::Player::PlayerObject>();
        }
        Frame();
        log.Clear();
    }

    Architecture::EventManager::EventManager& Bus() const { return *root->EventManager(); }

    // A world object of kind E named `name` (its balance id through a `BalanceIdComponent` when
    // `withBalanceId`), with id `id`, and a dissolve effector when `dissolves`.
    template <class E = GameEntity, class... Parts>
    E* Object(const std::string& name, std::int32_t id, bool dissolves = false, bool withBalanceId = true) {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        if (id) object->AddComponent<GameIdComponent>()->SetHandlerId(id);
        if (withBalanceId) object->AddComponent<BalanceIdComponent>()->SetBalanceId(name);
        if (dissolves) {
            object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
                {std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"), "Bark")});
            object->AddComponent<Game::Environment::Effector::DissolveEffector>()->Reset();
        }
        (object->AddComponent<Parts>(), ...);
        return object->AddComponent<E>();
    }

    void Hit(GameEntity* sender, GameEntity* target, float damage) {
        target->Get<Game::CombatSystem::DamageReceiver>()->SendDamage(sender, CombatTests::Attack(damage), nullptr);
    }
    int Wood() const {
        int n = 0;
        for (const auto& r : inventory->Records())
            if (r->Id() == StorageTests::kWood) n += r->Count();
        return n;
    }
    // One wood per drop, always.
    void OneWood(GameEntity* e) {
        auto* module = e->Get<Game::Drop::DropModule>();
        if (!module) {
            ADD_FAILURE() << e->Owner()->Name() << " has no drop module\n" << log.Dump();
            return;
        }
        module->SetDropItems(Game::Drop::DropModule::DropTable{DropTests::Entry(StorageTests::kWood, "Wood", 1, 1.0f)});
    }

    Patterns::ECS::SystemsManager* runner = nullptr;
    SpawnSystem* spawn = nullptr;
    RespawnSystem* respawn = nullptr;
    Game::Player::PlayerObject* player = nullptr;
};

}  // namespace WorldTests
