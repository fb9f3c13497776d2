/*
 * Passes the stored values on at each call and keeps no record of the object it returns.
 */
#include "Game/Creatures/SmartAI/Modules/ResourcesSpawner.h"

#include "Game/Creatures/SmartAI/AITameSystem.h"

namespace Game::Environment::SmartAI::Modules {

Engine::SceneObject* ResourcesSpawner::Spawn() const {
    return Game::AITameSystem::SpawnCanvas(FullName, Root.Get(), Offset);
}

}  // namespace Game::Environment::SmartAI::Modules
