/*
 * Gives a supply its base record's text, without its own fields.
 */
#include "Game/Core/DataBase/Classes/Supply.h"

namespace Game::DataBase::Classes {

std::string Supply::ToString() const { return BalanceBase::ToString(); }

}  // namespace Game::DataBase::Classes
