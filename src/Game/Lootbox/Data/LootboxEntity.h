#pragma once
// The contents of a shop box (item type ShopLootbox), built from its "ShopLootbox" rows; also the
// form a checked box takes once its unusable results are left out.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Lootbox/Data/ILootbox.h"
#include "Game/Lootbox/Data/LootItem.h"
#include "engine/types/TypeRegistry.h"

namespace Game {

class LootboxEntity : public ILootbox {
public:
    std::int32_t Id() const override { return id_; }
    void SetId(std::int32_t value) override { id_ = value; }
    const std::string& Name() const override { return name_; }
    void SetName(std::string value) override { name_ = std::move(value); }
    std::vector<std::shared_ptr<ILootItem>> Results() const override { return results_; }
    void AddResult(std::shared_ptr<ILootItem> item) { results_.push_back(std::move(item)); }

private:
    std::int32_t id_ = 0;
    std::string name_;
    std::vector<std::shared_ptr<ILootItem>> results_;
};

ENGINE_TYPE(LootboxEntity, "Game.LootboxEntity").Implements<ILootbox>();

}  // namespace Game
