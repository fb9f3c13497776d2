/*
 * Shows a root's renderers with overlay copies of their first materials and can put the originals
 * back. _sharedMaterials and _instancedMaterails run in parallel: applying looks a material up in
 * the first list and takes the same index from the second, reverting goes the other way.
 * GameInitialize collects, copies and switches on; SetColor then tints the copies.
 */
#include "Game/Environment/Effector/MaterialSwapEffector.h"

#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"
#include "Game/Environment/Effector/EffectorMaterials.h"

namespace Game::Environment::Effector {

ENGINE_TYPE(MaterialSwapEffector, "Game.Environment.Effector.MaterialSwapEffector")
    .Base<Engine::Component>()
    .Implements<IVisualEffector>();

void MaterialSwapEffector::Reset() { _shader = Engine::Shader::Find(OverlayShaderName); }

void MaterialSwapEffector::SetRoot(Engine::SceneObject* root) {
    // Reverting works on _renderers, so it has to happen while that list still describes the old
    // root. SetRoot itself collects no renderers for the new one.
    if (_root && _root.Get() != root) SetActive(false);
    _root = root;
}

void MaterialSwapEffector::GameInitialize(Engine::SceneObject* root) {
    SetRoot(root);
    if (!Engine::Exists(root))
        Engine::Debug::LogError(
            "[MaterialSwapEffector] GameInitialize : Null root on " + EffectorMaterials::NameOf(*this), this);
    _renderers = EffectorMaterials::RenderersOf(root);
    for (const Engine::Ref<Engine::Renderer>& renderer : _renderers) {
        Engine::MaterialPtr first = renderer->SharedMaterial();
        if (first && EffectorMaterials::IndexOf(_sharedMaterials, first) < 0) _sharedMaterials.push_back(first);
    }
    // Called outright because SetActive makes copies only when there are none: after an earlier
    // root the list may have grown, and its new materials would have no copy.
    CreateInstances();
    SetActive(true);
}

void MaterialSwapEffector::CreateInstances() {
    _instancedMaterails.clear();
    for (const Engine::MaterialPtr& material : _sharedMaterials) {
        if (!material) {  // an empty entry set by a builder keeps its place
            _instancedMaterails.push_back(nullptr);
            continue;
        }
        Engine::MaterialPtr copy = EffectorMaterials::Copy(*material, " [Swapped]");
        copy->SetShader(_shader);
        copy->SetRenderQueue(OverlayRenderQueue);
        _instancedMaterails.push_back(std::move(copy));
    }
}

void MaterialSwapEffector::ApplyInstances() {
    for (const Engine::Ref<Engine::Renderer>& entry : _renderers) {
        Engine::Renderer* renderer = entry.Get();
        if (!renderer) continue;
        // With originals [A, B] and copies [A1, B1], a renderer showing B gets index 1 and so B1.
        // The size check covers materials listed after the copies were made.
        const int index = EffectorMaterials::IndexOf(_sharedMaterials, renderer->SharedMaterial());
        if (index < 0 || index >= static_cast<int>(_instancedMaterails.size()) ||
            !_instancedMaterails[static_cast<std::size_t>(index)]) {
            Engine::Debug::LogError("[MaterialSwapEffector] ApplyInstances INDEX LESS 0", this);
            continue;
        }
        renderer->SetSharedMaterial(_instancedMaterails[static_cast<std::size_t>(index)]);
    }
}

void MaterialSwapEffector::RevertToDefault() {
    for (const Engine::Ref<Engine::Renderer>& entry : _renderers) {
        Engine::Renderer* renderer = entry.Get();
        if (!renderer) continue;
        // The way back: B1 is found at index 1 and B is restored. Both lists must therefore stay
        // unchanged in order while the swap is on.
        const int index = EffectorMaterials::IndexOf(_instancedMaterails, renderer->SharedMaterial());
        if (index < 0) {
            Engine::Debug::LogError("[MaterialSwapEffector] INDEX LESS 0", this);
            continue;
        }
        renderer->SetSharedMaterial(_sharedMaterials[static_cast<std::size_t>(index)]);
    }
}

void MaterialSwapEffector::SetActive(bool state) { EffectorMaterials::Switch(*this, state); }

// The colour is not remembered, so it has no effect before copies exist and must be set again
// after CreateInstances.
void MaterialSwapEffector::SetColor(const Engine::Color& color) {
    for (const Engine::MaterialPtr& copy : _instancedMaterails)
        if (copy) copy->SetColor(ColorProperty, color);
}

}  // namespace Game::Environment::Effector
