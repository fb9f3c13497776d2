#pragma once
// Relays the attack windows of a character's clips (on the character model, beside its animator):
// - OnAttackPrepare(flag): logs "[AnimalAnimatorListener] OnAttackPrepare state True|False", then
//   OnAttackChangePrepare(flag != 0);
// - OnAttackActive(flag): OnAttackChangeActive(flag != 0, 0);
// - OnAttackEnable(n) / OnAttackDisable(n): OnAttackChangeActive(true, n) / (false, n);
// - OnComboActive: nothing (the combo relay handles it).
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Game::Attack {

class AttackAnimatorListener : public Engine::Component {
public:
    void OnAttackPrepare(int intState);
    void OnAttackActive(int intState) { OnAttackChangeActive.Raise(intState != 0, 0); }
    void OnAttackEnable(int colliderNumber) { OnAttackChangeActive.Raise(true, colliderNumber); }
    void OnAttackDisable(int colliderNumber) { OnAttackChangeActive.Raise(false, colliderNumber); }
    void OnComboActive(int /*intState*/) {}

    Engine::Event<bool> OnAttackChangePrepare;
    Engine::Event<bool, int> OnAttackChangeActive;
};

}  // namespace Game::Attack
