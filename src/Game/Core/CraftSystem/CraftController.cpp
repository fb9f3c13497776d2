/*
 * Answers recipe queries and keeps the crafting process of each place in the game database and its
 * cache. Process operations first obtain the open database through GameDataBase, and changes run
 * inside Write, which turns an exception into a log line and false. Records are shared pointers
 * that others may hold, so a replaced or deleted record is also cleared in place, and only once
 * the database has accepted the change.
 */
#include "Game/Core/CraftSystem/CraftController.h"

#include <exception>

#include "Game/Core/CraftSystem/RecipeRows.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/log/Debug.h"

namespace Game::Craft {

using Game::DataBase::Classes::CraftPivot;
using Game::DataBase::Classes::CraftRecord;

namespace {
const std::string kPrefix = "[CraftManager] ";

// Callers give up on null without logging again, since the line written here already names their
// operation through `what`.
std::shared_ptr<Packages::SQLiteDatabase::DataService> GameDataBase(const char* what) {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) Engine::Debug::LogError(kPrefix + "-> " + what + ": no game database is open");
    return db;
}

// Takes every cached record of the place out of the cache; the caller clears them once its write went
// through (after a refused write the data service reads the table again).
std::vector<std::shared_ptr<CraftProcessData>> TakeCached(Packages::SQLiteDatabase::DataService& db,
                                                          std::int32_t instanceId) {
    std::vector<std::shared_ptr<CraftProcessData>> taken;
    auto table = db.Table<CraftProcessData>();
    // Each match is copied into `taken` before it is erased, so the records outlive their cache
    // entries and can still be cleared. Null entries stay in the table.
    std::erase_if(*table, [&](const std::shared_ptr<CraftProcessData>& record) {
        if (!record || record->InstanceId != instanceId) return false;
        taken.push_back(record);
        return true;
    });
    return taken;
}

void ClearAll(const std::vector<std::shared_ptr<CraftProcessData>>& records) {
    for (const auto& record : records) record->Clear();
}

// Runs a write of the game database; a refused one is logged ("<what>: <reason>") and answers false.
template <class F>
bool Write(const std::string& what, F&& write) {
    // Only exceptions derived from std::exception are caught. A throw also skips whatever follows
    // it inside the callable, which the callers use to order their steps.
    try {
        write();
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(kPrefix + "-> " + what + ": " + e.what());
        return false;
    }
}
}  // namespace

CraftPivots CraftController::GetAllRecipes() {
    // A table without rows becomes an empty list here, whereas the filtered queries below pass the
    // missing value on to their caller.
    return RecipeRows<CraftPivot>([](const CraftPivot&) { return true; }).value_or(CraftPivots{});
}

std::optional<CraftPivots> CraftController::GetAvailableRecipes(std::int32_t workbenchType) {
    return RecipeRows<CraftPivot>([workbenchType](const CraftPivot& p) { return p.WorkbenchType == workbenchType; });
}

std::optional<CraftRecords> CraftController::GetCraftRecords(std::int32_t recipeId) {
    return RecipeRows<CraftRecord>([recipeId](const CraftRecord& r) { return r.RecepieId == recipeId; });
}

std::optional<CraftRecords> CraftController::GetCraftRecords(const PivotPtr& pivot) {
    if (!pivot) {
        Engine::Debug::LogException("GetCraftRecords -> Null Parameter", "ArgumentNullException");
        return std::nullopt;
    }
    return GetCraftRecords(pivot->RecepieId);
}

CraftController::ProcessPtr CraftController::LoadData(std::int32_t instanceId) {
    auto db = GameDataBase("LoadData");
    if (!db) return nullptr;
    // A failed read answers null just like a place without a process; only the log line tells them
    // apart.
    try {
        return db->GetRecord<CraftProcessData>(
            [instanceId](const CraftProcessData& record) { return record.InstanceId == instanceId; });
    } catch (const std::exception& e) {
        Engine::Debug::LogError(kPrefix + "-> LoadData " + std::to_string(instanceId) + ": " + e.what());
        return nullptr;
    }
}

CraftController::ProcessPtr CraftController::WriteNewProcess(std::int32_t instanceId, std::int32_t multiply,
                                                             float timeForOne, const CraftPivots& pivot,
                                                             std::optional<CraftProcessData::Taken> taken) {
    // Tested before the cache is touched, so a refused pivot list leaves the place's present
    // process alone.
    if (pivot.empty() || !pivot.front()) {
        Engine::Debug::LogError(kPrefix + "-> CreateCraftingProcessData: no recipe rows for " +
                                std::to_string(instanceId));
        return nullptr;
    }
    auto db = GameDataBase("CreateCraftingProcessData");
    if (!db) return nullptr;
    // Only the first row counts: with RecepieId 7, Time 30 and a multiply of 3, the record holds
    // recipe 7, 30 s for one craft and multiplier 3, starting at the current RuntimeTime.
    auto process = std::make_shared<CraftProcessData>(instanceId, pivot.front()->RecepieId, timeForOne, multiply,
                                                      Systems::TimeManager::TimeManager::RuntimeTime());
    process->TakenByInstantCraft = std::move(taken);
    const bool written = Write("The process of " + std::to_string(instanceId) + " was not written", [&] {
        // The old records leave the cache before the write but are cleared after it. If
        // WriteSingle throws, ClearAll is skipped and their holders still see a running process.
        const auto replaced = TakeCached(*db, instanceId);
        db->WriteSingle(process, true);
        ClearAll(replaced);
    });
    return written ? process : nullptr;
}

CraftController::ProcessPtr CraftController::CreateCraftingProcessData(std::int32_t instanceId, std::int32_t multiply,
                                                                       const CraftPivots& pivot) {
    // The test merely avoids reading a missing first row; the 0 never reaches a record because
    // WriteNewProcess refuses the same list.
    return WriteNewProcess(instanceId, multiply, pivot.empty() || !pivot.front() ? 0.0f : pivot.front()->Time, pivot);
}

CraftController::ProcessPtr CraftController::CreateImmediateCraftingData(std::int32_t instanceId,
                                                                         const CraftPivots& pivot,
                                                                         CraftProcessData::Taken taken) {
    // An empty `taken` still arrives as a present value, which keeps an instant craft that took
    // nothing apart from an ordinary craft, where the value is absent.
    return WriteNewProcess(instanceId, 1, 1.0f, pivot, std::move(taken));
}

void CraftController::DeleteData(const ProcessPtr& data) {
    if (!data) {
        Engine::Debug::LogError(kPrefix + "-> Delete Data NULL");
        return;
    }
    auto db = GameDataBase("DeleteData");
    if (!db) return;
    const std::int32_t instanceId = data->InstanceId;
    // The row goes first, so a refused delete leaves cache and record unchanged. The caller's
    // record is cleared separately because it need not be the cached one.
    if (Write("The process of " + std::to_string(instanceId) + " was not deleted", [&] {
            db->Delete(data);
            ClearAll(TakeCached(*db, instanceId));
        }))
        data->Clear();
}

// Writes the record as it stands and, unlike WriteNewProcess, evicts and clears nothing. False
// covers a null record, no open database and a refused write.
bool CraftController::SaveData(const ProcessPtr& data) {
    if (!data) {
        Engine::Debug::LogError(kPrefix + "-> SaveGameFiles Data NULL");
        return false;
    }
    auto db = GameDataBase("SaveData");
    if (!db) return false;
    return Write("SaveGameFiles " + data->ToString(), [&] { db->WriteSingle(data, true); });
}

}  // namespace Game::Craft
