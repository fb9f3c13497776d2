/*
 * Drives the syncers: the frame hooks pass their moment to SyncAt(), which runs Sync() only when
 * it matches UpdateMode.
 */
#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"

#include "CommonCode/Portable/Cameras/Syncer/SyncTargetReference.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Patterns::Portable::Cameras {

void SyncerBehaviour::OnStart() {
    // Runs whatever the UpdateMode is, and leaves Submodule alone.
    if (SyncOnStart) Sync();
}

void SyncerBehaviour::SyncAt(Mode moment) {
    if (UpdateMode != moment) return;
    Sync();
    // Calls Sync() directly, so the submodule's own UpdateMode is not asked and its own Submodule
    // is not reached.
    if (auto* sub = Submodule.Get()) sub->Sync();
}

Engine::Transform* SyncerBehaviour::AdoptTarget() const {
    Engine::Transform* target = nullptr;
    if (FollowCamera)
        if (Engine::Camera* main = Engine::Camera::Main()) target = &main->GetTransform();
    if (SyncToInstance)
        if (SyncTargetReference* reference = SyncTargetReference::Instance()) target = reference->Transform();
    return target;
}

void SyncerBehaviour::Unsupported(const std::string& operation) {
    if (unsupportedLogged_) return;
    // One flag covers every operation: after a logged Sync, an unsupported Clear stays silent.
    unsupportedLogged_ = true;
    Engine::Debug::LogError(operation + " is not supported on \"" + Owner()->Name() + "\": nothing changes", this);
}

}  // namespace Patterns::Portable::Cameras
