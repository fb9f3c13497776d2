// The game with one more owner of saved state, for the kill and full-disk tests: on every save it
// writes 20,000 rows into the slot's table "BulkRow", each stamped with the save's number, and that
// number as the key "BULK_SAVE". It prints "committed N" after each save that committed and
// "loaded N" when a slot played before is loaded (stdout, flushed at once).
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/RowRef.h"
#include "GameApp.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/sql/TableMapping.h"

namespace {

using Game::DataBase::DataBaseManager;
using Patterns::SaveSystems::SaveController;

constexpr int kRows = 20000;
constexpr const char* kKey = "BULK_SAVE";

struct BulkRow {
    std::int32_t Id = 0;
    std::int32_t Save = 0;
    std::string Payload;
};

int g_writing = 0;  // the number of the save being written

void Save(int) {
    auto db = DataBaseManager::GameDataBase();
    auto prefs = DataBaseManager::DataBasePrefs();
    if (!db || !prefs) throw std::runtime_error("no game database is open");
    db->CreateTable(typeid(BulkRow));
    g_writing = prefs->HasKey(kKey) ? prefs->GetKey<int>(kKey) + 1 : 1;
    // Rows straight into the save's transaction, past the table cache.
    if (db->CanBegin()) db->BeginTransactions();
    std::vector<BulkRow> rows(kRows);
    std::vector<Packages::SQLiteDatabase::RowRef> refs;
    refs.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        rows[static_cast<std::size_t>(i)] = {i, g_writing, std::string(40, static_cast<char>('a' + i % 26))};
        refs.push_back(Packages::SQLiteDatabase::RowRef::Of(rows[static_cast<std::size_t>(i)]));
    }
    db->InsertOrReplace(refs);
    prefs->WriteKey(kKey, g_writing);
}

void Load(int) {
    auto prefs = DataBaseManager::DataBasePrefs();
    std::printf("loaded %d\n", prefs && prefs->HasKey(kKey) ? prefs->GetKey<int>(kKey) : 0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Sql::MappingBuilder<BulkRow>("BulkRow")
        .Column("Id", &BulkRow::Id)
        .PrimaryKey()
        .Column("Save", &BulkRow::Save)
        .Column("Payload", &BulkRow::Payload)
        .Register();
    SaveController::OnSave().Add("BulkSaveOwner", Save);
    SaveController::OnLoad().Add("BulkSaveOwner", Load);
    SaveController::OnSaveResult().Add([](const Patterns::SaveSystems::SaveResult& result) {
        if (!result.saved) return;
        std::printf("committed %d\n", g_writing);
        std::fflush(stdout);
    });
    std::vector<std::string> args(argv + 1, argv + argc);
    return AppHost::Main(args, argv[0], std::cout, std::cerr);
}
