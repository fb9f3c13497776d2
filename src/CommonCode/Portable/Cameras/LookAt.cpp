/*
 * Aims the object at its target on each Sync(), and looks for a target while it has none. Adoption
 * is tried before listeners are asked, and either way the turning waits for a later call.
 */
#include "CommonCode/Portable/Cameras/LookAt.h"

#include "engine/math/Quaternion.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

ENGINE_TYPE(LookAt, "Patterns.Portable.Cameras.LookAt");

// The event is created on first use, so subscribers need not care about static initialisation
// order.
Engine::Event<LookAt*>& LookAt::OnTargetRequest() {
    static Engine::Event<LookAt*> event;
    return event;
}

void LookAt::Sync() {
    if (!_targetTransform) {
        if (Engine::Transform* adopted = AdoptTarget()) _targetTransform = adopted;
        if (!_targetTransform) OnTargetRequest().Raise(this);
        return;
    }
    Engine::Transform& own = GetTransform();
    const Engine::Vector3 d = Engine::Vector3::Scale(_targetTransform->Position() - own.Position(), Plane);
    // A zero vector gives no direction to look along.
    if (d == Engine::Vector3()) return;
    switch (_offset) {
        case OffsetType::Global:
            own.SetRotation(Engine::Quaternion::LookRotation(Engine::Vector3::Scale(d, _lookScaler), _upAxis));
            break;
        // Taking the up hint from the current rotation carries the object's roll along instead of
        // levelling it.
        case OffsetType::Local: own.SetRotation(Engine::Quaternion::LookRotation(d, own.Rotation() * _upAxis)); break;
        case OffsetType::TargetLocalPositionSyncType:
            own.SetRotation(Engine::Quaternion::LookRotation(d, own.LocalPosition()));
            break;
        case OffsetType::TargetLocal: break;
    }
}

}  // namespace Patterns::Portable::Cameras
