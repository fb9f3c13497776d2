/*
 * Passes collected part rows and pivots to the game database, and deletes part rows by key. Both
 * entry points get the database through one helper, which logs what is lost when there is none,
 * and then return early.
 */
#include "Game/Core/BuildSystem/MatrixSaveModule.h"

#include "Game/Core/BuildSystem/MatrixData.h"
#include "Game/Core/BuildSystem/MatrixPivot.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/log/Debug.h"

namespace Game::BuildSystem {

namespace {
std::shared_ptr<Packages::SQLiteDatabase::DataService> Database(const char* what) {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) Engine::Debug::LogError(std::string("[MatrixSaveModule] No game database: ") + what);
    return db;
}
}  // namespace

void MatrixSaveModule::Save(const Rows& rows, const Pivots& pivots) {
    auto db = Database("the matrices are not saved");
    if (!db) return;
    // Begun before the table is checked and remade, so the drop and the rewrites below share one
    // transaction; one that is already open is simply used.
    if (db->CanBegin()) db->BeginTransactions();
    if (!db->IsColumnExist<MatrixData>({"RootInstanceId"})) {
        db->FormatTable<MatrixData>();
        db->DeleteCache<MatrixData>();
    }
    if (!rows.empty()) db->Rewrite<MatrixData>(rows);
    if (!pivots.empty()) db->Rewrite<MatrixPivot>(pivots);
}

void MatrixSaveModule::DeleteRows(const std::vector<std::int32_t>& instanceIds) {
    if (instanceIds.empty() || !Database("the rows of removed parts stay")) return;
    for (std::int32_t id : instanceIds) MatrixData::DeleteRow(id);
}

}  // namespace Game::BuildSystem
