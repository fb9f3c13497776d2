/*
 * Text form of an armour record: the base text followed by the bonus inventory slots.
 */
#include "Game/Core/DataBase/Classes/Armour.h"

namespace Game::DataBase::Classes {

std::string Armour::ToString() const {
    return BalanceBase::ToString() + "[BonusInventorySlots " + std::to_string(bonusInventorySlots_) + "]";
}

}  // namespace Game::DataBase::Classes
