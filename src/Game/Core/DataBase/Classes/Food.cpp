/*
 * Lists the four regeneration values without the base record's id and name.
 */
#include "Game/Core/DataBase/Classes/Food.h"

#include "engine/text/Invariant.h"

namespace Game::DataBase::Classes {

std::string Food::ToString() const {
    return "[FoodRegen " + std::to_string(foodRegen_) + "; HealthRegen " + std::to_string(healthRegen_) +
           "; WaterRegen " + std::to_string(waterRegen_) + "; EnergyRegen " +
           Engine::Invariant::FormatFloat(energyRegen_) + "]";
}

}  // namespace Game::DataBase::Classes
