#pragma once
// A camera used for building: enabled, it announces its aiming transform (`root`, its own transform
// when unset) through OnRootActivated; disabled, it announces none.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

class BuildCameraComponent : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> root;  // scene data

    static Engine::Event<Engine::Transform*>& OnRootActivated();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

ENGINE_TYPE(BuildCameraComponent, "Game.BuildSystem.BuildCameraComponent");

}  // namespace Game::BuildSystem
