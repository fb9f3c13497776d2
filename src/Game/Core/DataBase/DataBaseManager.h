#pragma once
// Owns the design database and the current save slot's game database and hands them out.
//
// Seams for code that lands later (each is set by its owner, defaults keep the manager usable alone):
// - SetSaveIdSource: the save controller's current slot (99 = none chosen; the default).
// - SetSerializerCreatedHandler: the architecture root pushes EventSerializerCreated on its bus.
// - SetSaveFinishedSignal: the save controller's OnSaveFinished; the manager commits on it while
//   enabled.
//
// An on-demand scene singleton: Instance() finds the placed manager or creates "~DataBaseManager".
// A second manager created while one is registered destroys itself (the base's rule) and opens
// nothing, so the registered manager's databases and key-value store stay as they are.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/DataBasePrefs.h"
#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "engine/events/Event.h"

namespace Game::Constants {
class BalanceDataService;
}

namespace Game::DataBase {

class DataBaseManager : public Patterns::Portable::Singletons::AutoMonoSingleton<DataBaseManager> {
public:
    static constexpr int ExecutionOrder = -155;
    using DataService = Packages::SQLiteDatabase::DataService;
    using DataBasePrefsStore = Packages::SQLiteDatabase::DatabasePrefs::DataBasePrefs;

    // Class-wide access through Instance() (empty once the registered manager was destroyed).
    static std::shared_ptr<DataService> GameDataBase();
    static void SetGameDataBase(std::shared_ptr<DataService> db);
    // Opened on first read, the packaged copy made first when missing.
    static std::shared_ptr<DataService> BalanceDataBase();
    // The typed design records, made on first read over BalanceDataBase and kept with the manager.
    static std::shared_ptr<Game::Constants::BalanceDataService> BalanceDataService();
    // Made on first read over the game database (its own file when none is open).
    static std::shared_ptr<DataBasePrefsStore> DataBasePrefs();
    static void SetDataBasePrefs(std::shared_ptr<DataBasePrefsStore> prefs);

    // Slot number + "VirerovOvozOzorizuz.db"; slot 99 (none chosen) logs and uses slot 1.
    static std::string GetGameDataBaseName(std::optional<int> globalSaveId = std::nullopt);

    void ReinitializeDatabase(int saveId);
    void InitializeDatabase();
    std::shared_ptr<DataService> CreateDataService(const std::string& path);
    // Creates the game tables whose row classes are known, in GameTables order.
    void InitializeDataService(DataService& dataService);
    // The save-finished handler: commits the game database, then raises OnDatabaseCommitted.
    void CommitDatabase();
    void DropGameDatabase();

    Engine::Event<> OnDatabaseCreated;
    static Engine::Event<>& OnDatabaseCommitted();

    // Seams.
    static void SetSaveIdSource(std::function<int()> source);
    static void SetSerializerCreatedHandler(std::function<void()> handler);
    static void SetSaveFinishedSignal(Engine::Event<>* signal);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    static int CurrentSaveId();

    std::shared_ptr<DataService> _balanceDataBase;
    std::shared_ptr<Game::Constants::BalanceDataService> _balanceDataService;
    std::shared_ptr<DataService> _gameDataBase;
    std::shared_ptr<DataBasePrefsStore> _prefsDatabase;
    bool duplicate_ = false;  // destroyed by the singleton base at creation
    Engine::Event<>* saveFinished_ = nullptr;
    Engine::EventToken saveFinishedToken_;
};

}  // namespace Game::DataBase
