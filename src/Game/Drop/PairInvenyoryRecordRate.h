#pragma once
// An obsolete inventory record with its drop chance.
#include <memory>

#include "Game/Core/DataBase/Classes/InventoryRecord.h"

namespace Game::Drop {

struct PairInvenyoryRecordRate {
    std::shared_ptr<Game::DataBase::Classes::InventoryRecord> record;
    float rate = 0.0f;
};

}  // namespace Game::Drop
