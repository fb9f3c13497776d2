/*
 * Registers the canvas component with the type registry under Engine::Component.
 */
#include "Game/WorldCanvases/SimpleWorldCanvas.h"

#include "engine/types/TypeRegistry.h"

namespace Game {

ENGINE_TYPE(SimpleWorldCanvas, "Game.SimpleWorldCanvas").Base<Engine::Component>();

}  // namespace Game
