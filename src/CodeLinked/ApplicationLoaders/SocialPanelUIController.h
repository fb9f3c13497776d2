#pragma once
// Plays the tip animation whenever the sign-in state changes.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Services::ConcreteServices::Native::Authentication {
class AuthenticationManager;
}

namespace CodeLinked::ApplicationLoaders {

class SocialPanelUIController : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> _tipAnimator;  // set in the scene

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Sets the trigger "Play", whatever the state.
    void Play(bool state);

private:
    std::weak_ptr<Services::ConcreteServices::Native::Authentication::AuthenticationManager> _authenticationBehaviour;
    Engine::EventToken token_;
};

}  // namespace CodeLinked::ApplicationLoaders
