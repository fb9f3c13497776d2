/*
 * Keeps a list of entities and a leader reference, and answers who belongs and which transform to
 * follow. Membership changes go through a linear search by entity, and ProcessDie feeds a fallen
 * creature's entity into that same removal. SetPlayerGroup fixes the leader from outside, while
 * ChooseLeader picks one from the list.
 */
#include "Game/Creatures/SmartAI/Group/AIGroup.h"

#include <algorithm>

#include "Game/CombatSystem/DamageReceiver.h"

namespace Game::Environment::SmartAI::Group {

using Game::CombatSystem::DamageReceiver;

Engine::Transform* AIGroup::LeaderTransform() const {
    GameEntity* leader = Leader();
    if (!leader) return nullptr;
    if (!_isPlayerGroup) return &leader->GetTransform();
    auto* receiver = leader->Get<DamageReceiver>();
    return receiver ? &receiver->GetTransform() : nullptr;
}

bool AIGroup::HasMember(GameEntity* entity) const {
    return entity && std::find(_grouped.begin(), _grouped.end(), entity) != _grouped.end();
}

void AIGroup::AddMember(GameEntity* entity) { _grouped.emplace_back(entity); }

void AIGroup::RemoveMember(GameEntity* entity) {
    auto it = std::find(_grouped.begin(), _grouped.end(), entity);
    // Erasing the end iterator is undefined behaviour, so an entity that is not in the list must
    // be skipped here.
    if (it != _grouped.end()) _grouped.erase(it);
}

void AIGroup::ChooseLeader() {
    if (Leader()) return;
    _leader = nullptr;
    for (const auto& member : _grouped) {
        GameEntity* entity = member.Get();
        if (!entity) continue;
        auto* receiver = entity->Get<DamageReceiver>();
        if (receiver && receiver->IsActive()) {
            _leader = entity;
            return;
        }
    }
}

void AIGroup::SetPlayerGroup(GameEntity* player) {
    _leader = player;
    _isPlayerGroup = true;
}

void AIGroup::ProcessDie(DamageReceiver* receiver, Engine::Transform* /*killer*/) {
    if (receiver) RemoveMember(receiver->Entity());
}

}  // namespace Game::Environment::SmartAI::Group
