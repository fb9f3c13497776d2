/*
 * Chooses the entity a creature is concerned with from two inputs: damage reports, which fill a
 * remembered list, and a repeating search, which rebuilds the candidate list from that memory plus
 * the receivers nearby. The lists hold handles, so an entry can go empty between two searches and
 * is filtered out before a choice. Each choice ends in `SetTargetObject`, which stores the target
 * and raises the event. A creature led by another one, outside the player's group, does not
 * choose: it passes damage up to the leader and copies the leader's target at its next search.
 */
#include "Game/Creatures/SmartAI/Modules/SmartAITarget.h"

#include <algorithm>
#include <limits>

#include "Game/Core/ECS/Components/AIBalanceComponent.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Creatures/SmartAI/Modules/AIGroupMember.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Environment::SmartAI::Modules {

ENGINE_TYPE(SmartAITarget, "Game.Environment.SmartAI.Modules.SmartAITarget")
    .Base<Patterns::Modularity::SerializableMonoModule>();

namespace {

using Game::Core::Development::Components::AIBalanceComponent;
using Game::Core::Development::Components::BalanceHandlerComponent;

// An empty result means "no row", and the callers differ on it: `Power` counts 0, the comparisons
// answer false, and `ChooseNearest` keeps the candidate.
std::shared_ptr<Game::DataBase::Classes::SourceBalance> SourceOf(Patterns::ECS::GameEntity* entity) {
    auto* handler = entity ? entity->Get<BalanceHandlerComponent>() : nullptr;
    return handler ? handler->SourceBalance() : nullptr;
}

}  // namespace

void SmartAITarget::SetTargetObject(GameEntity* value) {
    // The search sets a target at each pass, so without this check listeners would be called every
    // half second for an unchanged target.
    if (_targetObject.Get() == value) return;
    _targetObject = value;
    OnTargetChanged.Raise(value);
}

SmartAIMove* SmartAITarget::Move() {
    GameEntity* entity = Entity();
    return entity ? entity->Get<SmartAIMove>() : nullptr;
}

AIGroupMember* SmartAITarget::GroupMember() {
    GameEntity* entity = Entity();
    return entity ? entity->Get<AIGroupMember>() : nullptr;
}

SmartAITarget::DamageReceiver* SmartAITarget::GetDamageReceiver() {
    GameEntity* entity = Entity();
    return entity ? entity->Get<DamageReceiver>() : nullptr;
}

std::shared_ptr<Game::DataBase::Classes::SourceBalance> SmartAITarget::SourceBalance() { return SourceOf(Entity()); }

std::shared_ptr<AIBehaviourBalance> SmartAITarget::BehaviourBalance() {
    GameEntity* entity = Entity();
    auto* balance = entity ? entity->Get<AIBalanceComponent>() : nullptr;
    return balance ? balance->BehaviourBalance() : nullptr;
}

std::int32_t SmartAITarget::Power() {
    auto source = SourceBalance();
    // Only the other's `FoodChain` is compared with this sum, never its aggression. With
    // `FoodChain` 3, `Aggression` 1 and a delta of 1 the power is 5: stronger than a 4, weaker
    // than a 6, neither against a 5.
    return (source ? source->FoodChain() + source->Aggression() : 0) + _aggressionDelta;
}

bool SmartAITarget::IsWeaker(GameEntity* other) {
    auto source = SourceOf(other);
    return source && Power() < source->FoodChain();
}

bool SmartAITarget::IsStronger(GameEntity* other) {
    auto source = SourceOf(other);
    return source && Power() > source->FoodChain();
}

// A pending forgetting routine is left running: it would only empty the attackers again, and a new
// report restarts it.
void SmartAITarget::SetActive(bool /*state*/) {
    _enemies.clear();
    _damageEnemies.clear();
    SetTargetObject(nullptr);
}

void SmartAITarget::AddEnemyByDamage(DamageReceiver* enemy) {
    if (!Engine::Exists(enemy) || !Owner() || !Owner()->ActiveInHierarchy()) return;
    // Compared by transform and by entity, so a receiver on another object of the same creature is
    // also recognised as itself.
    if (&enemy->GetTransform() == &GetTransform() || (Entity() && enemy->Entity() == Entity())) return;
    if (AIGroupMember* member = GroupMember(); member && member->IsGroupPart()) {
        Group::AIGroup* group = member->Group();
        GameEntity* leader = group ? group->Leader() : nullptr;
        // The test against the own entity stops a leader from handing the report to itself without
        // end. When the leader has no target module, the member falls through and remembers the
        // attacker itself.
        if (leader && leader != Entity() && !group->IsPlayerGroup())
            if (auto* leaderTarget = leader->Get<SmartAITarget>()) {
                leaderTarget->AddEnemyByDamage(enemy);
                return;
            }
    }
    AddDamageEnemy(enemy);
    // Runs for an attacker already listed too, and one timer serves the whole list: hits at 0 s
    // and 10 s keep all attackers until 25 s.
    RestartForgetting();
}

void SmartAITarget::AddDamageEnemy(DamageReceiver* enemy) {
    const Engine::Ref<DamageReceiver> ref(enemy);
    if (std::find(_damageEnemies.begin(), _damageEnemies.end(), ref) != _damageEnemies.end()) return;
    if (AIGroupMember* member = GroupMember(); member && member->CompareLeader(&enemy->GetTransform())) return;
    _damageEnemies.push_back(ref);
    // Makes the attacker a candidate at once; the next search rebuilds this list from the
    // attackers anyway.
    _enemies.push_back(ref);
}

void SmartAITarget::RestartForgetting() {
    // The older wait has to go first, or it would end early and wipe an attacker that was just
    // reported.
    Engine::StopRoutine(_forget);
    _forget = Engine::StartRoutine(this, ForgetRoutine());
}

Engine::Routine SmartAITarget::ForgetRoutine() {
    co_await _forgetWait;
    // The candidates still hold the forgotten attackers until the next search overwrites them.
    _damageEnemies.clear();
}

void SmartAITarget::OnDamageSent(GameEntity* sender, GameEntity* /*target*/,
                                 const Game::DataBase::Classes::AttackData& /*attack*/) {
    if (!sender) return;
    AddEnemyByDamage(sender->Get<DamageReceiver>());
    // Raised only from 0, so repeated hits do not add up and a delta set elsewhere stays. This
    // happens even when the report above was ignored or went to the leader.
    if (_aggressionDelta == 0) _aggressionDelta = 1;
}

void SmartAITarget::Initialize(Engine::Component* owner) {
    LogicComponent::Initialize(owner);
    // `OnEnable` may have run before there was an entity to find a receiver on, so the
    // subscription is tried again after binding.
    if (Enabled() && Owner() && Owner()->ActiveInHierarchy()) Listen();
}

void SmartAITarget::OnEnable() {
    // Ends an earlier loop, so that enabling again does not leave two searches running.
    Engine::StopRoutine(_search);
    if (Owner() && Owner()->ActiveInHierarchy()) _search = Engine::StartRoutine(this, SearchRoutine());
    Listen();
}

void SmartAITarget::Listen() {
    DamageReceiver* receiver = GetDamageReceiver();
    if (receiver == _listened.Get()) return;
    // Used here to drop the old subscription, so whatever `OnDisable` does also happens on a
    // change of receiver, while the search keeps running.
    OnDisable();
    if (receiver) {
        _listened = receiver;
        _damageSent = receiver->OnDamageSent.Add(this, &SmartAITarget::OnDamageSent);
    }
}

void SmartAITarget::OnDisable() {
    if (DamageReceiver* receiver = _listened.Get()) receiver->OnDamageSent.Remove(_damageSent);
    _listened = nullptr;
}

Engine::Routine SmartAITarget::SearchRoutine() {
    co_await _searchWait;
    for (;;) {
        Search();
        co_await _searchWait;
    }
}

void SmartAITarget::Search() {
    // Starting from the attackers keeps them as candidates even outside the reaction radius, and
    // drops what the previous search found.
    _enemies = _damageEnemies;
    AIGroupMember* member = GroupMember();
    Group::AIGroup* group = member ? member->Group() : nullptr;
    GameEntity* leader = group ? group->Leader() : nullptr;
    // A leader is found only through a member and its group, so both can be dereferenced after the
    // first test.
    if (leader && !member->IsSingleOrLeader() && !group->IsPlayerGroup()) {
        if (auto* leaderTarget = leader->Get<SmartAITarget>())
            SetTargetObject(leaderTarget->TargetObject());
        else
            Engine::Debug::LogException("leaderTargetComponent", "NullReferenceException", this);
        return;
    }
    if (!DamagableList) return;
    auto row = BehaviourBalance();
    // An attacker within the radius ends up in the list twice; the strict comparison in
    // `ChooseNearest` makes the second entry change nothing.
    for (auto& receiver : DamagableList->GetEnvironment(GetTransform(), row ? row->ReactionRadius : 0.0f))
        _enemies.push_back(receiver);
    ChooseNearest();
}

void SmartAITarget::ChooseNearest() {
    AIGroupMember* member = GroupMember();
    Group::AIGroup* group = member ? member->Group() : nullptr;
    // Empty handles must be removed here, because the distance loop dereferences each remaining
    // one without a check.
    std::erase_if(_enemies, [&](const Engine::Ref<DamageReceiver>& ref) {
        DamageReceiver* receiver = ref.Get();
        if (!receiver || !receiver->IsActive()) return true;
        if (&receiver->GetTransform() == &GetTransform()) return true;
        if (group && (group->HasMember(receiver->Entity()) || group->LeaderTransform() == &receiver->GetTransform()))
            return true;
        auto source = SourceOf(receiver->Entity());
        return source && source->FoodChain() == -1;
    });
    const Engine::Vector3 here = GetTransform().Position();
    GameEntity* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& ref : _enemies) {
        GameEntity* entity = ref->Entity();
        if (!entity) continue;
        const float distance = Engine::Vector3::Distance(here, entity->GetTransform().Position());
        // Infinity lets the first candidate win, and a tie keeps the earlier one: of distances 7,
        // 4 and 4 the second entry is chosen.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = entity;
        }
    }
    // With no candidate left this is null, which clears the target.
    SetTargetObject(best);
}

}  // namespace Game::Environment::SmartAI::Modules
