#pragma once
// Where particles of the same object's system hit another object, a new copy of
// instantiateOnParticleCollision appears at each hit's intersection point, without rotation.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace Tools::Firefly {

class FireflyParticleCollision2 : public Engine::Component, public Engine::IParticleCollisionReceiver {
public:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    std::vector<Engine::ParticleCollisionEvent> _particleCollisionEvents;
    Engine::Ref<Engine::SceneObject> instantiateOnParticleCollision;

    void OnStart() override;
    void OnParticleCollision(Engine::SceneObject* other) override;
};

}  // namespace Tools::Firefly
