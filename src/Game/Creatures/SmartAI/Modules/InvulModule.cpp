/*
 * Passes the listener's invulnerability events on to the effector and the entity's damage
 * receiver. Initialize and OnEnable both lead to Listen, which holds at most one subscription, and
 * OnDisable drops it.
 */
#include "Game/Creatures/SmartAI/Modules/InvulModule.h"

#include "Game/CombatSystem/DamageReceiver.h"
#include "engine/core/SceneObject.h"

namespace Game::Environment::SmartAI::Modules {

ENGINE_TYPE(InvulModule, "Game.Environment.SmartAI.Modules.InvulModule")
    .Base<Patterns::Modularity::SerializableMonoModule>();

void InvulModule::Initialize(Engine::Component* owner) {
    LogicComponent::Initialize(owner);
    if (!Listener) {
        Listener = GetComponent<Game::Attack::InvulAnimatorListener>();
        if (!Listener) Listener = Owner()->AddComponent<Game::Attack::InvulAnimatorListener>();
    }
    // OnEnable may have run before a listener was known, so binding subscribes too. On a disabled
    // module this is left to OnEnable.
    if (Enabled() && Owner()->ActiveInHierarchy()) Listen();
}

void InvulModule::OnEnable() { Listen(); }

void InvulModule::OnDisable() {
    // The token came from the listener in `_listened`; `Listener` may have been set to another
    // since.
    if (auto* listener = _listened.Get()) listener->OnInvulChangeActive.Remove(_token);
    _listened = nullptr;
}

void InvulModule::Listen() {
    // Already subscribed: a second Add would run the handler twice per event.
    if (_listened.Get() == Listener.Get()) return;
    OnDisable();
    if (auto* listener = Listener.Get()) {
        _listened = listener;
        _token = listener->OnInvulChangeActive.Add(this, &InvulModule::OnInvulChangeActive);
    }
}

void InvulModule::OnInvulChangeActive(bool state) {
    if (auto* effector = InvulEffector.Get()) effector->CrossFade(state ? 1.0f : 0.0f, FadeSeconds);
    Patterns::ECS::GameEntity* entity = Entity();
    if (auto* receiver = entity ? entity->Get<Game::CombatSystem::DamageReceiver>() : nullptr)
        receiver->Invul().SetIsActive(state);
}

}  // namespace Game::Environment::SmartAI::Modules
