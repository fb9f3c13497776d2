#pragma once
// The registry of the live interaction options of a scene, in registration order (an option is in it
// exactly while its component is enabled). Owned by the scene's InteractionController.
//
// AddInBounds(bounds, yield) walks the registry by index and hands `yield` each option that is alive,
// active and not composite, whose position lies in the box (faces count), or whose enabled collider's
// bounds overlap it (touching counts). The walk reads the live list: the registry must not change
// while `yield` runs (the selection copies the candidates into its own buffer).
// GetEnvironment(root, radius): AddInBounds of the box centred on `root` whose size is `radius` on
// every axis (half-extent radius / 2).
// IsNear(module, point, radius): the closest point of its enabled collider, or else its position, lies
// strictly within `radius` of `point`.
#include <cstddef>
#include <utility>

#include "CommonCode/Scriptable/SerializableList/GameCollection.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"

namespace SciptableObjects::SerializableList {

class InteractableList : public GameCollection<Engine::Ref<Game::Interaction::InteractableModule>> {
public:
    using Module = Game::Interaction::InteractableModule;

    template <class Yield>
    void AddInBounds(const Engine::Bounds& bounds, Yield&& yield) const {
        for (std::size_t i = 0; i < _modules.size(); ++i) {
            Module* module = _modules[i].Get();
            if (!module || !module->IsActive() || module->IsComposite()) continue;
            if (bounds.Contains(module->GetTransform().Position()) || ColliderReaches(*module, bounds)) yield(*module);
        }
    }

    template <class Yield>
    void GetEnvironment(const Engine::Transform& root, float radius, Yield&& yield) const {
        AddInBounds(Engine::Bounds(root.Position(), Engine::Vector3(radius, radius, radius)),
                    std::forward<Yield>(yield));
    }

    static bool IsNear(Module& module, const Engine::Vector3& point, float radius);

private:
    static bool ColliderReaches(Module& module, const Engine::Bounds& bounds);
};

}  // namespace SciptableObjects::SerializableList
