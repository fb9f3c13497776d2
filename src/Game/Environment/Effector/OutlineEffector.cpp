#include "Game/Environment/Effector/OutlineEffector.h"

#include "engine/log/Debug.h"

namespace Game::Environment::Effector {

void OutlineEffector::OnCreate() {
    _outlineLayer = OutlineLayer;
    if (_renderers.empty()) Initialize(Owner());
}

void OutlineEffector::Initialize(Engine::SceneObject* target) {
    _renderers.clear();
    if (!target) return;
    _layer = target->Layer();
    for (Engine::Renderer* renderer : target->GetComponentsInChildren<Engine::Renderer>())
        _renderers.emplace_back(renderer);
}

void OutlineEffector::SetOutline(bool state) {
    for (const Engine::Ref<Engine::Renderer>& entry : _renderers) {
        Engine::Renderer* renderer = entry.Get();
        if (!renderer) {
            if (!state)
                Engine::Debug::LogError(
                    "[OutlineEffector] -> RevertToDefault : Null renderer : " + (Owner() ? Owner()->Name() : ""), this);
            continue;
        }
        renderer->Owner()->SetLayer(state ? _outlineLayer : _layer);
    }
}

}  // namespace Game::Environment::Effector
