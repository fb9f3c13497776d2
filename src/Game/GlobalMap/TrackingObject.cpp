/*
 * Gives a map marker its position and box, and ties its membership in the shared list to being
 * enabled.
 */
#include "Game/GlobalMap/TrackingObject.h"

#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

Engine::Transform* TrackingObject::Target() const {
    if (Engine::Transform* target = _target.Get()) return target;
    return &GetTransform();
}

Engine::Bounds TrackingObject::Bounds() const {
    Engine::Bounds box;
    // With the target at 0, Size 2 and no Offset on an axis, the centre is 1 and the box runs from
    // -1 to 3.
    box.center = Target()->Position() + Size * 0.5f + Offset;
    box.extents = Size;
    return box;
}

void TrackingObject::OnEnable() {
    if (_trackingList) _trackingList->AddModule(Engine::Ref<TrackingObject>(this));
}

void TrackingObject::OnDisable() {
    if (_trackingList) _trackingList->RemoveModule(Engine::Ref<TrackingObject>(this));
}

ENGINE_TYPE(TrackingObject, "Game.GlobalMap.TrackingObject").Base<Engine::Component>();

}  // namespace Game::GlobalMap
