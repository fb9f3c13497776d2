/*
 * Raises the start event and ignores `data`; an override that wants the event raised has to call
 * this version itself.
 */
#include "Game/Cutscene/AbstractCutscene.h"

#include "engine/types/TypeRegistry.h"

namespace Game::Cutscene {

ENGINE_TYPE(AbstractCutscene, "Game.Cutscene.AbstractCutscene").Base<Engine::Component>();

void AbstractCutscene::Initialize(void* /*data*/) {
    if (OnStart.Count() > 0) OnStart.Raise();
}

}  // namespace Game::Cutscene
