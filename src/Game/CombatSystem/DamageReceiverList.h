#pragma once
// The shared registry of the enabled damage receivers: each receiver adds itself when enabled and
// removes itself when disabled. Aiming walks `Modules()` in order; creature targeting asks for the
// receivers around it.
//
// `GetEnvironment(root, radius)`: every live receiver of the list, in list order, whose distance from
// a centre is strictly below a radius. For a receiver with `Invisibility` t (clamped to 0..1) the
// centre is root's position moved along root's forward by radius x 0.5 x t, and the radius is
// radius x (1 - 0.5 x t). The asking object's own receiver is not left out.
#include <vector>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/ScriptableList.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "engine/core/Ref.h"

namespace SciptableObjects::SerializableList {

class DamageReceiverList : public Patterns::Modularity::ScriptableModularSystem::ScriptableList<
                               Engine::Ref<Game::CombatSystem::DamageReceiver>> {
public:
    ENGINE_SETTINGS_ASSET(DamageReceiverList)
    using ScriptableList::ScriptableList;

    // Handles: a caller may keep the list across frames (a receiver destroyed meanwhile reads empty).
    std::vector<Engine::Ref<Game::CombatSystem::DamageReceiver>> GetEnvironment(const Engine::Transform& root,
                                                                                float radius) const;
};

}  // namespace SciptableObjects::SerializableList
