/*
 * Gives the summon record its text form, which is the base record's text without the animal id.
 */
#include "Game/Core/DataBase/Classes/Animal.h"

namespace Game::DataBase::Classes {

std::string Animal::ToString() const { return BalanceBase::ToString(); }

}  // namespace Game::DataBase::Classes
