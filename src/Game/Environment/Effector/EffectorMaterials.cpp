/*
 * Copies materials and finds them again by pointer, so two materials with the same name or
 * contents still count as different.
 */
#include "Game/Environment/Effector/EffectorMaterials.h"

#include <algorithm>

namespace Game::Environment::Effector {

Engine::MaterialPtr EffectorMaterials::Copy(const Engine::Material& material, const std::string& suffix) {
    auto copy = std::make_shared<Engine::Material>(material);
    copy->SetName(material.Name() + suffix);
    return copy;
}

std::vector<Engine::Ref<Engine::Renderer>> EffectorMaterials::RenderersOf(const Engine::SceneObject* root) {
    std::vector<Engine::Ref<Engine::Renderer>> out;
    if (!Engine::Exists(root)) return out;
    for (Engine::Renderer* renderer : root->GetComponentsInChildren<Engine::Renderer>()) out.emplace_back(renderer);
    return out;
}

int EffectorMaterials::IndexOf(const std::vector<Engine::MaterialPtr>& list, const Engine::MaterialPtr& material) {
    // Lists may hold empty entries; without this check an empty material would match one of them
    // and be given its index. With duplicates the first position is returned.
    if (!material) return -1;
    auto it = std::find(list.begin(), list.end(), material);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::string EffectorMaterials::NameOf(const Engine::Component& effector) {
    return effector.Owner() ? effector.Owner()->Name() : std::string{};
}

}  // namespace Game::Environment::Effector
