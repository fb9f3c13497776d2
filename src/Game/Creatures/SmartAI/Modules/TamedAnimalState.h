#pragma once
// The legacy row of a tamed animal (table "TamedAnimalState"): a creature save row plus the name of
// its template. Only the old-database migration reads it.
//
// From a tame module: the row of its entity with group 0, `BeastHungerLevel` the hunger component's
// value, `PrefabName` the module's object name (none: an empty row). `SetSnapshot(tame)`: the row put
// back onto the entity, then its hunger set to `BeastHungerLevel`.
#include <string>

#include "Game/Creatures/SmartAI/SmartAISaveData.h"

namespace Game::Environment::SmartAI::Modules {

class SmartAITame;

class TamedAnimalState : public SmartAISaveData {
public:
    TamedAnimalState() = default;
    explicit TamedAnimalState(SmartAITame* tame);

    void SetSnapshot(SmartAITame* tame);
    using SmartAISaveData::SetSnapshot;

    std::string PrefabName;

    // A new row with the id, scene, source, group, health, hunger, position and rotation copied;
    // respawn time and scale stay at their defaults.
    SmartAISaveData ToSmartAISaveData() const;
};

ENGINE_TYPE(TamedAnimalState, "Game.Environment.SmartAI.Modules.TamedAnimalState")
    .Base<SmartAISaveData>()
    .Field("PrefabName", &TamedAnimalState::PrefabName);

}  // namespace Game::Environment::SmartAI::Modules
