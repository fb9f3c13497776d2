#pragma once
// The kinds of player state an offer condition can test; each kind is fed by one condition event
// (ConditionEvents.h). 14 is not used.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Scripts::Offers {

enum class ConditionType : std::int32_t {
    Level = 1,
    Location = 2,
    SessionsNumber = 3,
    Food = 4,
    Water = 5,
    Health = 6,
    UserPayment = 7,
    CraftValue = 8,
    PaymentQuantity = 9,
    FoodOrWater = 10,
    ResurrectionDroneCount = 11,
    Energy = 12,
    IsBagEquipped = 13,
    SessionTime = 15,
    HasBeenHorded = 16,
    HasBeenRaided = 17,
    IsEnergyBoostActive = 18,
    IsExpBoostActive = 19,
    InventoryFull = 20,
    DaySinceRegistration = 21,
    IsEnemyPursuePlayer = 22,
    Quest = 23,
    LocationExit = 24,
    EnterInFog = 25,
    ResurrectionWithoutDrone = 26,
};

ENGINE_ENUM(ConditionType, "ConditionType", Level, Location, SessionsNumber, Food, Water, Health, UserPayment,
            CraftValue, PaymentQuantity, FoodOrWater, ResurrectionDroneCount, Energy, IsBagEquipped, SessionTime,
            HasBeenHorded, HasBeenRaided, IsEnergyBoostActive, IsExpBoostActive, InventoryFull, DaySinceRegistration,
            IsEnemyPursuePlayer, Quest, LocationExit, EnterInFog, ResurrectionWithoutDrone);

}  // namespace Scripts::Offers
