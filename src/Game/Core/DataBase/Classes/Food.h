/*
 * Keeps four regeneration amounts on top of the base item record and offers them to the type
 * registry by name. Three are whole numbers and energy is a float, a difference that setters,
 * fields and text form have to share.
 */
#pragma once
// Design record assembled from `UltimateData` rows. Food item: what eating it restores.
#include <cstdint>
#include <string>

#include "Game/Core/DataBase/Classes/BalanceBase.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class Food : public BalanceBase {
public:
    std::int32_t FoodRegen() const { return foodRegen_; }
    void SetFoodRegen(std::int32_t value) { foodRegen_ = value; }
    std::int32_t HealthRegen() const { return healthRegen_; }
    void SetHealthRegen(std::int32_t value) { healthRegen_ = value; }
    std::int32_t WaterRegen() const { return waterRegen_; }
    void SetWaterRegen(std::int32_t value) { waterRegen_ = value; }
    float EnergyRegen() const { return energyRegen_; }
    void SetEnergyRegen(float value) { energyRegen_ = value; }

    std::string ToString() const override;

private:
    // An amount that was not set stays zero.
    std::int32_t foodRegen_ = 0;
    std::int32_t healthRegen_ = 0;
    std::int32_t waterRegen_ = 0;
    float energyRegen_ = 0.0f;
};

// Id, name and stack count come in through Base, so only the food values are listed here.
ENGINE_TYPE(Food, "Game.DataBase.Classes.Food")
    .Base<BalanceBase>()
    .Property("FoodRegen", &Food::FoodRegen, &Food::SetFoodRegen)
    .Property("HealthRegen", &Food::HealthRegen, &Food::SetHealthRegen)
    .Property("WaterRegen", &Food::WaterRegen, &Food::SetWaterRegen)
    .Property("EnergyRegen", &Food::EnergyRegen, &Food::SetEnergyRegen);

}  // namespace Game::DataBase::Classes
