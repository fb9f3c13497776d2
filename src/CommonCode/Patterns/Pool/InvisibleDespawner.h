#pragma once
// Returns its object to the pool once its renderer is seen by no camera: checked every frame while the
// renderer exists. Despawn() returns the object at once. Reset() (authoring) takes the renderer of
// this object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

namespace Patterns::Pool {

class InvisibleDespawner : public Engine::Component {
public:
    Engine::Ref<Engine::Renderer> _renderer;

    void Reset();
    void Despawn();

    void OnFrame() override;
};

}  // namespace Patterns::Pool
