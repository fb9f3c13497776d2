#pragma once
// Item wear, not played yet: the set of worn ids is kept but nothing reads it, nothing wears out.
#include <cstdint>
#include <set>

#include "Game/Core/Storage/ItemStorage.h"

namespace Game::UI {

class ItemDurabilityController {
public:
    std::set<std::int32_t> Durabilities;

    bool TryDiscardDurability(const Game::Inventory::ItemRecordPtr& /*record*/, std::int32_t /*value*/) {
        return false;
    }
    void DiscardDurability(const Game::Inventory::ItemRecordPtr& /*record*/, std::int32_t /*value*/) {}
};

}  // namespace Game::UI
