#pragma once
// The strike: never interruptible, so once entered it runs until its attack has been made and the
// attack animation is back in "Default" on layer 1.
//
// - Attack rows: the design rows whose AttackSource is the behaviour row's name (loaded at
//   initialization), else the attack module's rows; the first non-empty set stays.
// - IsActive draws anew every time it is asked: one roll r, the first row the stamina affords with
//   r < Chance. Active when there is a target and the drawn attack is off its cooldown.
// - Invoke: go to the attack point (AttackDistance short of the target; a new path only when the
//   point moved more than 5 cm, or always for a humanoid); once there, stand, look at
//   the target and, when facing it within 10 degrees, strike: stamina drawn, cooldown set, agent
//   stopped, "AttackTrigger" set, "AttackType" = AttackId for ids up to 999999, the attack sound.
// - Hit windows come from the attack animator listener (active, collider index clamped to the
//   range). Each receiver is hit once per window; never the creature itself nor a group mate.
// Every listener is bound to this state's life, and released on exit.
#include <memory>
#include <unordered_map>
#include <vector>

#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/AIAttackBalance.h"
#include "Game/Creatures/SmartAI/Behaviour/SmartAIBehaviourModule.h"
#include "engine/events/Event.h"

namespace Patterns::Portable::GameConditions {
class TriggerEnterCondition;
}
namespace Game::Attack {
class AttackAnimatorListener;
}

namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat {

class AttackBehaviourState : public Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule {
public:
    ENGINE_SETTINGS_ASSET(AttackBehaviourState)
    using SmartAIBehaviourModule::SmartAIBehaviourModule;
    using AttackRow = std::shared_ptr<AnimalStates::AIAttackBalance>;

    static constexpr const char* AnimatorAttackId = "AttackType";
    static constexpr const char* AnimatorAttackTrigger = "AttackTrigger";
    static constexpr int AnimatorAttackLayer = 1;
    static constexpr float FacingDegrees = 10.0f;
    static constexpr float SameDestination = 0.05f;  // metres: a closer approach point keeps the path

    bool IsInteruptable() override { return false; }
    bool IsActive() override;
    bool IsEnded() override;
    void Enter() override;
    void Invoke() override;
    void Exit() override;
    using SmartAIBehaviourModule::Initialize;
    void Initialize(GameEntity* entity) override;

    const std::vector<AttackRow>& AttackSet();
    AttackRow Draw();
    bool OffCooldown(const AttackRow& attack) const;
    bool InProgress();
    // The animator listener's report of a hit window.
    void OnAttackChangeActive(bool active, int index);
    void OnHit(Engine::Transform* other);

    AttackRow ActiveAttack;

    // The blow: stamina, cooldown, agent stopped, the trigger (and "AttackType" up to 999999), sound.
    void Strike();
    // The horizontal angle to `target` is under 10 degrees (a zero direction counts as facing).
    bool Facing(const Engine::Vector3& target);

private:
    void ReleaseWindow();
    void ReleaseListener();

    std::vector<AttackRow> _attackData;
    AttackRow _lastRandomAttack;
    std::unordered_map<int, float> _cooldownTimer;
    std::vector<Engine::Ref<Game::CombatSystem::DamageReceiver>> _damageTargets;

    Engine::Ref<Game::Attack::AttackAnimatorListener> listener_;
    Engine::EventToken listenerToken_;
    Engine::Ref<Patterns::Portable::GameConditions::TriggerEnterCondition> window_;
    Engine::EventToken windowToken_;
};

ENGINE_TYPE(AttackBehaviourState, "Game.Environment.SmartAI.Behaviour.ScriptableStates.Combat.AttackBehaviourState")
    .Base<Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviourModule>();

}  // namespace Game::Environment::SmartAI::Behaviour::ScriptableStates::Combat
