#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"

#include "CommonCode/Portable/Cameras/Syncer/SyncTargetReference.h"
#include "engine/camera/Camera.h"

namespace Patterns::Portable::Cameras {

void SyncerBehaviour::OnStart() {
    if (SyncOnStart) Sync();
}

void SyncerBehaviour::SyncAt(Mode moment) {
    if (UpdateMode != moment) return;
    Sync();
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

}  // namespace Patterns::Portable::Cameras
