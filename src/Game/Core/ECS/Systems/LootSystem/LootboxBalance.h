#pragma once
// One row of the design table "LootboxBalance": an item a loot container can hold, drawn with the
// relative chance Weight (0 or less: never), from the player's level MinLevel on, with Durability
// written into the generated record. Limit caps the generated units counted at once across the save:
// -1 no cap; 0 or below -1 never generated.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "CommonCode/Portable/Extensions/Selection/SelectionExtension.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

class LootboxBalance : public Extensions::Selection::SelectionExtension::ISelectable {
public:
    std::string Item;
    float Weight = 0.0f;
    std::int32_t Limit = -1;
    std::int32_t MinLevel = 0;
    std::int32_t Durability = 0;

    float SelectionValue() const override { return Weight; }
};

ENGINE_TYPE(LootboxBalance, "Game.Core.Development.Systems.LootboxBalance")
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"LootboxBalance"})
    .Field("Item", &LootboxBalance::Item)
    .Field("Weight", &LootboxBalance::Weight)
    .Field("Limit", &LootboxBalance::Limit)
    .Field("MinLevel", &LootboxBalance::MinLevel)
    .Field("Durability", &LootboxBalance::Durability);

}  // namespace Game::Core::Development::Systems
