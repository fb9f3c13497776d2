#pragma once
// The current slot's game database, read afresh on every call.
#include <memory>

#include "Game/Core/DataBase/DataBaseManager.h"

namespace Game::Core::Development::Systems {

class DataServiceInjector {
public:
    static std::shared_ptr<Packages::SQLiteDatabase::DataService> DataService() {
        return Game::DataBase::DataBaseManager::GameDataBase();
    }
};

}  // namespace Game::Core::Development::Systems
