/*
 * Picks one renderer of the list to show, either from a percentage or by stepping the index `i`,
 * with Show doing the switching for both. UpdateMesh leaves `i` alone.
 */
#include "Game/Retired/MeshChange.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Retired {

ENGINE_TYPE(MeshChange, "Game.Retired.MeshChange");

void MeshChange::UpdateMesh(float percents) {
    const int count = GetRenderersLength();
    // With 4 renderers, 0.25 gives 0.75 x 4 - 1 = 2, and 1.0 gives -1, which the clamp below lifts
    // to 0.
    int k = Engine::Invariant::TruncToInt((1.0f - percents) * static_cast<float>(count) - 1.0f);
    Engine::Debug::Log(Engine::Invariant::FormatFloat(percents) + "renderers.Length " + std::to_string(count) +
                           "    cureent Mesh " + std::to_string(k),
                       this);
    k = Engine::Mathf::Clamp(k, 0, count - 1);
    Show(k);
}

void MeshChange::Next() {
    i = Engine::Mathf::Clamp(i + 1, 0, GetRenderersLength() - 1);
    Show(i);
}

void MeshChange::Show(int k) {
    for (std::size_t n = 0; n < renderers.size(); ++n)
        if (Engine::Renderer* r = renderers[n].Get()) r->SetEnabled(static_cast<int>(n) == k);
}

Engine::Vector3 MeshChange::GetCutPosition() const { return GetTransform().Position() + deltaCut; }

void MeshChange::SetDeltaCut() {
    const Engine::SceneObject* cut = cut_obj.Get();
    if (!cut) {
        Engine::Debug::LogWarning("[MeshChange] No cut object: deltaCut stays " + deltaCut.ToString(), this);
        return;
    }
    // A plain difference of positions: GetCutPosition follows the object when it moves, but the
    // offset does not turn with it.
    deltaCut = cut->GetTransform().Position() - GetTransform().Position();
}

}  // namespace Game::Retired
