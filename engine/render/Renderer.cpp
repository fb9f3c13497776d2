/*
 * Manages a renderer's materials and checks the index of line positions. Shared assets and private
 * copies live in the same list, and instanced_ tells which it holds: the shared setters clear the
 * flag, the other setters set it, and Materials() copies the entries while it is clear.
 */
#include "engine/render/Renderer.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Engine {

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> m) {
    shared_ = std::move(m);
    instanced_ = false;
}

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (shared_.empty())
        shared_.push_back(std::move(m));
    else
        shared_.front() = std::move(m);
    instanced_ = false;
}

const std::vector<MaterialPtr>& Renderer::Materials() {
    if (!instanced_) {
        // The copies replace the entries in place, so SharedMaterials() hands them out too from
        // then on. Empty slots stay, which keeps the indices.
        for (auto& m : shared_) {
            if (!m) continue;
            auto copy = std::make_shared<Material>(*m);
            copy->SetName(m->Name() + " (Instance)");
            m = copy;
        }
        instanced_ = true;
    }
    return shared_;
}

void Renderer::SetMaterials(std::vector<MaterialPtr> m) {
    shared_ = std::move(m);
    instanced_ = true;
}

MaterialPtr Renderer::GetMaterial() {
    // Going through Materials() means the first read copies every slot, not just the first.
    auto& list = Materials();
    return list.empty() ? nullptr : list.front();
}

void Renderer::SetMaterial(MaterialPtr m) {
    if (shared_.empty())
        shared_.push_back(std::move(m));
    else
        shared_.front() = std::move(m);
    instanced_ = true;
}

int Renderer::Layer() const { return Owner() ? Owner()->Layer() : 0; }

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index < 0 || index >= PositionCount()) {
        Debug::LogError("[Render] line position index " + std::to_string(index) + " is out of range", this);
        return;
    }
    positions_[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // A bad index reads as a default Vector3 without a log entry, unlike in SetPosition.
    if (index < 0 || index >= PositionCount()) return {};
    return positions_[static_cast<std::size_t>(index)];
}

}  // namespace Engine
