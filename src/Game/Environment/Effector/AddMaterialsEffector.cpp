/*
 * Layers extra materials over renderers and takes them off again without touching the renderers'
 * own entries. Copies are made once, appended by ApplyInstances and later recognised by pointer,
 * so _instancedMaterails is the only record of what was added.
 */
#include "Game/Environment/Effector/AddMaterialsEffector.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"
#include "Game/Environment/Effector/EffectorMaterials.h"

namespace Game::Environment::Effector {

ENGINE_INTERFACE(IVisualEffector, "Game.Environment.Effector.IVisualEffector");
ENGINE_TYPE(AddMaterialsEffector, "Game.Environment.Effector.AddMaterialsEffector")
    .Base<Engine::Component>()
    .Implements<IVisualEffector>();

void AddMaterialsEffector::Initialize() {
    if (_targetRenderers.empty()) InitializeRenderers();
}

void AddMaterialsEffector::InitializeRenderers() { _targetRenderers = EffectorMaterials::RenderersOf(Owner()); }

void AddMaterialsEffector::CreateInstances() {
    // The old copies are forgotten here, and IsCopy knows only the current list. Revert before
    // rebuilding, or the layers already on the renderers can no longer be found and removed.
    _instancedMaterails.clear();
    for (const Engine::MaterialPtr& material : _addMaterials) {
        if (!material) {
            Engine::Debug::LogError(
                "[AddMaterialsEffector] " + EffectorMaterials::NameOf(*this) + ": an empty material is left out", this);
            continue;
        }
        _instancedMaterails.push_back(EffectorMaterials::Copy(*material, " [Instance]"));
    }
}

// An empty material never counts as a copy, so empty slots on a renderer survive a revert.
bool AddMaterialsEffector::IsCopy(const Engine::MaterialPtr& material) const {
    return EffectorMaterials::IndexOf(_instancedMaterails, material) >= 0;
}

void AddMaterialsEffector::ApplyInstances() {
    for (const Engine::Ref<Engine::Renderer>& entry : _targetRenderers) {
        Engine::Renderer* renderer = entry.Get();
        if (!renderer) continue;
        std::vector<Engine::MaterialPtr> materials = renderer->SharedMaterials();
        // One copy found is enough to skip the renderer, which makes repeated calls harmless: [A,
        // B] with copy X becomes [A, B, X], and a second call leaves it so.
        if (std::any_of(materials.begin(), materials.end(), [this](const auto& m) { return IsCopy(m); })) continue;
        materials.insert(materials.end(), _instancedMaterails.begin(), _instancedMaterails.end());
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void AddMaterialsEffector::RevertToDefault() {
    for (const Engine::Ref<Engine::Renderer>& entry : _targetRenderers) {
        Engine::Renderer* renderer = entry.Get();
        if (!renderer) continue;
        std::vector<Engine::MaterialPtr> materials = renderer->SharedMaterials();
        // Removal goes by identity, not position, so materials added after the copies stay, in
        // their order.
        std::erase_if(materials, [this](const auto& m) { return IsCopy(m); });
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void AddMaterialsEffector::SetActive(bool state) { EffectorMaterials::Switch(*this, state); }

}  // namespace Game::Environment::Effector
