/*
 * Switches the layer of a set of objects between two stored numbers. Initialize() fills the
 * renderer list and the layer to go back to, OnCreate() looks up the outline layer, and
 * SetOutline() walks the list and writes one or the other.
 */
#include "Game/Environment/Effector/OutlineEffector.h"

#include "engine/core/LayerMask.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"
#include "Game/Environment/Effector/EffectorMaterials.h"

namespace Game::Environment::Effector {

ENGINE_TYPE(OutlineEffector, "Game.Environment.Effector.OutlineEffector").Base<Engine::Component>();

void OutlineEffector::OnCreate() {
    _outlineLayer = Engine::LayerMask::NameToLayer(OutlineLayerName);
    if (_renderers.empty()) Initialize(Owner());
}

void OutlineEffector::Initialize(Engine::SceneObject* target) {
    _renderers.clear();
    if (!Engine::Exists(target)) return;
    // SetOutline(false) restores this value, so call Initialize() while the outline is off;
    // otherwise the outline layer itself would be remembered.
    _layer = target->Layer();
    _renderers = EffectorMaterials::RenderersOf(target);
}

void OutlineEffector::SetOutline(bool state) {
    for (const Engine::Ref<Engine::Renderer>& entry : _renderers) {
        Engine::Renderer* renderer = entry.Get();
        if (!renderer) {
            if (!state)
                Engine::Debug::LogError(
                    "[OutlineEffector] -> RevertToDefault : Null renderer : " + EffectorMaterials::NameOf(*this), this);
            continue;
        }
        renderer->Owner()->SetLayer(state ? _outlineLayer : _layer);
    }
}

}  // namespace Game::Environment::Effector
