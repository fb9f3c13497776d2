/*
 * Casts a ray each frame and passes the part it finds to SetBuildObject, the one place that stores
 * a part and raises the event. Switching off and losing the root go through it too, so listeners
 * hear of those as well.
 */
#include "Game/Core/BuildSystem/RaycastSelection.h"

#include "engine/core/SceneObject.h"

namespace Game::BuildSystem {

void RaycastSelection::SetIsActive(bool value) {
    _isActive = value;
    if (!value) SetBuildObject(nullptr);
}

void RaycastSelection::SetBuildObject(BuildObjectComponent* value) {
    if (value == _buildObject.Get()) return;
    // A listener that reads BuildObject() during the event still gets the previous part.
    onObjectSelected_.Raise(value);
    _buildObject = value;
}

void RaycastSelection::Inject(Engine::Transform* root) {
    // Set for a null root too, so OnStart does not replace a root that was taken away on purpose.
    rootInjected_ = true;
    _root = root;
    if (!root) SetBuildObject(nullptr);
}

void RaycastSelection::OnStart() {
    // A build camera enabled before this first frame has already handed over its root.
    if (!rootInjected_) _root = &GetTransform();
}

void RaycastSelection::OnFrame() {
    Engine::Transform* root = _root.Get();
    if (!_isActive || !root) return;
    Engine::RaycastHit hit;
    BuildObjectComponent* part = nullptr;
    if (Engine::Physics::Raycast(root->Position(), root->Forward(), hit, maxDistance, layerMask) && hit.collider)
        part = hit.collider->Owner()->GetComponentInParent<BuildObjectComponent>();
    SetBuildObject(part);
}

}  // namespace Game::BuildSystem
