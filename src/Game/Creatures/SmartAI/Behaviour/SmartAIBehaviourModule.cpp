/*
 * Gives the behaviour states their shared view of the creature: its modules, its target, its
 * movement and the combat conditions. Module lookups go through per-state caches, and the helpers
 * built on them turn a missing module into a neutral result such as null, false, 0 or no action.
 * Flags and floats come from the root's property list, so the whole tree decides on the same
 * values. Strength and reach are passed on to the target-found parent under that root.
 */
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"

#include <cmath>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/EventProperty.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/FloatProperty.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/ECS/Components/AIBalanceComponent.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/TargetFoundBehaviourParent.h"
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviour.h"
#include "Game/Creatures/SmartAI/Modules/AIGroupMember.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIAttack.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITarget.h"
#include "Game/Drop/DropModule.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMeshAgent.h"

namespace Patterns::Modularity::ScriptableModularSystem {

namespace Modules = Game::Environment::SmartAI::Modules;

namespace {
// An empty result is stored as well, but Get() then yields null and the next call searches again.
// That lets states be initialized before the creature's modules exist.
template <class M>
M* Cached(Engine::Ref<M>& cache, Patterns::ECS::GameEntity* entity) {
    if (M* module = cache.Get()) return module;
    if (!entity) return nullptr;
    M* module = entity->Get<M>();
    cache = module;
    return module;
}
}  // namespace

Game::CombatSystem::DamageReceiver* SmartAIBehaviourModule::DamageReceiver() {
    return Cached(cache_.damageReceiver, Entity());
}
Modules::SmartAITarget* SmartAIBehaviourModule::TargetModule() { return Cached(cache_.target, Entity()); }
Modules::SmartAIMove* SmartAIBehaviourModule::Move() { return Cached(cache_.move, Entity()); }
Modules::SmartAIAttack* SmartAIBehaviourModule::Attack() { return Cached(cache_.attack, Entity()); }
Modules::AIGroupMember* SmartAIBehaviourModule::GroupPart() { return Cached(cache_.group, Entity()); }
Game::Drop::DropModule* SmartAIBehaviourModule::Drop() { return Cached(cache_.drop, Entity()); }
Modules::SmartAITame* SmartAIBehaviourModule::Tame() { return Cached(cache_.tame, Entity()); }

SmartAIBehaviour* SmartAIBehaviourModule::Behaviour() {
    // Held weakly because the root owns its sub-states and also has this cache itself; a strong
    // pointer would form a cycle and keep the tree alive.
    if (auto root = cache_.behaviour.lock()) return root.get();
    GameEntity* entity = Entity();
    auto* component = entity ? entity->Get<Game::Core::Development::Components::BehaviourComponent>() : nullptr;
    if (!component || !component->Behaviour()) return nullptr;
    cache_.behaviour = component->Behaviour();
    return component->Behaviour().get();
}

// Returned as a shared pointer so that the row stays alive while the caller uses it, though the
// cache holds it weakly. Null when the component or its row is missing.
std::shared_ptr<Game::Environment::SmartAI::AIBehaviourBalance> SmartAIBehaviourModule::behaviourBalance() {
    if (auto row = cache_.balance.lock()) return row;
    GameEntity* entity = Entity();
    auto* component = entity ? entity->Get<Game::Core::Development::Components::AIBalanceComponent>() : nullptr;
    auto row = component ? component->BehaviourBalance() : nullptr;
    cache_.balance = row;
    return row;
}

// A missing root, list or entry reads as false, so conditions can be asked before the tree is
// complete.
bool SmartAIBehaviourModule::Flag(const std::string& name) {
    SmartAIBehaviour* root = Behaviour();
    if (!root || !root->Properties()) return false;
    auto flag = root->Properties()->GetProperty<EventProperty>(name);
    return flag && flag->Value();
}

float SmartAIBehaviourModule::Float(const std::string& name) {
    SmartAIBehaviour* root = Behaviour();
    if (!root || !root->Properties()) return 0.0f;
    auto value = root->Properties()->GetProperty<FloatProperty>(name);
    return value ? value->Value() : 0.0f;
}

bool SmartAIBehaviourModule::NoFlag() {
    return !OnTargetBlock() && !OnTargetHit() && !OnDamageReceived() && !OnDamageBlock();
}

// With a threshold of 0.3 and no flag, health 0.25 gives true and 0.3 gives false. Once a flag is
// up health no longer counts: if just a target flag is raised the result is false even at low
// health.
bool SmartAIBehaviourModule::BlockCondition() {
    if (NoFlag()) return Health01() < Float("HealthTreshold");
    return OnDamageBlock() || OnDamageReceived();
}

// The mirror of BlockCondition. Both comparisons are strict, so with no flag and health exactly at
// the threshold neither condition holds.
bool SmartAIBehaviourModule::TauntCondition() {
    if (NoFlag()) return Health01() > Float("HealthTreshold");
    return OnTargetBlock() || OnTargetHit();
}

bool SmartAIBehaviourModule::StalkingCondition() {
    // Read once so that each test below uses the same number. At 40 with no flag the result is
    // true; with "OnDamageBlock" raised, a chance of 60 gives false and a chance of 30 lets it
    // pass.
    const float r = Random();
    if (NoFlag() && r > 50.0f) return false;
    // These chances belong to taunting and blocking: a number below one leaves the moment to that
    // reaction instead of stalking.
    if (OnTargetBlock() && r < TauntChanceOnTargetBlock()) return false;
    if (OnTargetHit() && r < TauntChanceOnTargetHit()) return false;
    if (OnDamageBlock() && r < BlockChanceOnDamageBlock()) return false;
    if (OnDamageReceived() && r < BlockChanceOnDamageReceived()) return false;
    return true;
}

SmartAIBehaviourModule::GameEntity* SmartAIBehaviourModule::Target() {
    Modules::SmartAITarget* module = TargetModule();
    return module ? module->TargetObject() : nullptr;
}

// On false the output is left as it was, so callers must test the result before using it. The
// receiver's transform is preferred because it need not be the entity's own.
bool SmartAIBehaviourModule::TargetPosition(Engine::Vector3& out) {
    GameEntity* target = Target();
    if (!target) return false;
    if (auto* receiver = target->Get<Game::CombatSystem::DamageReceiver>()) {
        out = receiver->GetTransform().Position();
        return true;
    }
    out = target->GetTransform().Position();
    return true;
}

Engine::NavMeshAgent* SmartAIBehaviourModule::Agent() {
    Modules::SmartAIMove* move = Move();
    return move ? move->NavAgent() : nullptr;
}

// The attack module is asked when the move module is missing or has no animator, so a creature
// without movement can still animate.
Engine::Animator* SmartAIBehaviourModule::AnimatorOf() {
    if (Modules::SmartAIMove* move = Move())
        if (Engine::Animator* animator = move->Animator()) return animator;
    Modules::SmartAIAttack* attack = Attack();
    return attack ? attack->Animator() : nullptr;
}

Engine::Vector3 SmartAIBehaviourModule::Position() {
    GameEntity* entity = Entity();
    return entity ? entity->GetTransform().Position() : Engine::Vector3{};
}

// Without a receiver the 0 reads as lowest health, which favours blocking over taunting for a
// positive threshold.
float SmartAIBehaviourModule::Health01() {
    Game::CombatSystem::DamageReceiver* receiver = DamageReceiver();
    return receiver ? receiver->Health().Percents() : 0.0f;
}

// States that turn the creature themselves switch this off in Enter and must switch it on again in
// Exit, as the setting stays on the agent.
void SmartAIBehaviourModule::SetRotation(bool on) {
    if (Engine::NavMeshAgent* agent = Agent()) agent->SetUpdateRotation(on);
}

void SmartAIBehaviourModule::SpeedLerp(float speed) {
    if (Modules::SmartAIMove* move = Move()) move->StartSpeedLerp(speed);
}

void SmartAIBehaviourModule::MoveTo(const Engine::Vector3& point) {
    if (Modules::SmartAIMove* move = Move()) move->MoveTo(point);
}

// Looks among the root's direct states, so a parent nested deeper is not found. The search repeats
// at each call, but the error is logged once per state copy, since the conditions may ask in every
// update. The raw pointer stays valid only while the root keeps that state.
SmartAIBehaviourModule::TargetFoundParent* SmartAIBehaviourModule::Parent() {
    SmartAIBehaviour* root = Behaviour();
    auto parent = root ? root->FirstOrDefault<TargetFoundParent>() : nullptr;
    if (!parent && !cache_.parentMissingLogged) {
        cache_.parentMissingLogged = true;
        Engine::Debug::LogError("[Behaviour] " + (root ? root->Name() : std::string("(no tree)")) +
                                    " has no TargetFoundBehaviourParent among its direct states",
                                root ? static_cast<const Engine::Object*>(root) : nullptr);
    }
    return parent.get();
}

bool SmartAIBehaviourModule::IsPowerGreater() {
    TargetFoundParent* parent = Parent();
    return parent && parent->IsPowerGreater();
}

// The parent's version also adds the target's radius; the fallback covers just the creature
// itself, for example 1.5 + 0.5 = 2.
float SmartAIBehaviourModule::AttackDistanceBonus() {
    if (TargetFoundParent* parent = Parent()) return parent->AttackDistanceBonus();
    Engine::NavMeshAgent* agent = Agent();
    return agent ? agent->StoppingDistance() + agent->Radius() : 0.0f;
}

// Distance on the ground plane: offsets of 3 in x and 4 in z give 5 whatever the heights are.
float SmartAIBehaviourModule::Horizontal(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Vectors too short to have a usable direction become zero, which avoids dividing by zero. Callers
// then get no offset at all, not an arbitrary direction.
Engine::Vector3 SmartAIBehaviourModule::Unit(const Engine::Vector3& v) {
    const float m = v.Magnitude();
    return m > 0.00001f ? v / m : Engine::Vector3{};
}

}  // namespace Patterns::Modularity::ScriptableModularSystem
