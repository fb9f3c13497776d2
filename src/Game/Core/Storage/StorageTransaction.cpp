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

// True when the unit alone was rolled back; false when SQLite had already ended the whole transaction
// (a full disk, for one), so the file is back at its last commit.
bool RollBack(Engine::Sql::SQLiteConnection& connection) {
    if (!connection.IsInTransaction()) return false;
    connection.Execute(std::string("rollback to ") + kSavepoint);
    connection.Execute(std::string("release ") + kSavepoint);
    return true;
}

using Game::DataBase::Classes::ItemRecord;
using Rows = Packages::SQLiteDatabase::TableList<ItemRecord>;

// The cached item rows as a unit found them: the row objects, in order, and their values then.
struct CachedRows {
    std::shared_ptr<Rows> rows;
    std::vector<ItemRecord> values;

    static CachedRows Take(Packages::SQLiteDatabase::DataService& db) {
        CachedRows taken;
        const auto cache = db.GetCache<ItemRecord>();
        if (!cache) return taken;
        taken.rows = std::make_shared<Rows>(*cache);
        taken.values.reserve(cache->size());
        for (const auto& row : *cache) taken.values.push_back(row ? *row : ItemRecord());
        return taken;
    }
    // The same objects with their values of then: whoever holds one holds the stored row again.
    void Restore(Packages::SQLiteDatabase::DataService& db) const {
        for (std::size_t i = 0; i < rows->size(); ++i)
            if (const auto& row = (*rows)[i]) *row = values[i];
        db.InsertOrReplaceCacheTable<ItemRecord>(rows);
    }
};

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
    CachedRows before;
    auto undo = [&] {
        unit.depth = 0;
        unit.pending.clear();
        if (!db) return;
        bool unitOnly = false;
        if (begun && db->Connection()) {
            try {
                unitOnly = RollBack(*db->Connection());
            } catch (const Engine::Sql::SqlException& e) {
                LogFailure(what + " (rolling back)", e);
            }
        }
        // The file is as it was before the unit: so are the cached objects. Otherwise (the whole
        // transaction gone) the cache is dropped and the next read sees the file.
        if (unitOnly && before.rows)
            before.Restore(*db);
        else
            db->DeleteCache<ItemRecord>();
    };
    try {
        db = GameDataBase();
        if (db->CanBegin()) db->BeginTransactions();
        if (!db->Connection()) throw Engine::Sql::SqlException(0, "the game database is closed");
        db->Connection()->Execute(std::string("savepoint ") + kSavepoint);
        begun = true;
        before = CachedRows::Take(*db);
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
