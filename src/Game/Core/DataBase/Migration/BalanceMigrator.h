#pragma once
// Migration of old game databases: item ids renumbered by a chain of rules, applied once per
// database (the applied rule ids are kept in the table "MigrationData"), and the legacy tamed-animal
// table turned into creature-group rows.
//
// The chain runs in list order over each row, so a row passes every rule once: 11000018 becomes
// 11010018 (rule 1, after rule 0 was passed) and stays there; 11010018 becomes 11020018.
#include <memory>
#include <typeindex>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Game/Core/DataBase/Migration/MigrateRule.h"
#include "Game/Core/DataBase/Migration/MigrationData.h"

namespace Game::DataBase {

class BalanceMigrator {
public:
    BalanceMigrator();
    // A migrator over other rules (tests, later renumberings).
    explicit BalanceMigrator(std::vector<std::shared_ptr<MigrateRule>> migrations)
        : _migrations(std::move(migrations)) {}

    const std::vector<std::shared_ptr<MigrateRule>>& Migrations() const { return _migrations; }

    // The rows with every rule of class T applied, in list order (the rows are changed in place).
    template <class T>
    Packages::SQLiteDatabase::TableList<T> Migrate(const Packages::SQLiteDatabase::TableList<T>& rows) const {
        for (auto& rule : _migrations) {
            if (rule->ClassType() != std::type_index(typeid(T))) continue;
            for (auto& row : rows)
                if (row) rule->ObjectMigrate()(static_cast<void*>(row.get()));
        }
        return rows;
    }

    // Applies the rules of T not yet recorded in the database to the table of T and records them.
    template <class T>
    void MigrateRecords(Packages::SQLiteDatabase::DataService& dataService);

    // Moves the legacy table "TamedAnimalState" into "SmartAISaveData" and drops it.
    void MigrateTables(Packages::SQLiteDatabase::DataService& dataService);

private:
    // Drops the rules whose ids are stored; answers the stored rows' ids.
    void RemoveApplied(Packages::SQLiteDatabase::DataService& dataService);
    std::vector<std::shared_ptr<MigrateRule>> _migrations;
};

template <class T>
void BalanceMigrator::MigrateRecords(Packages::SQLiteDatabase::DataService& dataService) {
    RemoveApplied(dataService);
    // Only the rules of T are applied here, so only they are recorded as done.
    Packages::SQLiteDatabase::TableList<MigrationData> applied;
    for (auto& rule : _migrations)
        if (rule->ClassType() == std::type_index(typeid(T)))
            applied.push_back(std::make_shared<MigrationData>(rule->Data()));
    if (applied.empty()) return;
    auto migrated = Migrate<T>(*dataService.Table<T>());
    dataService.Write<MigrationData>(applied, true);
    dataService.Write<T>(migrated, true);
}

}  // namespace Game::DataBase
