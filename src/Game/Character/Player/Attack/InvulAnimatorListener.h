#pragma once
// Relays the invulnerability window of a character's clips: the animation events "OnInvulEnable" and
// "OnInvulDisable" raise `OnInvulChangeActive(true)` and `(false)`.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Game::Attack {

class InvulAnimatorListener : public Engine::Component {
public:
    void OnInvulEnable() { OnInvulChangeActive.Raise(true); }
    void OnInvulDisable() { OnInvulChangeActive.Raise(false); }

    Engine::Event<bool> OnInvulChangeActive;
};

}  // namespace Game::Attack
