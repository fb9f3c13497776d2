#pragma once
#include <cstdint>

#include "CommonCode/Portable/Extensions/Selection/SelectionExtension.h"
#include "Game/Lootbox/Data/ILootItem.h"
#include "engine/types/TypeRegistry.h"

namespace Game {

// One possible result of a box; its weight (also its selection value) is its chance relative to the
// other results.
class LootItem : public ILootItem, public Extensions::Selection::SelectionExtension::ISelectable {
public:
    LootItem(std::int32_t resultId, std::int32_t itemCount, float weight)
        : resultId_(resultId), itemCount_(itemCount), weight_(weight) {}
    std::int32_t ResultId() const override { return resultId_; }
    std::int32_t ItemCount() const override { return itemCount_; }
    float Weight() const override { return weight_; }
    float SelectionValue() const override { return weight_; }

private:
    std::int32_t resultId_;
    std::int32_t itemCount_;
    float weight_;
};

ENGINE_TYPE(LootItem, "Game.LootItem").Implements<ILootItem>();

}  // namespace Game
