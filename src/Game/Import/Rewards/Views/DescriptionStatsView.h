#pragma once
// The stat rows of the item description popup. RepaintStats lays the shown stats out in row
// containers: (shown / (statInLine + 1)) + 1 rows, stat j in row j mod rows. Rows and stat views are
// copies of the two templates under statsContent; old ones are destroyed at the end of the frame.
#include <memory>

#include "Game/Core/DataBase/Classes/ItemBase.h"
#include "Game/Import/Rewards/Views/DescriptionStatView.h"
#include "Game/Import/Rewards/Views/ItemDectiption.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Rewards::Views {

class DescriptionStatsView : public Engine::Component {
public:
    using ItemBase = Game::DataBase::Classes::ItemBase;

    std::int32_t statInLine = 3;
    Engine::Ref<Engine::Transform> statsContent;
    Engine::Ref<Engine::SceneObject> descriptionStatContainerPrefab;  // a horizontal row container
    Engine::Ref<DescriptionStatView> descriptionStatViewPrefab;

    // The item's stats; none, as the game has no stat catalogue.
    virtual std::shared_ptr<ItemDectiption> Get(const ItemBase& item) const;
    void RepaintStats(const ItemBase& item);

    // The number of row containers for `shown` stats.
    static int ContainerCount(int shown, int statInLine) { return shown / (statInLine + 1) + 1; }
};

ENGINE_TYPE(DescriptionStatsView, "Scripts.Rewards.Views.DescriptionStatsView").Base<Engine::Component>();

}  // namespace Scripts::Rewards::Views
