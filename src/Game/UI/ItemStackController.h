#pragma once
// Stack sizes by item type: one for armour, weapons and pets, thirty for everything else (the
// record's own stack rule). Nothing calls it yet.
#include <cstdint>

namespace Game::UI {

class ItemStackController {
public:
    static std::int32_t GetItemStackSize(std::int32_t itemId);
};

}  // namespace Game::UI
