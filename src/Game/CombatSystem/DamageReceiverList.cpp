/*
 * Picks the listed receivers that lie inside a sphere around a transform, with the sphere shaped
 * anew for each receiver by its own `Invisibility`.
 */
#include "Game/CombatSystem/DamageReceiverList.h"

#include "Game/CombatSystem/DamageReceiver.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace SciptableObjects::SerializableList {

std::vector<Engine::Ref<Game::CombatSystem::DamageReceiver>> DamageReceiverList::GetEnvironment(
    const Engine::Transform& root, float radius) const {
    std::vector<Engine::Ref<Game::CombatSystem::DamageReceiver>> found;
    const Engine::Vector3 position = root.Position();
    const Engine::Vector3 forward = root.Forward();
    for (const auto& item : _modules) {
        Game::CombatSystem::DamageReceiver* receiver = item.Get();
        if (!receiver) continue;
        const float t = Engine::Mathf::Clamp01(receiver->Invisibility);
        // With radius 10 and t = 1 the centre moves 5 ahead and r shrinks to 5: the reach ahead
        // stays 10, while nothing behind root is found.
        const Engine::Vector3 centre = position + forward * (radius * 0.5f * t);
        const float r = radius * (1.0f - 0.5f * t);
        if (Engine::Vector3::Distance(receiver->GetTransform().Position(), centre) < r) found.emplace_back(receiver);
    }
    return found;
}

}  // namespace SciptableObjects::SerializableList
