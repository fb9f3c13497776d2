#pragma once
// Highlights an object by moving the objects of its renderers onto the outline layer, and back.
//
// - At creation: the outline layer is taken; without renderers set, the effector targets its own
//   object (Initialize(Owner())).
// - Initialize(target): remembers the target's layer and takes the renderers of the target and its
//   children; none empties the list.
// - SetOutline(true): every live renderer's object goes to the outline layer. SetOutline(false):
//   every renderer's object goes back to the target's layer; an emptied entry logs
//   "[OutlineEffector] -> RevertToDefault : Null renderer : " + this object's name.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace Game::Environment::Effector {

class OutlineEffector : public Engine::Component {
public:
    // The layer the outline pass draws. The engine keeps no layer names: the game fixes the index.
    static constexpr int OutlineLayer = 8;

    std::vector<Engine::Ref<Engine::Renderer>> _renderers;

    void Initialize(Engine::SceneObject* target);
    void SetOutline(bool state);

    void OnCreate() override;

    int Layer() const { return _layer; }

private:
    int _outlineLayer = OutlineLayer;
    int _layer = 0;
};

}  // namespace Game::Environment::Effector
