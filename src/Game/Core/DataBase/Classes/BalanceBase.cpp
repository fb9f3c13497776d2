/*
 * Builds the common text of item records, which Animal, Armour and Chest reuse in their own
 * overrides.
 */
#include "Game/Core/DataBase/Classes/BalanceBase.h"

namespace Game::DataBase::Classes {

std::string BalanceBase::ToString() const {
    return "[BaseItem: Id=" + std::to_string(id_) + ", Name=" + name_ + ", StackCount=" + std::to_string(stackCount_) +
           " ]";
}

}  // namespace Game::DataBase::Classes
