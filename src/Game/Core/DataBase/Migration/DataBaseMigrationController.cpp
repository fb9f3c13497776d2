/*
 * Subscribes to the manager's database-created event while enabled, and separately offers a helper
 * that drops three legacy tables.
 */
#include "Game/Core/DataBase/Migration/DataBaseMigrationController.h"

#include "Game/Core/DataBase/Classes/ChestRecord.h"
#include "Game/Core/DataBase/Classes/InventoryRecord.h"
#include "Game/Creatures/SmartAI/Modules/TamedAnimalState.h"

namespace Game::DataBase {

void DataBaseMigrationController::DeleteTables(Packages::SQLiteDatabase::DataService& dataService) {
    auto drop = [&]<class T>() {
        // The existence check lets the helper run again on a database whose tables are already
        // gone.
        if (dataService.IsTableExist<T>()) dataService.DropTable<T>();
    };
    drop.operator()<Environment::SmartAI::Modules::TamedAnimalState>();
    drop.operator()<Classes::InventoryRecord>();
    drop.operator()<Classes::ChestRecord>();
}

void DataBaseMigrationController::OnEnable() {
    // Inside this class DataBaseManager names the scene reference field, not the type; when it is
    // unset, nothing is subscribed.
    if (auto* manager = DataBaseManager.Get())
        createdToken_ = manager->OnDatabaseCreated.Add(this, &DataBaseMigrationController::MigrateDatabase);
}

void DataBaseMigrationController::OnDisable() {
    if (auto* manager = DataBaseManager.Get()) manager->OnDatabaseCreated.Remove(createdToken_);
    createdToken_ = {};
}

}  // namespace Game::DataBase
