#pragma once
// One upgrade of a construction (design table "UpgradeBalance"): the recipe that pays for it, the item
// id of the part it replaces and of the part it becomes.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class UpgradeBalance {
public:
    std::int32_t RecepieId = 0;
    std::int32_t SourceObjectId = 0;
    std::int32_t TargetObjectId = 0;
};

ENGINE_TYPE(UpgradeBalance, "Game.DataBase.Classes.UpgradeBalance")
    .Field("RecepieId", &UpgradeBalance::RecepieId)
    .Field("SourceObjectId", &UpgradeBalance::SourceObjectId)
    .Field("TargetObjectId", &UpgradeBalance::TargetObjectId);

}  // namespace Game::DataBase::Classes
