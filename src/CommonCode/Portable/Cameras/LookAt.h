#pragma once
// A syncer that turns its own object toward a target transform.
//
// Sync(): without a target it first tries AdoptTarget; still without one it raises the class-wide
// OnTargetRequest(this), so a listener can set TargetTransform, and turns nothing in that call.
// Otherwise d = (target position - own position) x Plane (a 0 flattens that axis), and by _offset:
//   Global: look along d x _lookScaler with _upAxis as up hint;
//   Local: look along d with the own rotation x _upAxis as up hint;
//   TargetLocalPositionSyncType: look along d with the own local position as up hint;
//   TargetLocal: no change.
// A zero d leaves the rotation as it is. Clear() does nothing.
#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"

namespace Patterns::Portable::Cameras {

class LookAt : public SyncerBehaviour {
public:
    static Engine::Event<LookAt*>& OnTargetRequest();

    Engine::Vector3 _lookScaler{1.0f, 1.0f, 1.0f};
    OffsetType _offset = OffsetType::Global;
    Engine::Vector3 _upAxis{0.0f, 1.0f, 0.0f};
    Engine::Vector3 Plane{1.0f, 1.0f, 1.0f};

    Engine::Transform* TargetTransform() const { return _targetTransform.Get(); }
    void SetTargetTransform(Engine::Transform* target) { _targetTransform = target; }

    void Sync() override;
    void Clear() override {}

private:
    Engine::Ref<Engine::Transform> _targetTransform;
};

}  // namespace Patterns::Portable::Cameras
