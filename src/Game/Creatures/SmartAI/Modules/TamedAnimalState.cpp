#include "Game/Creatures/SmartAI/Modules/TamedAnimalState.h"

namespace Game::Environment::SmartAI::Modules {

SmartAISaveData TamedAnimalState::ToSmartAISaveData() const {
    SmartAISaveData row;
    row.HandlerId = HandlerId;
    row.Scene = Scene;
    row.SourceName = SourceName;
    row.GroupInstanceId = GroupInstanceId;
    row.CurrentHealth = CurrentHealth;
    row.BeastHungerLevel = BeastHungerLevel;
    row.Position = Position;
    row.Rotation = Rotation;
    return row;
}

}  // namespace Game::Environment::SmartAI::Modules
