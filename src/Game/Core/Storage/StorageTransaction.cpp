#include "Game/Core/Storage/StorageTransaction.h"

#include <utility>
#include <vector>

#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/log/Debug.h"

namespace Game::Inventory {

namespace {

struct OpenUnit {
    int depth = 0;
    std::vector<std::function<void()>> pending;
};

OpenUnit& Unit() {
    static OpenUnit unit;
    return unit;
}

void LogFailure(const std::string& what, const std::exception& e) {
    Engine::Debug::LogError("[ItemStorageModel] " + what + " failed, nothing was changed: " + e.what());
}

// The unit's savepoint has one fixed name, so its statements are prepared once per connection.
constexpr const char* kSavepoint = "ItemStorageUnit";

void RollBack(Engine::Sql::SQLiteConnection& connection) {
    // SQLite may already have ended the whole transaction (a full disk, for one).
    if (!connection.IsInTransaction()) return;
    connection.Execute(std::string("rollback to ") + kSavepoint);
    connection.Execute(std::string("release ") + kSavepoint);
}

}  // namespace

std::shared_ptr<Packages::SQLiteDatabase::DataService> StorageTransaction::GameDataBase() {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) throw Engine::Sql::SqlException(0, "no game database is open");
    return db;
}

bool StorageTransaction::IsOpen() { return Unit().depth > 0; }

void StorageTransaction::Raise(std::function<void()> call) {
    if (IsOpen())
        Unit().pending.push_back(std::move(call));
    else
        call();
}

bool StorageTransaction::Guard(const std::string& what, const std::function<void()>& body) {
    if (IsOpen()) {
        body();
        return true;
    }
    try {
        body();
        return true;
    } catch (const Engine::Sql::SqlException& e) {
        LogFailure(what, e);
        return false;
    }
}

bool StorageTransaction::Run(const std::string& what, const std::function<void()>& body) {
    if (IsOpen()) {
        body();
        return true;
    }
    OpenUnit& unit = Unit();
    std::shared_ptr<Packages::SQLiteDatabase::DataService> db;
    bool begun = false;
    auto undo = [&] {
        unit.depth = 0;
        unit.pending.clear();
        if (!db) return;
        if (begun && db->Connection()) {
            try {
                RollBack(*db->Connection());
            } catch (const Engine::Sql::SqlException& e) {
                LogFailure(what + " (rolling back)", e);
            }
        }
        db->DeleteCache<Game::DataBase::Classes::ItemRecord>();
    };
    try {
        db = GameDataBase();
        if (db->CanBegin()) db->BeginTransactions();
        if (!db->Connection()) throw Engine::Sql::SqlException(0, "the game database is closed");
        db->Connection()->Execute(std::string("savepoint ") + kSavepoint);
        begun = true;
        unit.depth = 1;
        body();
        db->Connection()->Execute(std::string("release ") + kSavepoint);
    } catch (const Abort& e) {
        undo();
        Engine::Debug::LogWarning("[ItemStorageModel] " + what + " was undone: " + e.what());
        return false;
    } catch (const Engine::Sql::SqlException& e) {
        undo();
        LogFailure(what, e);
        return false;
    } catch (...) {
        undo();
        throw;
    }
    unit.depth = 0;
    std::vector<std::function<void()>> calls;
    calls.swap(unit.pending);
    for (auto& call : calls) call();
    return true;
}

}  // namespace Game::Inventory
