#include "Game/Shop/ShopTransactionData.h"

#include "Game/Core/DataBase/GameTables.h"

// Slots played before this table existed do not have it: it is made when they are opened.
[[maybe_unused]] const bool shopTransactionTable =
    Game::DataBase::GameTables::Register<ShopTransactionData>("ShopTransactionData", false);
