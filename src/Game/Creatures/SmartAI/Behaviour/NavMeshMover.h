#pragma once
// A scene component outside the behaviour tree: takes its object's navigation agent on creation and
// every frame sets the agent's velocity to the world forward (0, 0, 1). Only scene data places it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Behaviour {

class NavMeshMover : public Engine::Component {
public:
    void OnCreate() override { Reset(); }
    void Reset() { _agent = GetComponent<Engine::NavMeshAgent>(); }
    void OnFrame() override {
        if (Engine::NavMeshAgent* agent = _agent.Get()) agent->SetVelocity({0.0f, 0.0f, 1.0f});
    }

    Engine::Ref<Engine::NavMeshAgent> _agent;
};

ENGINE_TYPE(NavMeshMover, "Game.Environment.SmartAI.Behaviour.NavMeshMover").Base<Engine::Component>();

}  // namespace Game::Environment::SmartAI::Behaviour
