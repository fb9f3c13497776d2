/*
 * Registers WorldMapGenerator with the type registry as a component and does nothing else.
 */
#include "Systems/SeamlessWorld/WorldMapGenerator.h"

#include "engine/types/TypeRegistry.h"

namespace Systems::Seamless_World {

ENGINE_TYPE(WorldMapGenerator, "Systems.Seamless_World.WorldMapGenerator").Base<Engine::Component>();

}  // namespace Systems::Seamless_World
