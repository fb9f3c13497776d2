#pragma once
// The build selector: while active, casts a ray of `maxDistance` from its root every frame and holds
// the construction part under the aim (the nearest BuildObjectComponent on the hit collider's object
// or its ancestors; none without a hit). A change of the part raises OnObjectSelected(new part) before
// it is stored. Switching the selector off, or taking its root away, empties the selection.
//
// The root is the build camera the hub hands over (`Inject`); on its first frame the selector falls
// back to its own transform when no root was handed over yet.
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/physics/Physics.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

class RaycastSelection : public Engine::Component {
public:
    int layerMask = Engine::Physics::DefaultRaycastLayers;  // scene data
    float maxDistance = 5.0f;

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value);
    BuildObjectComponent* BuildObject() const { return _buildObject.Get(); }
    void SetBuildObject(BuildObjectComponent* value);
    Engine::Transform* Root() const { return _root.Get(); }
    void Inject(Engine::Transform* root);

    Engine::Event<BuildObjectComponent*>& OnObjectSelected() { return onObjectSelected_; }

    void OnStart() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::Transform> _root;
    Engine::Ref<BuildObjectComponent> _buildObject;
    bool _isActive = false;
    bool rootInjected_ = false;
    Engine::Event<BuildObjectComponent*> onObjectSelected_;
};

ENGINE_TYPE(RaycastSelection, "Game.BuildSystem.RaycastSelection")
    .Field("layerMask", &RaycastSelection::layerMask)
    .Field("maxDistance", &RaycastSelection::maxDistance);

}  // namespace Game::BuildSystem
