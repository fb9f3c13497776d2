#pragma once
// Makes a creature invulnerable during the windows its clips mark. Binding finds the listener on the
// object or adds one. While enabled, each `OnInvulChangeActive(state)` fades the effector (when set)
// to 1 or 0 over 0.5 s and sets the creature's receiver invulnerability to `state`. Disabled, it stops
// listening; the receiver's flag keeps its last value (a window open then stays open).
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "Game/Character/Player/Attack/InvulAnimatorListener.h"
#include "Game/Environment/Effector/MeshEffectCrossFade.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Modules {

class InvulModule : public Patterns::Modularity::LogicComponent<Patterns::ECS::GameEntity> {
public:
    static constexpr float FadeSeconds = 0.5f;

    InvulModule() = default;
    InvulModule(const InvulModule& other)
        : LogicComponent(other), Listener(other.Listener), InvulEffector(other.InvulEffector) {}

    void Initialize(Engine::Component* owner) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnInvulChangeActive(bool state);

    // Scene data.
    Engine::Ref<Game::Attack::InvulAnimatorListener> Listener;
    Engine::Ref<Game::Environment::Effector::MeshEffectCrossFade> InvulEffector;

private:
    void Listen();

    Engine::EventToken _token;
    Engine::Ref<Game::Attack::InvulAnimatorListener> _listened;
};

}  // namespace Game::Environment::SmartAI::Modules
