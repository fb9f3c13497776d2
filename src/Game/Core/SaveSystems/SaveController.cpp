/*
 * Runs saving and loading of the chosen slot over one process-wide state block, so a save works
 * with or without a placed controller. A player start begins the autosave routine and loads a slot
 * that was launched before; autosave, pause and quit save through SaveAll, CommitSlot through
 * SaveSlot directly. SaveSlot joins or begins a transaction, lets the serializer and the OnSave
 * handlers write, checks that this transaction is still open and raises OnSaveFinished, on which
 * the database manager commits. Finish then publishes the outcome.
 */
#include "Game/Core/SaveSystems/SaveController.h"

#include <exception>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Providers/SerializerManager.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"

namespace Patterns::SaveSystems {

ENGINE_TYPE(SaveController, "Patterns.SaveSystems.SaveController");

namespace {

// State shared by the static methods and any controller instance, so it outlives scenes. An empty
// isLaunched means "not yet asked for this slot", which differs from a cached false.
struct Statics {
    int globalSaveId = SaveController::NoSaveId;
    std::optional<bool> isLaunched;
    std::function<Architecture::Common::SerializerManager*()> serializerSource;
    OwnerSignal<int> onSave;
    Engine::Event<> onSaveFinished;
    OwnerSignal<int> onLoad;
    Engine::Event<> onLoadFinished;
    Engine::Event<int> onSaveIdSetted;
    Engine::Event<const SaveResult&> onSaveResult;
    std::optional<SaveResult> lastSave;
};

// Built on the first call, so WireDatabase can use it during static initialization, before main
// runs.
Statics& S() {
    static Statics s;
    return s;
}

using Game::DataBase::DataBaseManager;

std::string SlotFileName(int slot) { return DataBaseManager::GetGameDataBaseName(slot); }

// The database manager reads the current slot and commits on OnSaveFinished.
bool WireDatabase() {
    // Passes a function rather than the number, so the database manager gets the slot that is
    // current when it asks.
    DataBaseManager::SetSaveIdSource([] { return SaveController::GlobalSaveId(); });
    DataBaseManager::SetSaveFinishedSignal(&SaveController::OnSaveFinished());
    return true;
}
// Exists for its initializer, which does the wiring at program start; the value itself is not
// read.
[[maybe_unused]] const bool wiredToDatabase = WireDatabase();

// Puts the mark after the message, as in "disk full [SaveController] Save", and passes the
// exception's runtime type, not just std::exception.
void LogMarked(const std::exception& e, const char* mark) {
    Engine::Debug::LogException(std::string(e.what()) + " " + mark, Architecture::FullTypeName(typeid(e)));
}

}  // namespace

int SaveController::GlobalSaveId() { return S().globalSaveId; }

void SaveController::SetGlobalSaveId(int value) {
    S().globalSaveId = value;
    // Dropped before OnSaveIdSetted is raised, so a handler that asks IsLaunched gets an answer
    // for the new slot.
    S().isLaunched.reset();
    Engine::Debug::Log("[SaveController] set_GlobalSaveId : " + std::to_string(value));
    S().onSaveIdSetted.Raise(value);
}

bool SaveController::IsLaunched() {
    if (!S().isLaunched) {
        auto prefs = DataBaseManager::DataBasePrefs();
        // With no store open the answer is false, and that is cached too, until SetIsLaunched or
        // SetGlobalSaveId changes it.
        S().isLaunched = prefs ? prefs->HasKey(IsLaunchedKey) : false;
    }
    return *S().isLaunched;
}

void SaveController::SetIsLaunched(bool value) {
    S().isLaunched = value;
    if (auto prefs = DataBaseManager::DataBasePrefs())
        prefs->WriteKey(IsLaunchedKey, value);
    else
        Engine::Debug::LogError("[SaveController] IsLaunched: no game database is open");
}

bool SaveController::IsSaveExist(int slotID) {
    return Engine::Files::Exists(Engine::Paths::PersistentFolder() + "/" + SlotFileName(slotID));
}

bool SaveController::IsAnySaveExist() {
    bool any = false;
    // The call stands left of the ||, so a slot already found does not short-circuit the remaining
    // tests.
    for (int slot = 1; slot <= 4; ++slot) any = IsSaveExist(slot) || any;
    return any;
}

std::string SaveController::GetSaveTime(int saveId) {
    const std::string path = Engine::Paths::PersistentFolder() + "/" + SlotFileName(saveId);
    if (!Engine::Files::Exists(path)) return "";
    auto time = Engine::Files::GetLastWriteTime(path);
    // An existing file whose time cannot be read also gives "".
    return time ? time->ToString() : "";
}

OwnerSignal<int>& SaveController::OnSave() { return S().onSave; }
Engine::Event<>& SaveController::OnSaveFinished() { return S().onSaveFinished; }
OwnerSignal<int>& SaveController::OnLoad() { return S().onLoad; }
Engine::Event<>& SaveController::OnLoadFinished() { return S().onLoadFinished; }
Engine::Event<int>& SaveController::OnSaveIdSetted() { return S().onSaveIdSetted; }
Engine::Event<const SaveResult&>& SaveController::OnSaveResult() { return S().onSaveResult; }
const std::optional<SaveResult>& SaveController::LastSaveResult() { return S().lastSave; }

void SaveController::SetSerializerSource(std::function<Architecture::Common::SerializerManager*()> source) {
    S().serializerSource = std::move(source);
}

void SaveController::ResetForTests() {
    auto& s = S();
    s.globalSaveId = NoSaveId;
    s.isLaunched.reset();
    s.serializerSource = nullptr;
    s.onSave.Clear();
    s.onSaveFinished.Clear();
    s.onLoad.Clear();
    s.onLoadFinished.Clear();
    s.onSaveIdSetted.Clear();
    s.onSaveResult.Clear();
    s.lastSave.reset();
    // Clearing onSaveFinished also drops a handler the database manager had there, so the wiring
    // is made again.
    WireDatabase();
}

Architecture::Common::SerializerManager* SaveController::CurrentSerializer() {
    // A set source decides alone: when it answers null, the root is not asked.
    if (S().serializerSource) return S().serializerSource();
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    return root ? root->SerializerManager() : nullptr;
}

// The driver is not taken here: the root replaces it whenever a slot database opens, so each save
// and load asks for the current one.
void SaveController::OnCreate() { SingletonMono::OnCreate(); }

void SaveController::OnEnable() {
    Game::Player::PlayerObject::OnPlayerStart().Add(this, &SaveController::OnPlayerStart);
}

void SaveController::OnDisable() {
    Game::Player::PlayerObject::OnPlayerStart().Remove(this, &SaveController::OnPlayerStart);
}

void SaveController::OnPlayerStart() {
    // Compared before startedSlot_ is overwritten. For slot 2 the first start sees -1 and may
    // load; a second start in the same scene sees 2 and does not, which keeps the running world
    // from being overwritten by stored state.
    const bool startedHere = startedSlot_ == GlobalSaveId();
    startedSlot_ = GlobalSaveId();
    playing_ = true;
    StartSaving();
    // Must come before SetIsLaunched(true): a new slot still answers false here and loads nothing,
    // while its next start in another scene finds the flag and loads.
    if (IsLaunched() && !startedHere) LoadAll();
    SetIsLaunched(true);
}

void SaveController::StartSaving() {
    // Ends the routine of an earlier player start; otherwise two autosave loops would run side by
    // side.
    Engine::StopRoutine(_save);
    _save = Engine::StartRoutine(this, [this] { return SaveRoutine(); });
}

Engine::Routine SaveController::SaveRoutine() {
    co_await Engine::NextFrame{};
    for (;;) {
        co_await Engine::WaitSeconds{SAVE_RATE};
        try {
            // The slot is read at each round, so the loop follows a change of slot.
            SaveAll(GlobalSaveId());
            IsSessionSaved = true;
        } catch (...) {
            // Logged by SaveAll; the next autosave tries again.
        }
    }
}

bool SaveController::CommitSlot() {
    const int slot = GlobalSaveId();
    if (slot == NoSaveId) {
        Engine::Debug::LogError("[SaveController] No slot chosen: nothing is committed");
        return false;
    }
    try {
        SaveSlot(slot);
    } catch (const std::exception&) {
        return false;  // logged by the save
    }
    // SaveSlot can return normally with a failed save, so the result it has just stored decides.
    return LastSaveResult() && LastSaveResult()->saved;
}

void SaveController::SaveSlot(int saveId) {
    // Starts as not saved; the flag is set only at the end, when no problem was noted.
    SaveResult result{saveId, false, {}};
    // The commit is the database manager's answer to OnSaveFinished; it raises OnDatabaseCommitted
    // only when the game database took it.
    bool committed = false;
    auto& commits = DataBaseManager::OnDatabaseCommitted();
    const Engine::EventToken token = commits.Add([&committed] { committed = true; });
    try {
        // Every write of the save joins one transaction, begun here when none is open (the writes
        // made since the last save are in it already); the commit on OnSaveFinished is its only one.
        const SaveTransaction transaction = BeginSave();
        // A missing serializer does not stop the save: the owners still write and the commit is
        // still attempted, but the noted problem keeps it from counting as saved.
        if (auto* serializer = CurrentSerializer()) {
            serializer->SerializeAll();
        } else {
            Engine::Debug::LogWarning("[SaveController] Save: no state serializer, model records are not written");
            result.problem = "no state serializer wrote the model records";
        }
        // Raise runs in the initializer, so the owners write even when a problem is already noted;
        // the earlier problem then keeps its place. Two failures "A: x" and "B: y" give "the state
        // of A: x (and 1 more)".
        if (const auto failed = S().onSave.Raise("OnSave", saveId); !failed.empty() && result.problem.empty())
            result.problem = "the state of " + failed.front() +
                             (failed.size() > 1 ? " (and " + std::to_string(failed.size() - 1) + " more)" : "");
        // Checked after the last write and before OnSaveFinished, because that signal triggers the
        // commit and must not go out for a partial save.
        if (std::string lost = LostTransaction(transaction); !lost.empty())
            result.problem = lost + (result.problem.empty() ? "" : "; " + result.problem);
        else
            S().onSaveFinished.Raise();
        // The handler holds a reference to the local committed, so it is taken off before this
        // call returns.
        commits.Remove(token);
    } catch (const std::exception& e) {
        commits.Remove(token);
        LogMarked(e, "[SaveController] Save");
        result.problem = e.what();
        // Publishes the result before rethrowing, so listeners and LastSaveResult also learn of a
        // save that threw.
        Finish(std::move(result));
        throw;
    }
    // A missing commit is put in front of any earlier problem, so the message keeps both.
    if (!committed)
        result.problem = "the game database took no commit" + (result.problem.empty() ? "" : "; " + result.problem);
    result.saved = result.problem.empty();
    if (!result.saved)
        Engine::Debug::LogError("[SaveController] Save of slot " + std::to_string(saveId) +
                                " failed: " + result.problem);
    Finish(std::move(result));
}

SaveController::SaveTransaction SaveController::BeginSave() {
    SaveTransaction transaction;
    transaction.db = DataBaseManager::GameDataBase();
    // An empty answer makes LostTransaction report nothing lost; the save then fails on the
    // missing commit instead.
    if (!transaction.db || !transaction.db->IsOpen()) return {};
    if (!transaction.db->IsInTransaction()) transaction.db->BeginTransactions();
    // Read after a possible begin, so it is the number of the transaction the save writes into.
    transaction.number = transaction.db->TransactionNumber();
    return transaction;
}

std::string SaveController::LostTransaction(const SaveTransaction& transaction) {
    auto& db = transaction.db;
    if (!db) return {};
    // Being in a transaction is not enough: if the save began in number 7 and number 8 is open
    // now, the earlier writes are gone and the save is lost.
    if (db == DataBaseManager::GameDataBase() && db->IsInTransaction() && db->TransactionNumber() == transaction.number)
        return {};
    // SQLite ended the save's transaction on an error (a full disk rolls it back) or the slot
    // changed: what was written after that is only part of a save, and is not committed.
    if (db->IsInTransaction()) db->Connection()->Rollback();
    return "the save's transaction ended before its commit (rolled back by the database)";
}

void SaveController::Finish(SaveResult result) {
    // Stored before the signal, so a handler that reads LastSaveResult sees this save and not the
    // one before.
    S().lastSave = result;
    S().onSaveResult.Raise(result);
}

void SaveController::LoadAll() {
    try {
        if (auto* serializer = CurrentSerializer())
            serializer->DeserializeAll();
        else
            Engine::Debug::LogWarning("[SaveController] Load: no state serializer, model records are not read");
        // The returned list of failures is not needed here: Raise has logged them, and
        // OnLoadFinished follows all the same.
        S().onLoad.Raise("OnLoad", GlobalSaveId());
        S().onLoadFinished.Raise();
    } catch (const std::exception& e) {
        LogMarked(e, "[SaveController] Load");
        throw;
    }
}

void SaveController::SaveForLeaving(const char* reason) {
    // Without a started player, as in the menu, there is no played state to write.
    if (!playing_) return;
    Engine::Debug::Log(std::string("[SaveController] ") + reason + ": saving slot " + std::to_string(GlobalSaveId()));
    try {
        SaveAll(GlobalSaveId());
        IsSessionSaved = true;
    } catch (...) {
        // Logged by SaveAll; the application goes on leaving.
    }
}

void SaveController::OnApplicationPause(bool paused) {
    // Only going to the background saves; coming back does nothing here.
    if (paused) SaveForLeaving("Pause");
}

void SaveController::OnApplicationQuit() { SaveForLeaving("Quit"); }

}  // namespace Patterns::SaveSystems
