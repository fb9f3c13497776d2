/*
 * Gives the chest record its text form, which leaves out the slot count.
 */
#include "Game/Core/DataBase/Classes/Chest.h"

namespace Game::DataBase::Classes {

std::string Chest::ToString() const { return BalanceBase::ToString(); }

}  // namespace Game::DataBase::Classes
