/*
 * Writes the record's health and food chain as one line with a trailing space.
 */
#include "Game/Core/DataBase/Classes/SourceBalance.h"

namespace Game::DataBase::Classes {

std::string SourceBalance::ToString() const {
    return "HP: " + std::to_string(maxHealth_) + " FoodChain : " + std::to_string(foodChain_) + " ";
}

}  // namespace Game::DataBase::Classes
