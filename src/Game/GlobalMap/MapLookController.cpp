/*
 * Moves the map's look point and sets the camera height. NeedPosition is the state that dragging,
 * focusing and enabling share, and UpdateDrag is what writes it to LookRoot.
 */
#include "Game/GlobalMap/MapLookController.h"

#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

using Engine::Vector3;

Engine::Event<float>& MapLookController::OnHeightChange() {
    static Engine::Event<float> event;
    return event;
}

void MapLookController::OnEnable() {
    if (Engine::Transform* root = LookRoot.Get()) NeedPosition = root->Position();
}

void MapLookController::UpdateDrag(Engine::Vector2 delta) {
    const Engine::Transform& rig = FollowTarget ? FollowTarget->GetTransform() : GetTransform();
    Vector3 forward = rig.Forward();
    // Flattening and normalizing keep the pan speed independent of the tilt: (0, -0.8, 0.6)
    // becomes (0, 0, 1).
    forward.y = 0.0f;
    forward = forward.Magnitude() > 0.00001f ? forward.Normalized() : Vector3();
    NeedPosition += forward * (delta.y * Sens);
    NeedPosition += rig.Right() * (delta.x * Sens);
    // The clamped point is stored back, so no overshoot builds up that a drag in the other
    // direction would first have to undo.
    if (!CameraBounds.Contains(NeedPosition)) NeedPosition = CameraBounds.ClosestPoint(NeedPosition);
    if (Engine::Transform* root = LookRoot.Get()) root->SetPosition(NeedPosition);
}

void MapLookController::UpdateZoom(float delta) { SetHeight(Hieght.Percents() + Engine::Time::Delta() * delta); }

void MapLookController::SetHeight(float share) {
    // Raised before the height is stored, so a listener reading it still sees the old value.
    if (share != Hieght.Percents()) OnHeightChange().Raise(share);
    Hieght.SetPercents(share);
    if (auto* rig = FollowTarget.Get()) rig->Offset = Vector3(0.0f, 0.0f, -1.0f) * Hieght.Value();
}

// Only the stored point changes; LookRoot follows at the next UpdateDrag, which InputProcessor
// calls even for a zero drag.
void MapLookController::SetFocus(const Vector3& point) {
    NeedPosition.x = point.x;
    NeedPosition.z = point.z;
}

ENGINE_TYPE(MapLookController, "Game.GlobalMap.MapLookController")
    .Base<Engine::Component>()
    .Field("Sens", &MapLookController::Sens);

}  // namespace Game::GlobalMap
