#pragma once
// The player over the game scene's pieces: a slot database with the storage registry and the
// equipment, the entity registry with the balance and battle systems, the effects controller, the
// "Player" template of the content, and a spawn point ("PlayerSpawn": model, controller, start list)
// placed when a test asks for it (`PlaceSpawn`), so that a record stored before it is injected.
// `SpawnPlayer()` marks the intro done and spawns; `Hit` sends one hit from an attacker entity.
#include <memory>
#include <string>

#include "../Storage/StorageFixture.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "CommonCode/Scriptable/Powerups/EffectsController.h"
#include "CommonCode/Scriptable/Powerups/EffectsDescriptionController.h"
#include "CommonCode/Scriptable/Powerups/EffectsFactory.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/ECS/Systems/BalanceSystem.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Cutscene/NewGameCutscene.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "Game/PlayerSpawn/PlayerSpawnModel.h"
#include "PlayerSceneContent.h"
#include "engine/scenes/Templates.h"
#include "support/GameSlice.h"

namespace PlayerTests {

using Game::Player::PlayerObject;
using Game::PlayerSpawn::PlayerSpawnController;
using Game::PlayerSpawn::PlayerSpawnModel;

class PlayerFixture : public StorageTests::StorageFixture {
protected:
    PlayerFixture() : StorageFixture(true) {
        templates = std::make_unique<Engine::Templates>(*runtime);
        Content::Scenes::PlayerSceneContent::RegisterTemplates(*templates);
        inventory = model->GetOrCreateStorage(0, 8);
        equip = AddEquipment();
        {
            Engine::Runtime::Batch batch(*runtime);
            Testing::GameSlice game;
            game.Add<Game::Core::Development::Systems::BalanceSystem>();
            game.Add<Game::Core::Development::Systems::BattleSystem>();
            game.Collect();
            Engine::SceneObject* effects = Engine::SceneObject::Create("Effects");
            effects->AddComponent<Effects::PowerupEffects::EffectsFactory>();
            effects->AddComponent<Effects::PowerupEffects::EffectsDescriptionController>();
            auto* controller = effects->AddComponent<Effects::PowerupEffects::EffectsController>();
            effects->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(controller)};
        }
        Frame();
    }
    ~PlayerFixture() override {
        for (auto* player : runtime->FindObjectsOfType<PlayerObject>(true)) runtime->DestroyImmediate(player->Owner());
        PlayerObject::OnPlayerStart().Clear();
        PlayerObject::OnPlayerUpdate().Clear();
        PlayerSpawnController::OnPlayerSpawned().Clear();
    }

    Engine::SceneObject* Template() { return templates->Get(Content::Scenes::PlayerSceneContent::TemplateName); }

    PlayerSpawnController* PlaceSpawn(const Engine::Vector3& position = {}) {
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject* host = Engine::SceneObject::Create("PlayerSpawn");
            host->GetTransform().SetPosition(position);
            spawnModel = host->AddComponent<PlayerSpawnModel>();
            spawn = host->AddComponent<PlayerSpawnController>();
            spawn->_prefab = Template();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(spawn)};
        }
        Frame();
        return spawn;
    }

    PlayerObject* SpawnPlayer() {
        if (!spawn) PlaceSpawn();
        Game::Cutscene::Cutscene::Custom::NewGameCutscene::SetIsDone(true);
        spawn->SpawnPlayer();
        return spawn->Player();
    }

    // One hit of `damage` (piercing strength `pierce`) from an attacker entity.
    void Hit(PlayerObject& player, float damage, float pierce = 0.0f) {
        if (!attacker) attacker = Engine::SceneObject::Create("Wolf")->AddComponent<Patterns::ECS::GameEntity>();
        Game::DataBase::Classes::AttackData attack;
        attack.DamageScores = damage;
        attack.Pierce = pierce;
        player.DamageReceiver()->SendDamage(attacker, attack, nullptr);
    }

    std::unique_ptr<Engine::Templates> templates;
    std::shared_ptr<StorageTests::ItemStorage> inventory;
    Game::Character::EquipSystem::EquipController* equip = nullptr;
    PlayerSpawnModel* spawnModel = nullptr;
    PlayerSpawnController* spawn = nullptr;
    Patterns::ECS::GameEntity* attacker = nullptr;
};

}  // namespace PlayerTests
