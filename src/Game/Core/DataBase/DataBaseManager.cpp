/*
 * Keeps the database of the current save slot, the design database and the key-value store that
 * rests on the slot's database. Opening a slot examines its file first, sets a damaged one aside,
 * creates the tables, and then tells the serializer handler and the listeners, in that order. The
 * save-finished signal leads to a commit of the slot's database. The static getters go through the
 * singleton and give null without a manager, while the outside hooks live apart from it and can be
 * set before one exists.
 */
#include "Game/Core/DataBase/DataBaseManager.h"

#include "Game/Constants/BalanceDataService.h"

#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/Core/DataBase/DatabaseConstants.h"
#include "Game/Core/DataBase/GameTables.h"
#include "engine/io/Files.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/sql/DatabaseCheck.h"
#include "engine/sql/SQLiteConnection.h"

namespace Game::DataBase {
namespace {
// Hooks that other code plugs in. Each may be empty, and each use tests for that. The signal is
// not owned, so it must outlive the subscription made in OnEnable.
struct Seams {
    std::function<int()> saveId;
    std::function<void()> serializerCreated;
    Engine::Event<>* saveFinished = nullptr;
};
// Built at the first call, so a hook can be set during static initialisation whatever the order of
// the source files.
Seams& S() {
    static Seams s;
    return s;
}

// The files SQLite keeps beside a database; they belong to it and move with it.
const std::vector<std::string> kSideFiles = {"-journal", "-wal", "-shm"};

// Entries without a row class or without a mapping are left out. With the flag set, the list
// shrinks to the tables that a played slot must have.
std::vector<const Engine::Sql::TableMapping*> GameTableMappings(bool onlyRequiredInPlayedSlots = false) {
    std::vector<const Engine::Sql::TableMapping*> mappings;
    for (const auto& e : GameTables::Entries())
        if (e.rowClass && (e.requiredInPlayedSlots || !onlyRequiredInPlayedSlots))
            if (const auto* mapping = Engine::Sql::TableMapping::Find(*e.rowClass)) mappings.push_back(mapping);
    return mappings;
}

// Why a sound file is still damaged: a game table is missing from a slot that was played (it holds
// "IsLaunched", or any game table holds rows). A new slot gets its tables made. Empty when fine.
std::string MissingFromPlayedSlot(const std::string& path) {
    std::string missing;
    bool played = false;
    try {
        // Opened read-only, so looking at the file changes no table, and closed on leaving the
        // block, before the caller may move the file.
        Engine::Sql::SQLiteConnection db(path, Engine::Sql::ReadOnly);
        for (const Engine::Sql::TableMapping* mapping : GameTableMappings(true)) {
            const std::string& table = mapping->TableName();
            if (!db.TableExists(table)) {
                // The first missing table is kept for the message. The loop goes on, because a
                // later table may be the one that shows the slot was played.
                if (missing.empty()) missing = table;
                continue;
            }
            // Once the slot is known as played, the row queries stop, but the remaining tables are
            // still tested for being there.
            if (played) continue;
            const std::string quoted = Engine::Sql::TableMapping::Quote(table);
            // Rows in the key table do not by themselves mean the slot was played; there the key
            // 'IsLaunched' decides. In the other tables a single row is enough.
            played = table == "UltimateKeyValue"
                         ? !db.ExecuteScalar("select 1 from " + quoted + " where Key = 'IsLaunched'").IsNull()
                         : !db.ExecuteScalar("select 1 from " + quoted + " limit 1").IsNull();
        }
    } catch (const Engine::Sql::SqlException&) {
        return {};  // the check before this one examined the file; what it could not read it reported
    }
    // Both are needed: a missing table in an unplayed slot is simply created later, and a played
    // slot with all its tables is fine.
    if (!played || missing.empty()) return {};
    return "the table " + missing + " is missing from a slot that was played";
}
}  // namespace

std::shared_ptr<DataBaseManager::DataService> DataBaseManager::GameDataBase() {
    auto* m = Instance();
    return m ? m->_gameDataBase : nullptr;
}

void DataBaseManager::SetGameDataBase(std::shared_ptr<DataService> db) {
    if (auto* m = Instance()) m->_gameDataBase = std::move(db);
}

// Opened at the first request and kept from then on, unlike OpenedBalanceDataBase, which gives
// null until someone has asked here.
std::shared_ptr<DataBaseManager::DataService> DataBaseManager::BalanceDataBase() {
    auto* m = Instance();
    if (!m) return nullptr;
    if (!m->_balanceDataBase)
        m->_balanceDataBase = std::make_shared<DataService>(DatabaseConstants::BalanceName(), true);
    return m->_balanceDataBase;
}

std::shared_ptr<DataBaseManager::DataService> DataBaseManager::OpenedBalanceDataBase() {
    if (!HasInstance()) return nullptr;  // no manager is made for the asking
    auto* m = Instance();
    return m ? m->_balanceDataBase : nullptr;
}

std::shared_ptr<Game::Constants::BalanceDataService> DataBaseManager::BalanceDataService() {
    auto* m = Instance();
    if (!m) return nullptr;
    if (!m->_balanceDataService) {
        auto db = BalanceDataBase();
        if (!db) return nullptr;
        // The service gets a reference to the database; the manager keeps its own pointer to it,
        // so it outlives the local one.
        m->_balanceDataService = std::make_shared<Game::Constants::BalanceDataService>(*db);
    }
    return m->_balanceDataService;
}

std::shared_ptr<DataBaseManager::DataBasePrefsStore> DataBaseManager::DataBasePrefs() {
    auto* m = Instance();
    // Without a game database there is nothing to keep keys in: no file of the store's own.
    if (!m || !m->_gameDataBase) return nullptr;
    // A store left over from an earlier game database is never handed out.
    if (m->_prefsDatabase && m->_gameDataBase && m->_prefsDatabase->DataService() != m->_gameDataBase)
        m->_prefsDatabase.reset();
    if (!m->_prefsDatabase) m->_prefsDatabase = std::make_shared<DataBasePrefsStore>(m->_gameDataBase);
    return m->_prefsDatabase;
}

// A store that rests on another database than the current one is dropped at the next DataBasePrefs
// call.
void DataBaseManager::SetDataBasePrefs(std::shared_ptr<DataBasePrefsStore> prefs) {
    if (auto* m = Instance()) m->_prefsDatabase = std::move(prefs);
}

// The slot number is put in front of the common file name, so slot 2 gives "2" followed by that
// name. 99, which CurrentSaveId also returns when no source is set, is logged as an error and
// becomes slot 1.
std::string DataBaseManager::GetGameDataBaseName(std::optional<int> globalSaveId) {
    int slot = globalSaveId ? *globalSaveId : CurrentSaveId();
    if (slot == 99) {
        Engine::Debug::LogError("globalSaveId == 99");
        Engine::Debug::LogException("(DataBaseManager) globalSaveId == 99", "Exception");
        slot = 1;
    }
    return std::to_string(slot) + DatabaseConstants::GameName();
}

// The old database is let go before the new one is opened. If opening is refused or throws, the
// manager is left with no game database and neither the handler nor the event runs.
void DataBaseManager::ReinitializeDatabase(int saveId) {
    if (_gameDataBase && _gameDataBase->IsOpen()) _gameDataBase->CloseConnection();
    _gameDataBase.reset();
    _prefsDatabase.reset();
    auto db = OpenGameDataBase(GetGameDataBaseName(saveId));
    if (!db) return;
    _gameDataBase = db;
    // Runs after the new database is in place, so the handler can already reach it through
    // GameDataBase, and before the listeners of the event.
    if (S().serializerCreated) S().serializerCreated();
    OnDatabaseCreated.Raise();
}

// Gives null when a damaged file could not be moved away, so that it is not written over. Other
// failures to open reach the caller as exceptions.
std::shared_ptr<DataBaseManager::DataService> DataBaseManager::OpenGameDataBase(const std::string& name) {
    const std::string path = DataService::GetPath(name);
    auto check = Engine::Sql::DatabaseCheck::Inspect(path, GameTableMappings());
    // A file in good order can still lack tables that a played slot must have; that turns the
    // result into damaged, and it takes the same way as a broken file.
    if (check.state == Engine::Sql::DatabaseCheckResult::State::Sound)
        if (std::string missing = MissingFromPlayedSlot(path); !missing.empty())
            check = {Engine::Sql::DatabaseCheckResult::State::Damaged, missing};
    // After a successful move the path is free, and the call below creates a new database there.
    if (check.Damaged() && !SetAside(path, check.reason)) return nullptr;
    // Being unable to examine the file proves no damage, so it stays in place and opening is still
    // tried.
    if (check.state == Engine::Sql::DatabaseCheckResult::State::Unreadable)
        Engine::Debug::LogError("[DataBaseManager] Cannot examine the game database " + path + ": " + check.reason);
    try {
        return CreateDataService(name);
    } catch (const Engine::Sql::SqlException& e) {
        // A file that passed the check and still fails to set up is damaged in a way the check
        // does not know; one that was not there, or is out of reach, is not.
        const bool existed = check.state == Engine::Sql::DatabaseCheckResult::State::Sound;
        // Anything but a sound file within reach is left where it is. This also covers a file
        // already set aside above: its state is still damaged, so a failure of the new one is
        // passed on rather than moved as well.
        if (!existed || Engine::Sql::DatabaseCheck::OutOfReach(e.Code())) throw;
        if (!SetAside(path, e.what())) return nullptr;
    }
    // Reached after the catch block has moved the file away. A second failure is not caught here.
    return CreateDataService(name);
}

// Returns true when the path is free for a new database.
bool DataBaseManager::SetAside(const std::string& path, const std::string& reason) {
    std::string error;
    // The side files go along: SQLite could take a journal left behind for that of the new
    // database with the same name.
    const auto aside = Engine::Files::SetAside(path, kSideFiles, &error);
    if (!aside) {
        Engine::Debug::LogError("[DataBaseManager] The game database " + path + " is damaged (" + reason +
                                ") and could not be set aside (" + error + "); the slot is not opened");
        return false;
    }
    Engine::Debug::LogError("[DataBaseManager] The game database " + path + " is damaged (" + reason +
                            "); set aside as " + *aside + ", the slot starts new");
    TellSlotSetAside();
    return true;
}

// Without a dialog host, one is requested and this method is handed over as the callback; the
// second call then finds the host and shows the message.
void DataBaseManager::TellSlotSetAside() {
    using Dialogue::GameDialogInstance;
    if (!GameDialogInstance::HasInstance()) {
        // No dialog host without scenes (tools and tests); the error line above says it all.
        if (Engine::SceneManager::HasCurrent())
            GameDialogInstance::CreateInstance(this, [this] { TellSlotSetAside(); });
        return;
    }
    auto* dialog = GameDialogInstance::Instance()->GetDialog(Dialogue::GameDialog::Size::Small);
    if (!dialog) return;
    dialog->SetActive(true);
    dialog->SetInfo("Save", "The saved game of this slot was damaged. It was set aside and the slot starts new.", true);
    dialog->SetActions(nullptr, nullptr);
}

void DataBaseManager::InitializeDatabase() { ReinitializeDatabase(CurrentSaveId()); }

// If creating a table throws, the half-built service is released during unwinding, before
// OpenGameDataBase moves the file.
std::shared_ptr<DataBaseManager::DataService> DataBaseManager::CreateDataService(const std::string& path) {
    auto db = std::make_shared<DataService>(path);
    InitializeDataService(*db);
    return db;
}

void DataBaseManager::InitializeDataService(DataService& dataService) {
    for (auto& e : GameTables::Entries())
        if (e.rowClass) dataService.CreateTable(*e.rowClass, 0);
}

// The event follows the commit, so its listeners hear of data that is stored; a commit that throws
// skips them.
void DataBaseManager::CommitDatabase() {
    Engine::Debug::Log("[DatabaseManager]  ListenSaveFinished");
    if (!_gameDataBase || !_gameDataBase->IsOpen()) {
        Engine::Debug::LogError("[DatabaseManager] No game database is open: nothing was saved");
        return;
    }
    _gameDataBase->CommitTransactions();  // a failed commit throws to the save
    OnDatabaseCommitted().Raise();
}

// Commits before closing, then drops the key-value store too, since it rests on this database.
// Until the next ReinitializeDatabase, GameDataBase and DataBasePrefs give null.
void DataBaseManager::DropGameDatabase() {
    if (_gameDataBase && _gameDataBase->IsOpen()) {
        _gameDataBase->CommitTransactions();
        _gameDataBase->CloseConnection();
    }
    _gameDataBase.reset();
    _prefsDatabase.reset();
}

// Static, not part of a manager, so subscriptions can be made before one exists and stay when it
// is replaced.
Engine::Event<>& DataBaseManager::OnDatabaseCommitted() {
    static Engine::Event<> e;
    return e;
}

void DataBaseManager::SetSaveIdSource(std::function<int()> source) { S().saveId = std::move(source); }
void DataBaseManager::SetSerializerCreatedHandler(std::function<void()> handler) {
    S().serializerCreated = std::move(handler);
}
// Read in OnEnable: a signal set while the manager is enabled takes effect the next time it is
// enabled.
void DataBaseManager::SetSaveFinishedSignal(Engine::Event<>* signal) { S().saveFinished = signal; }

int DataBaseManager::CurrentSaveId() { return S().saveId ? S().saveId() : 99; }

void DataBaseManager::OnCreate() {
    // Worked out before the base step, while the registration is still as this manager found it.
    // HasInstance comes first so that asking does not create a manager.
    duplicate_ = HasInstance() && Instance() != this;
    AutoMonoSingleton::OnCreate();
    if (duplicate_) {
        // Reopening here would close the registered manager's database under its key-value store.
        Engine::Debug::LogWarning("[DataBaseManager] A manager is already registered; this one opens no database");
        return;
    }
    // A failure is logged and goes no further, so the manager stays alive without a game database.
    try {
        ReinitializeDatabase(CurrentSaveId());
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

void DataBaseManager::OnEnable() {
    // A duplicate holds no database, so subscribing it would log an error at each save.
    if (duplicate_ || !S().saveFinished) return;
    // The signal is remembered so that OnDisable unsubscribes from the same one, even if the hook
    // has been changed since.
    saveFinished_ = S().saveFinished;
    saveFinishedToken_ = saveFinished_->Add(this, &DataBaseManager::CommitDatabase);
}

void DataBaseManager::OnDisable() {
    // Null when OnEnable did not subscribe. Clearing it afterwards makes a repeated call do
    // nothing.
    if (saveFinished_) saveFinished_->Remove(saveFinishedToken_);
    saveFinished_ = nullptr;
    saveFinishedToken_ = {};
}

// Only the base step: neither database is closed or committed.
void DataBaseManager::OnDestroyed() { AutoMonoSingleton::OnDestroyed(); }

}  // namespace Game::DataBase
