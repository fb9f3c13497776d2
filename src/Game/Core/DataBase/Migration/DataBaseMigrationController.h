#pragma once
// Scene component of the old-database migration. Its database handler does nothing: the migration
// is kept for old saves but not run.
#include <memory>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/Migration/BalanceMigrator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::DataBase {

class DataBaseMigrationController : public Engine::Component {
public:
    Engine::Ref<::Game::DataBase::DataBaseManager> DataBaseManager;  // set in the scene data

    BalanceMigrator& GetBalanceMigrator() {
        if (!_balanceMigrator) _balanceMigrator = std::make_unique<BalanceMigrator>();
        return *_balanceMigrator;
    }

    // Handler of the manager's OnDatabaseCreated.
    void MigrateDatabase() {}
    // Drops "TamedAnimalState", "InventoryRecord" and "ChestRecord", in this order, where they exist.
    static void DeleteTables(Packages::SQLiteDatabase::DataService& dataService);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<BalanceMigrator> _balanceMigrator;
    Engine::EventToken createdToken_;
};

ENGINE_TYPE(DataBaseMigrationController, "Game.DataBase.DataBaseMigrationController");

}  // namespace Game::DataBase
