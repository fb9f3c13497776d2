/*
 * Looks up the item's type from its id and derives the stack size from that alone; a type without
 * its own case gets 30.
 */
#include "Game/UI/ItemStackController.h"

#include "Game/Constants/BalanceConverter.h"

namespace Game::UI {

std::int32_t ItemStackController::GetItemStackSize(std::int32_t itemId) {
    using Game::Constants::ItemTypes;
    switch (Game::Constants::BalanceConverter::ToItemType(itemId)) {
        case ItemTypes::Armour:
        case ItemTypes::Weapon:
        case ItemTypes::Summon: return 1;
        default: return 30;
    }
}

}  // namespace Game::UI
