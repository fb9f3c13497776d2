#pragma once
// Relays the combo window of a character's clips: the animation event "OnComboActive(flag)" raises
// OnAttackComboChange(flag != 0). On its first frame it switches its animator's event firing on.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::Attack {

class ComboAnimatorListener : public Engine::Component {
public:
    void OnComboActive(int intState) { OnAttackComboChange.Raise(intState != 0); }
    // The animator on this object (cached).
    Engine::Animator* Animator();

    void OnStart() override;

    Engine::Event<bool> OnAttackComboChange;

private:
    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Game::Attack
