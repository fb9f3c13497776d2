#pragma once
// The legacy row of a tamed animal (table "TamedAnimalState"): a creature save row plus the name of
// its template. Only the old-database migration reads it.
#include <string>

#include "Game/Creatures/SmartAI/SmartAISaveData.h"

namespace Game::Environment::SmartAI::Modules {

class TamedAnimalState : public SmartAISaveData {
public:
    std::string PrefabName;

    // A new row with the id, scene, source, group, health, hunger, position and rotation copied;
    // respawn time and scale stay at their defaults.
    SmartAISaveData ToSmartAISaveData() const;
};

ENGINE_TYPE(TamedAnimalState, "Game.Environment.SmartAI.Modules.TamedAnimalState")
    .Base<SmartAISaveData>()
    .Field("PrefabName", &TamedAnimalState::PrefabName);

}  // namespace Game::Environment::SmartAI::Modules
