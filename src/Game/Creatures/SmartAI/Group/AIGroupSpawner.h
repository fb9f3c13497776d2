#pragma once
// Creature templates and a count for spawning a group; nothing reads them yet.
#include <cstdint>
#include <vector>

#include "Game/Core/ECS/Components/GameComponent.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI::Group {

class AIGroupSpawner : public Game::Core::Development::Components::GameComponent {
public:
    // Scene data.
    std::vector<Engine::Ref<Engine::SceneObject>> _templates;
    std::int32_t _maxCount = 3;
};

ENGINE_TYPE(AIGroupSpawner, "Game.Environment.SmartAI.Group.AIGroupSpawner")
    .Base<Game::Core::Development::Components::GameComponent>();

}  // namespace Game::Environment::SmartAI::Group
