/*
 * Casts a ray centred on the object's own position and moves the object to the hit, so each hit
 * decides where the next cast starts.
 */
#include "CommonCode/Tools/Placement/RaycastSyncer.h"

#include "engine/core/Transform.h"
#include "engine/io/App.h"
#include "engine/math/Quaternion.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Placement {

ENGINE_TYPE(RaycastSyncer, "Tools.Placement.RaycastSyncer");

void RaycastSyncer::OnFrame() {
    const bool running = Engine::App::IsRunningAsGame();
    if (Mode == Placement::Mode::Both || (Mode == Placement::Mode::Runtime && running) ||
        (Mode == Placement::Mode::Editor && !running))
        Sync();
}

void RaycastSyncer::Sync() {
    Engine::Transform& t = GetTransform();
    const Engine::Vector3 start = t.Position() - RaycastDirection * 0.5f;
    // The length of RaycastDirection is also the reach: at height 2, (0, -1, 0) covers 2.5 down to
    // 1.5. A miss leaves the transform as it was.
    if (!Engine::Physics::Raycast(start, RaycastDirection, info, RaycastDirection.Magnitude(), RaycastMask,
                                  QueryTriggerInteraction))
        return;
    if (Position) t.SetPosition(info.point);
    if (Rotation) t.SetRotation(Engine::Quaternion::LookRotation(t.Forward(), info.normal));
}

}  // namespace Tools::Placement
