#pragma once
// A slice of the game scene for a fixture: the systems object as the game scene's systems part builds
// it. The entity systems a fixture needs go on first, in the order they run (Add); Collect() then
// puts the entity registry and the runner after them and has the runner collect them, as in the game.
// Build it inside a Runtime::Batch, as a scene load does; keep only what Collect() returns.
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "engine/core/SceneObject.h"

namespace Testing {

class GameSlice {
public:
    explicit GameSlice(const char* name = "GameSystems") : systems_(Engine::SceneObject::Create(name)) {}

    Engine::SceneObject& Systems() const { return *systems_; }
    template <class T>
    T* Add() {
        return systems_->AddComponent<T>();
    }

    struct Runner {
        Patterns::ECS::EntityManager* registry = nullptr;
        Patterns::ECS::SystemsManager* runner = nullptr;
    };
    // The registry (a new one on the systems object, or the fixture's own that sits elsewhere) and
    // the runner after the systems added so far, collected.
    Runner Collect(Patterns::ECS::EntityManager* registry = nullptr) {
        if (!registry) registry = systems_->AddComponent<Patterns::ECS::EntityManager>();
        auto* runner = systems_->AddComponent<Patterns::ECS::SystemsManager>();
        runner->_entityManager = registry;
        runner->Collect();
        return {registry, runner};
    }

private:
    Engine::SceneObject* systems_;
};

}  // namespace Testing
