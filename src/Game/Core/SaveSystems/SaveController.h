#pragma once
// Saves and loads the current save slot and holds the slot number for the run (1..4; 99 = none).
//
// Save (SaveAll): one transaction of the game database (begun when none is open), the persistence
// driver writes every model record into it, then OnSave(slot) lets every owner write its rows and
// keys, then OnSaveFinished (the database manager commits there: the save's one commit). No OnSave
// handler commits. When the database ended the transaction by itself during the save (a full disk),
// what was written after is rolled back, OnSaveFinished is not raised and the save fails.
// Load (LoadAll): DeserializeAll, OnLoad(slot), OnLoadFinished.
// - The driver is the root's current one, fetched at each save and load.
// - Each OnSave / OnLoad handler runs isolated: a failing owner is logged with its type and the
//   others still save or load.
// - Any other failure is logged as an exception (marked "[SaveController] Save" / "Load") and
//   rethrown to the caller; the later steps do not run.
// - A save counts as saved only when the game database took the commit (the database manager raised
//   OnDatabaseCommitted during it) and every owner wrote its state. Every SaveAll ends with
//   OnSaveResult, saved or not; one that was not saved and threw nothing logs an error saying why.
// - Autosave: from the player start, one frame plus SAVE_RATE seconds of scaled game time, then
//   every SAVE_RATE seconds (no autosave while the time scale is 0). A failing autosave is logged
//   and the routine keeps running.
// - While a slot is being played (the player has started), going to the background or quitting
//   saves the slot first.
// - The launched flag ("IsLaunched" in the slot's key-value store) is cached per slot: choosing a
//   slot (OnSaveIdSetted) drops the cached value.
// - A scene singleton: placed in a scene and found through Instance(), never created on demand.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/Core/SaveSystems/OwnerSignal.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace Architecture::Common {
class SerializerManager;
}
namespace Packages::SQLiteDatabase {
class DataService;
}

namespace Patterns::SaveSystems {

// How one SaveAll ended.
struct SaveResult {
    int slot = 0;
    bool saved = false;   // committed, with every record and owner written
    std::string problem;  // why not, when not saved
};

class SaveController : public Patterns::Portable::Singletons::SingletonMono<SaveController> {
public:
    static constexpr const char* IsLaunchedKey = "IsLaunched";
    static constexpr float SAVE_RATE = 60.0f;
    static constexpr int NoSaveId = 99;

    static int GlobalSaveId();
    // Logs "[SaveController] set_GlobalSaveId : N", drops the cached launched flag and raises
    // OnSaveIdSetted, also when the value is unchanged.
    static void SetGlobalSaveId(int value);

    static bool IsLaunched();
    static void SetIsLaunched(bool value);

    // The last write time of the slot's game database file ("MM/dd/yyyy HH:mm:ss", local time), or ""
    // when there is no file.
    static std::string GetSaveTime(int saveId);
    static bool IsSaveExist(int slotID);
    // Tests all four slot files.
    static bool IsAnySaveExist();

    static OwnerSignal<int>& OnSave();
    static Engine::Event<>& OnSaveFinished();
    static OwnerSignal<int>& OnLoad();
    static Engine::Event<>& OnLoadFinished();
    static Engine::Event<int>& OnSaveIdSetted();
    static Engine::Event<const SaveResult&>& OnSaveResult();
    // The result of the run's last SaveAll; none before the first.
    static const std::optional<SaveResult>& LastSaveResult();

    void SaveAll(int saveId) { SaveSlot(saveId); }
    // The same save without a placed controller (the menu has none): a take or a grant that must be
    // durable at once. SaveSlot throws as SaveAll does; CommitSlot saves the current slot, logs what
    // goes wrong and answers whether the save was committed (false with no slot chosen).
    static void SaveSlot(int saveId);
    static bool CommitSlot();
    void LoadAll();
    void StartSaving();
    void OnPlayerStart();

    bool IsSessionSaved = false;
    // The player has started in this scene: a slot is being played.
    bool IsPlaying() const { return playing_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Replaces where the driver comes from (default: the root's current one; tests and tools).
    static void SetSerializerSource(std::function<Architecture::Common::SerializerManager*()> source);
    // Back to the state of a fresh run (slot 99, nothing cached, no handlers, no serializer source).
    static void ResetForTests();

private:
    // The game database's transaction a save writes into.
    struct SaveTransaction {
        std::shared_ptr<Packages::SQLiteDatabase::DataService> db;
        std::uint64_t number = 0;
    };
    static SaveTransaction BeginSave();
    // Why the save's transaction is no longer the open one; empty while it is.
    static std::string LostTransaction(const SaveTransaction& transaction);
    static Architecture::Common::SerializerManager* CurrentSerializer();
    Engine::Routine SaveRoutine();
    static void Finish(SaveResult result);
    void SaveForLeaving(const char* reason);

    Engine::RoutineHandle _save;
    bool playing_ = false;
    // The slot whose player started in this scene: a later start there (the new-game intro's character,
    // then the spawned player) finds the world already loaded and loads nothing again.
    int startedSlot_ = -1;
};

}  // namespace Patterns::SaveSystems
