/*
 * Takes the frame time off an energy metric while its manager holds a trip that is not a drift, so
 * half a second of paddling costs 0.5.
 */
#include "Game/GlobalMap/PathEnergyController.h"

#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

void PathEnergyController::UpdateController() {
    PathManager* manager = Entity();
    const PathData* data = manager ? manager->Data() : nullptr;
    if (!data || data->IsDrift || !_energy) return;
    _energy->SetValue(_energy->Value() - Engine::Time::Delta());
}

ENGINE_TYPE(PathEnergyController, "Game.GlobalMap.PathEnergyController")
    .Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Game::GlobalMap
