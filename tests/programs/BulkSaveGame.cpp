// The game with more owners of saved state, for the kill and full-disk tests:
// - the bulk owner, subscribed before the game starts (so before the entity-component snapshot):
//   on every save it writes ISLES_BULK_ROWS rows (20,000 unless set) into the slot's table
//   "BulkRow", each stamped with the save's number, and that number as the key "BULK_SAVE";
// - the late owner, subscribed when the player starts (after the game's own owners): the save's
//   number as the one row of the table "LateRow".
// A save that committed all of them has one number in both tables. It prints "committed N" after each
// save that committed and "loaded N" when a slot played before is loaded (stdout, flushed at once).
// With ISLES_STOP_AT_SYNC=N the process stops itself (SIGKILL) at the N-th durable step (a sync or a
// journal removed) of its first save (StopAtSync.h); a save that took fewer prints "steps K" when it
// ends.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/RowRef.h"
#include "GameApp.h"
#include "StopAtSync.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/sql/TableMapping.h"

namespace {

using Game::DataBase::DataBaseManager;
using Patterns::SaveSystems::SaveController;

constexpr const char* kKey = "BULK_SAVE";

struct BulkRow {
    std::int32_t Id = 0;
    std::int32_t Save = 0;
    std::string Payload;
};
struct LateRow {
    std::int32_t Id = 0;
    std::int32_t Save = 0;
};

int g_rows = 20000;
int g_writing = 0;        // the number of the save being written
bool g_stopping = false;  // the first save is stopped at a sync
bool g_lateAdded = false;

void Save(int) {
    if (g_stopping) Testing::StopAtSync::Arm();
    auto db = DataBaseManager::GameDataBase();
    auto prefs = DataBaseManager::DataBasePrefs();
    if (!db || !prefs) throw std::runtime_error("no game database is open");
    db->CreateTable(typeid(BulkRow));
    g_writing = prefs->HasKey(kKey) ? prefs->GetKey<int>(kKey) + 1 : 1;
    // Rows straight into the save's transaction, past the table cache.
    if (db->CanBegin()) db->BeginTransactions();
    std::vector<BulkRow> rows(static_cast<std::size_t>(g_rows));
    std::vector<Packages::SQLiteDatabase::RowRef> refs;
    refs.reserve(rows.size());
    for (int i = 0; i < g_rows; ++i) {
        rows[static_cast<std::size_t>(i)] = {i, g_writing, std::string(40, static_cast<char>('a' + i % 26))};
        refs.push_back(Packages::SQLiteDatabase::RowRef::Of(rows[static_cast<std::size_t>(i)]));
    }
    db->InsertOrReplace(refs);
    prefs->WriteKey(kKey, g_writing);
}

void SaveLate(int) {
    auto db = DataBaseManager::GameDataBase();
    if (!db) throw std::runtime_error("no game database is open");
    db->CreateTable(typeid(LateRow));
    LateRow row{1, g_writing};
    db->InsertOrReplace(Packages::SQLiteDatabase::RowRef::Of(row));
}

void Load(int) {
    auto prefs = DataBaseManager::DataBasePrefs();
    std::printf("loaded %d\n", prefs && prefs->HasKey(kKey) ? prefs->GetKey<int>(kKey) : 0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* rows = std::getenv("ISLES_BULK_ROWS")) g_rows = std::atoi(rows);
    if (const char* stop = std::getenv("ISLES_STOP_AT_SYNC")) {
        Testing::StopAtSync::Install(std::atoi(stop));
        g_stopping = true;
    }
    Engine::Sql::MappingBuilder<LateRow>("LateRow")
        .Column("Id", &LateRow::Id)
        .PrimaryKey()
        .Column("Save", &LateRow::Save)
        .Register();
    Engine::Sql::MappingBuilder<BulkRow>("BulkRow")
        .Column("Id", &BulkRow::Id)
        .PrimaryKey()
        .Column("Save", &BulkRow::Save)
        .Column("Payload", &BulkRow::Payload)
        .Register();
    SaveController::OnSave().Add("BulkSaveOwner", Save);
    SaveController::OnLoad().Add("BulkSaveOwner", Load);
    // Once per run: the player object starts once in the game scene.
    Game::Player::PlayerObject::OnPlayerStart().Add([] {
        if (g_lateAdded) return;
        g_lateAdded = true;
        SaveController::OnSave().Add("LateSaveOwner", SaveLate);
    });
    SaveController::OnSaveResult().Add([](const Patterns::SaveSystems::SaveResult& result) {
        if (g_stopping) {
            g_stopping = false;
            std::printf("steps %d\n", Testing::StopAtSync::Disarm());
            std::fflush(stdout);
        }
        if (!result.saved) return;
        std::printf("committed %d\n", g_writing);
        std::fflush(stdout);
    });
    std::vector<std::string> args(argv + 1, argv + argc);
    return AppHost::Main(args, argv[0], std::cout, std::cerr);
}
