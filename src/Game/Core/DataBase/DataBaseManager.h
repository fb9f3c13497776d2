#pragma once
// Owns the design database and the current save slot's game database and hands them out.
//
// Seams for code that lands later (each is set by its owner, defaults keep the manager usable alone):
// - SetSaveIdSource: the save controller's current slot (99 = none chosen; the default).
// - SetSerializerCreatedHandler: the architecture root pushes EventSerializerCreated on its bus.
// - SetSaveFinishedSignal: the save controller's OnSaveFinished; the manager commits on it while
//   enabled.
//
// Opening a slot checks its file first (engine/sql/DatabaseCheck.h: quick check, the game tables of
// GameTables against their row classes; in a slot that was played, "IsLaunched" or rows in any game
// table, a missing game table is damage too). A damaged file is renamed aside ("<file>.corrupt", then "-2", ...)
// with its journal, an error line names both files, the player is told through the error dialog and
// the slot starts new. While no game database is open there is no key-value store (DataBasePrefs()
// is null) and a save commits nothing: CommitDatabase logs an error and OnDatabaseCommitted is not
// raised, which is how the save controller knows the save failed.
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
    // The design database when it has been opened already; null otherwise (nothing is opened).
    static std::shared_ptr<DataService> OpenedBalanceDataBase();
    // The typed design records, made on first read over BalanceDataBase and kept with the manager.
    static std::shared_ptr<Game::Constants::BalanceDataService> BalanceDataService();
    // Made on first read over the game database; null while none is open.
    static std::shared_ptr<DataBasePrefsStore> DataBasePrefs();
    static void SetDataBasePrefs(std::shared_ptr<DataBasePrefsStore> prefs);

    // Slot number + "VirerovOvozOzorizuz.db"; slot 99 (none chosen) logs and uses slot 1.
    static std::string GetGameDataBaseName(std::optional<int> globalSaveId = std::nullopt);

    void ReinitializeDatabase(int saveId);
    void InitializeDatabase();
    std::shared_ptr<DataService> CreateDataService(const std::string& path);
    // Creates the game tables whose row classes are known, in GameTables order.
    void InitializeDataService(DataService& dataService);
    // The save-finished handler: commits the game database, then raises OnDatabaseCommitted. A failed
    // commit throws; with no game database open nothing is committed and nothing raised.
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
    // The slot's file checked, set aside when damaged, then opened; null when a damaged file could
    // not be moved. Errors of a file out of reach throw.
    std::shared_ptr<DataService> OpenGameDataBase(const std::string& name);
    bool SetAside(const std::string& path, const std::string& reason);
    void TellSlotSetAside();

    std::shared_ptr<DataService> _balanceDataBase;
    std::shared_ptr<Game::Constants::BalanceDataService> _balanceDataService;
    std::shared_ptr<DataService> _gameDataBase;
    std::shared_ptr<DataBasePrefsStore> _prefsDatabase;
    bool duplicate_ = false;  // destroyed by the singleton base at creation
    Engine::Event<>* saveFinished_ = nullptr;
    Engine::EventToken saveFinishedToken_;
};

}  // namespace Game::DataBase
