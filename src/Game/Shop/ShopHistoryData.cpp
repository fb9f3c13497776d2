#include "Game/Shop/ShopHistoryData.h"

#include "Game/Core/DataBase/GameTables.h"

// Every slot's game database holds the purchase history.
[[maybe_unused]] const bool shopHistoryTable = Game::DataBase::GameTables::Register<ShopHistoryData>("ShopHistoryData");
