/*
 * Cancels the damage of frontal hits for as long as stamina lasts. The hit and its preview share
 * the facing test and must keep the same verdict: one reads the stamina left after a real draw,
 * the other computes it.
 */
#include "Game/CombatSystem/SimpleBlockModule.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Game::CombatSystem {

// The event is shared with the earlier module, not copied, so a subscription made through either
// one reaches both.
SimpleBlockModule::SimpleBlockModule(DamageReceiver* receiver, Game::Character::Humanoid::StaminaModule* stamina,
                                     const SimpleBlockModule* earlier)
    : Module(receiver),
      _stamina(stamina),
      onBlock_(earlier ? earlier->onBlock_ : std::make_shared<Engine::Event<const AttackData&>>()) {}

bool SimpleBlockModule::Faces(const Engine::Vector3& senderPosition) const {
    DamageReceiver* receiver = Entity();
    if (!receiver) return false;
    const Engine::Transform& t = receiver->GetTransform();
    return Engine::Vector3::Angle(t.Forward(), senderPosition - t.Position()) < BlockAngle;
}

void SimpleBlockModule::ProcessBlock(AttackData& balance, const Engine::Vector3& senderPosition) {
    if (!isActive_ || !Faces(senderPosition)) return;
    auto* stamina = _stamina.Get();
    // Drawn before the test below, so a hit that uses up the stamina is paid for and still lands.
    if (stamina) stamina->DrowStamina(balance.StaminaDamage);
    if (!stamina || stamina->Stamina().Value() <= 0.0f) return;
    balance.DamageScores = 0.0f;
    onBlock_->Raise(balance);
}

void SimpleBlockModule::PreviewBlock(AttackData& balance, const Engine::Vector3& senderPosition) const {
    if (!isActive_ || !Faces(senderPosition)) return;
    auto* stamina = _stamina.Get();
    if (!stamina) return;
    SerializedMetric& metric = stamina->Stamina();
    // With a minimum of 0 and a stamina of 10, a `StaminaDamage` of 10 leaves 0 and the hit lands;
    // 9 leaves 1 and blocks.
    if (std::max(metric.MinValue(), metric.Value() - balance.StaminaDamage) <= 0.0f) return;
    balance.DamageScores = 0.0f;
}

}  // namespace Game::CombatSystem
