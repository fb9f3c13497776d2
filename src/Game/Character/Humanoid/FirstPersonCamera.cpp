/*
 * Steps the first-person rig's syncers by hand, after SetActive has taken them off their own
 * updates.
 */
#include "Game/Character/Humanoid/FirstPersonCamera.h"

namespace Game::Character::Humanoid {

void FirstPersonCamera::UpdateCamera() {
    if (!Enabled) return;
    // The followers run before the look-at, so it turns after this frame's positions are set.
    if (auto* origin = _originFollow.Get()) origin->Sync();
    if (auto* follow = _follow.Get()) follow->Sync();
    if (auto* look = _look.Get()) look->Sync();
}

void FirstPersonCamera::SetActive(bool state) {
    CameraController::SetActive(state);
    using Patterns::Portable::Cameras::UpdateMode;
    // The casts give the list one element type; an empty reference stays null and is skipped.
    for (Patterns::Portable::Cameras::SyncerBehaviour* syncer :
         {static_cast<Patterns::Portable::Cameras::SyncerBehaviour*>(_look.Get()),
          static_cast<Patterns::Portable::Cameras::SyncerBehaviour*>(_follow.Get()),
          static_cast<Patterns::Portable::Cameras::SyncerBehaviour*>(_originFollow.Get())})
        if (syncer) syncer->UpdateMode = UpdateMode::ExternalUpdate;
}

}  // namespace Game::Character::Humanoid
