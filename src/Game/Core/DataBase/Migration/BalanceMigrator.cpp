/*
 * Holds the item id rules and brings old rows up to date in two separate ways. Record migration
 * first drops the rules a database has already recorded, then applies the rest; table migration
 * converts legacy tamed-animal rows and removes their table.
 */
#include "Game/Core/DataBase/Migration/BalanceMigrator.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Creatures/SmartAI/Modules/TamedAnimalState.h"

namespace Game::DataBase {

BalanceMigrator::BalanceMigrator() {
    using Classes::ItemRecord;
    const std::type_index int32(typeid(std::int32_t));
    // Rule 0 must stay ahead of rule 1. In the other order 11000018 would become 11010018 and
    // then, in the same pass, 11020018.
    _migrations = {
        MigrateRule::For<ItemRecord>(0, int32, "Id", "11010018", "11020018"),
        MigrateRule::For<ItemRecord>(1, int32, "Id", "11000018", "11010018"),
        MigrateRule::For<ItemRecord>(2, int32, "Id", "11000017", "11010017"),
        MigrateRule::For<ItemRecord>(3, int32, "Id", "11000019", "11010019"),
    };
}

void BalanceMigrator::RemoveApplied(Packages::SQLiteDatabase::DataService& dataService) {
    // Creating the table first lets the read below work on a database that was never migrated.
    dataService.CreateTable<MigrationData>();
    std::unordered_set<std::int32_t> stored;
    for (auto& row : *dataService.Table<MigrationData>())
        if (row) stored.insert(row->Id);
    // This shrinks the migrator's own list, so its remaining rules reflect the database it was
    // last used on.
    std::erase_if(_migrations,
                  [&](const std::shared_ptr<MigrateRule>& rule) { return stored.count(rule->Data().Id) > 0; });
}

void BalanceMigrator::MigrateTables(Packages::SQLiteDatabase::DataService& dataService) {
    using Environment::SmartAI::SmartAISaveData;
    using Environment::SmartAI::Modules::TamedAnimalState;
    if (!dataService.IsTableExist<TamedAnimalState>()) return;
    // Writing the new rows and dropping the old table share one transaction, so the legacy rows
    // are not dropped without their replacements.
    dataService.RunInTransaction([&] {
        Packages::SQLiteDatabase::TableList<SmartAISaveData> rows;
        for (auto& legacy : *dataService.Table<TamedAnimalState>())
            if (legacy) rows.push_back(std::make_shared<SmartAISaveData>(legacy->ToSmartAISaveData()));
        dataService.Write<SmartAISaveData>(rows, true);
        dataService.DropTable<TamedAnimalState>();
    });
    dataService.DeleteCache<TamedAnimalState>();
}

}  // namespace Game::DataBase
