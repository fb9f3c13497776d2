#pragma once
// The stat rows of one item, as the item description popup shows them. No stat catalogue exists in
// this game, so nothing builds these yet (DescriptionStatsView::Get answers none).
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Rewards::Views {

class ItemDectiption {
public:
    struct Stat {
        std::any StatDefinition;
        bool ShowInUI = false;
        std::string StatName;
        std::shared_ptr<Engine::Sprite> Icon;
    };

    std::vector<Stat> ItemStats;
};

ENGINE_TYPE(ItemDectiption, "Scripts.Rewards.Views.ItemDectiption");
ENGINE_TYPE_AS(ItemDectiptionStat, ItemDectiption::Stat, "Scripts.Rewards.Views.ItemDectiption+Stat");

}  // namespace Scripts::Rewards::Views
