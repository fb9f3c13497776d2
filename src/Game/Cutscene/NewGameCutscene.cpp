#include "Game/Cutscene/NewGameCutscene.h"

#include <cmath>

#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/GameOver/PlayerDeathManager.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Cutscene::Cutscene::Custom {

ENGINE_TYPE(NewGameCutscene, "Game.Cutscene.Cutscene.Custom.NewGameCutscene");

namespace {

float Turn(float degrees) {
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0.0f ? turned + 360.0f : turned;
}

}  // namespace

bool NewGameCutscene::IsDone() {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    return prefs && prefs->HasKey(TUTORIAL_KEY);
}

void NewGameCutscene::SetIsDone(bool value) {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!prefs) return;
    if (value)
        prefs->WriteKey<std::string>(TUTORIAL_KEY, "true");
    else
        prefs->DeleteKey(TUTORIAL_KEY);
}

Engine::Event<>& NewGameCutscene::OnTutorialComplete() {
    static Engine::Event<> event;
    return event;
}

void NewGameCutscene::OnStart() { Complete(); }

void NewGameCutscene::Complete() {
    auto* spawn = Game::PlayerSpawn::PlayerSpawnController::Instance();
    auto* model = spawn ? spawn->Model() : nullptr;
    if (!model) {
        Engine::Debug::LogError("[NewGameCutscene] No player spawn controller: the intro cannot hand over", this);
        return;
    }
    SetIsDone(true);
    Engine::Vector2 look;
    if (auto* controller = HumanoidController.Get())
        look = {controller->_targetManager->_targetRotation.x, controller->_targetManager->_targetRotation.y};
    if (Engine::SceneObject* intro = character.Get()) {
        // Where the intro ends is where a free respawn puts the player.
        const Engine::Vector3 end = intro->GetTransform().Position();
        if (auto* death = Game::GameOver::PlayerDeathManager::Instance()) death->_spawnLocation = end;
        Game::GameOver::PlayerDeathManager::SetSavedSpawnLocation(end);
        const Engine::Vector3 euler = intro->GetTransform().EulerAngles();
        model->Data()->PlayerPosition = intro->GetTransform().Position();
        model->Data()->PlayerRotation = {Turn(euler.x), Turn(euler.y), Turn(euler.z)};
        Engine::Runtime::Current().Destroy(intro);
    }
    spawn->SpawnPlayer();
    if (Game::Player::PlayerObject* player = spawn->Player()) {
        if (auto* controller = player->HumanoidController.Get())
            controller->_targetManager->_targetRotation = Engine::Vector3(look.x, look.y, 0.0f);
        if (auto* metrics = player->Metrics.Get()) metrics->SetDefaultStats();
    }
    OnTutorialComplete().Raise();
}

}  // namespace Game::Cutscene::Cutscene::Custom
