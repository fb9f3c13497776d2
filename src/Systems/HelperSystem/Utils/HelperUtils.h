#pragma once
// Small lookups of the hint engine: which design items can be equipped, and on which side of the
// screen a point lies (the hand is mirrored on the right half).
#include <cstdint>
#include <vector>

#include "Game/Constants/ItemTypes.h"
#include "engine/math/Vector3.h"

namespace HelperSystem::Utils {

class HelperUtils {
public:
    static inline const std::vector<Game::Constants::ItemTypes> _itemsCanEquip{Game::Constants::ItemTypes::Weapon,
                                                                               Game::Constants::ItemTypes::Armour};

    // Half the screen width in pixels (rounded down), taken once at first use.
    static int HALF_SCREEN_WIDTH();
    // The ids of the design property rows whose item is of an equippable type, one entry per row;
    // empty without a design database.
    static std::vector<std::int32_t> GetCanEquipItemsID();
    static bool CanEquip(std::int32_t itemId);
    // -1 right of the screen's middle, else 1.
    static int GetSide(const Engine::Vector3& viewPosition);
};

}  // namespace HelperSystem::Utils
