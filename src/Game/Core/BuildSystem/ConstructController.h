#pragma once
// The scene component that runs placement mode. `OnControllerState` is raised every time the current
// placement is set or cleared (with none when a placement ends); enabled root parts show their
// connection markers on it.
#include <memory>

#include "Game/Core/BuildSystem/PlacingData.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

class ConstructController : public Engine::Component {
public:
    static Engine::Event<std::shared_ptr<PlacingData>>& OnControllerState();
};

ENGINE_TYPE(ConstructController, "Game.BuildSystem.ConstructController");

}  // namespace Game::BuildSystem
