#pragma once
// Creatures over the game scene's pieces: the world scene's systems in the game's order with the four
// creature systems in their places (after the balance and persistence systems; the tame system's group
// of pets on "TamedAnimals"), a walkable ground of 60 x 60 at the origin, the packaged design data (its creature rows),
// and a behaviour template that records what its copies saw. `Creature(kind, id, at)` places a creature as a scene load
// does.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../Drop/DropScene.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/AIBalanceComponent.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Components/TransformComponent.h"
#include "Game/Core/ECS/Systems/AIGroupSystem.h"
#include "Game/Core/ECS/Systems/AIMoveSystem.h"
#include "Game/Core/ECS/Systems/AISystem.h"
#include "Game/Core/ECS/Systems/BalanceSystem.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Core/ECS/Systems/DestroySystem.h"
#include "Game/Core/ECS/Systems/DissolveSystem.h"
#include "Game/Core/ECS/Systems/DropSystem.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/ECS/Systems/SerializationSystem.h"
#include "Game/Creatures/SmartAI/AITameSystem.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"
#include "Game/Creatures/SmartAI/SmartAI.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "support/GameSlice.h"

namespace CreatureTests {

using namespace Game::Core::Development::Systems;
using namespace Game::Core::Development::Components;
using Game::Environment::SmartAI::AIBehaviourBalance;
using Game::Environment::SmartAI::SmartAI;
using Patterns::ECS::GameEntity;
namespace Modules = Game::Environment::SmartAI::Modules;

// A behaviour root that records its steps and which modules its creature had when it was initialized.
class RecordingBehaviour : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour {
public:
    ENGINE_SETTINGS_ASSET(RecordingBehaviour)
    using SmartAIBehaviour::SmartAIBehaviour;

    void Initialize(GameEntity& entity) override {
        SmartAIBehaviour::Initialize(entity);
        ++initializations;
        moveSeen = entity.Get<Modules::SmartAIMove>() != nullptr;
        targetOrAttackSeen = entity.Get<Modules::SmartAITarget>() || entity.Get<Modules::SmartAIAttack>();
    }
    void Invoke() override { ++steps; }

    int initializations = 0;
    int steps = 0;
    bool moveSeen = false;  // only a template's own
    bool targetOrAttackSeen = false;
};

class CreatureWorld : public DropTests::DropScene {
protected:
    // `gameOrder` false puts the creature system ahead of the balance system (a broken runner).
    explicit CreatureWorld(bool gameOrder = true) {
        if (const char* content = std::getenv("ISLES_CONTENT_DIR"))
            std::filesystem::copy_file(std::string(content) + "/BalanceUltimate.db",
                                       Engine::Paths::PersistentFolder() + "/BalanceUltimate.db");
        behaviour = std::make_shared<RecordingBehaviour>("CreatureBehaviour");
        {
            Engine::Runtime::Batch batch(*runtime);
            Testing::GameSlice game;
            if (gameOrder) {
                game.Add<BalanceSystem>();
                game.Add<GameIdentifierSystem>();
                game.Add<SerializationSystem>();
                ai = game.Add<AISystem>();
            } else {  // the creature system ahead of the balance system
                ai = game.Add<AISystem>();
                game.Add<BalanceSystem>();
                game.Add<GameIdentifierSystem>();
                game.Add<SerializationSystem>();
            }
            ai->_behaviourTemplate = behaviour;
            moves = game.Add<AIMoveSystem>();
            groups = game.Add<AIGroupSystem>();
            tames = game.Add<Game::AITameSystem>();
            game.Add<BattleSystem>();
            game.Add<DropSystem>();
            game.Add<DissolveSystem>();
            game.Add<DestroySystem>();
            runner = game.Collect().runner;
            Engine::SceneObject* ground = Engine::SceneObject::Create("Ground");
            ground->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
            ground->AddComponent<Engine::BoxCollider>()->SetSize({60.0f, 1.0f, 60.0f});
            ground->AddComponent<Engine::NavMeshSource>();
            Engine::SceneObject* pets = Engine::SceneObject::Create("TamedAnimals");
            pets->AddComponent<GameIdComponent>()->SetHandlerId(9900);
            tamedGroup = pets->AddComponent<Game::Environment::SmartAI::Group::AIGroup>();
            pets->AddComponent<GameEntity>();
            tames->TamedGroup = tamedGroup;
            player = Engine::SceneObject::Create("Player")->AddComponent<Game::Player::PlayerObject>();
        }
        Frame();
        log.Clear();
    }

    // A creature of `kind` (its balance id) with game id `id` at `at`, carrying `Parts` before its
    // entity; `agent` false leaves out the navigation agent.
    template <class... Parts>
    SmartAI* Creature(const std::string& kind, std::int32_t id, Engine::Vector3 at = {}, bool agent = true) {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create(kind);
        object->GetTransform().SetPosition(at);
        if (id) object->AddComponent<GameIdComponent>()->SetHandlerId(id);
        object->AddComponent<BalanceIdComponent>()->SetBalanceId(kind);
        if (agent) object->AddComponent<Engine::NavMeshAgent>()->SetSpeed(0.0f);
        (object->AddComponent<Parts>(), ...);
        return object->AddComponent<SmartAI>();
    }

    // The creature's own behaviour machine, as the recording root.
    static RecordingBehaviour* Machine(GameEntity* creature) {
        auto* component = creature ? creature->Get<BehaviourComponent>() : nullptr;
        return component ? dynamic_cast<RecordingBehaviour*>(component->Behaviour().get()) : nullptr;
    }

    // The cached design rows of "AIBehavourBalance" (changing them changes what the system finds).
    static std::shared_ptr<Packages::SQLiteDatabase::TableList<AIBehaviourBalance>> BehaviourRows() {
        return Game::DataBase::DataBaseManager::BalanceDataBase()->Table<AIBehaviourBalance>();
    }
    static std::shared_ptr<AIBehaviourBalance> Row(const std::string& name, float run, float walk) {
        auto row = std::make_shared<AIBehaviourBalance>();
        row->Name = name;
        row->SetRunSpeed(run);
        row->SetWalkSpeed(walk);
        return row;
    }

    std::shared_ptr<RecordingBehaviour> behaviour;
    AISystem* ai = nullptr;
    AIMoveSystem* moves = nullptr;
    AIGroupSystem* groups = nullptr;
    Game::AITameSystem* tames = nullptr;
    Game::Environment::SmartAI::Group::AIGroup* tamedGroup = nullptr;  // the player's, on "TamedAnimals"
    Patterns::ECS::SystemsManager* runner = nullptr;
    Game::Player::PlayerObject* player = nullptr;
};

}  // namespace CreatureTests
