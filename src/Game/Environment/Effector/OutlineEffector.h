#pragma once
// Highlights an object by moving the objects of its renderers onto the layer named "Outline", and back.
//
// - At creation: the outline layer is looked up by name (content's layer table names it); without
//   renderers set, the effector targets its own object (Initialize(Owner())).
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
    static constexpr const char* OutlineLayerName = "Outline";

    std::vector<Engine::Ref<Engine::Renderer>> _renderers;

    void Initialize(Engine::SceneObject* target);
    void SetOutline(bool state);

    void OnCreate() override;

    // The target's own layer, and the outline layer (-1 when no layer is named "Outline").
    int Layer() const { return _layer; }
    int OutlineLayer() const { return _outlineLayer; }

private:
    int _outlineLayer = -1;
    int _layer = 0;
};

}  // namespace Game::Environment::Effector
