/*
 * Drives two sound state machines from the player's update event. OnStart initializes both,
 * enabling subscribes to the event and disabling unsubscribes, and each update looks up the zone
 * at the look rig and passes its type to both machines. The last type is not remembered here, so
 * SetState is repeated on each update inside a zone.
 */
#include "Systems/SoundSystem/GameSoundManager.h"

#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Systems/SoundSystem/SoundZoneManager.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::SoundSystem {

ENGINE_TYPE(GameSoundManager, "Systems.SoundSystem.GameSoundManager").Base<Engine::Component>();

using Game::Player::PlayerObject;

namespace {
// The root of the player's look rig; the body when the rig is not there.
Engine::Transform* LookRigRoot() {
    PlayerObject* player = PlayerObject::Instance();
    if (!player) return nullptr;
    if (auto* controller = player->HumanoidController.Get())
        if (Engine::Transform* root = controller->_targetManager->_targetRoot.Get()) return root;
    return PlayerObject::Body();
}
}  // namespace

void GameSoundManager::SetState(AmbientSoundType type) {
    if (auto* machine = AmbientStateMachine.Get()) machine->SetState(type);
    if (auto* machine = AdditiveStateMachine.Get()) machine->SetState(type);
}

void GameSoundManager::OnStart() {
    if (auto* machine = AmbientStateMachine.Get()) machine->InitializeStateMachine();
    if (auto* machine = AdditiveStateMachine.Get()) machine->InitializeStateMachine();
}

void GameSoundManager::OnEnable() {
    updateToken_ = PlayerObject::OnPlayerUpdate().Add(this, &GameSoundManager::OnPlayerUpdate);
}

void GameSoundManager::OnDisable() { PlayerObject::OnPlayerUpdate().Remove(updateToken_); }

void GameSoundManager::OnPlayerUpdate() {
    // Runs before the early return, so the additive machine is checked even when there is no look
    // position or zone manager.
    if (auto* machine = AdditiveStateMachine.Get()) machine->CheckState();
    Engine::Transform* root = LookRigRoot();
    SoundZoneManager* zones = SoundZoneManager::Instance();
    if (!root || !zones) return;
    if (SoundZone* zone = zones->GetZone(root->Position())) SetState(zone->Type);
}

}  // namespace Systems::SoundSystem
