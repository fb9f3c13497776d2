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
    auto undo = [&] {
        unit.depth = 0;
        unit.pending.clear();
        if (db) db->DeleteCache<Game::DataBase::Classes::ItemRecord>();
    };
    try {
        db = GameDataBase();
        if (db->CanBegin()) db->BeginTransactions();
        unit.depth = 1;
        db->RunInTransaction(body);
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
