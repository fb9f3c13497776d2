/*
 * Translates between item ids and names, reads type and tier out of an id, and converts waiting
 * time, coins and crystals. Name lookups scan the design rows in table order, so the first match
 * wins. They share one helper for the rows; `KnownIds` chooses its database itself, because it has
 * to stay quiet when none is open. The id and currency arithmetic needs no database.
 */
#include "Game/Constants/BalanceConverter.h"

#include <array>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/UltimateData.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"

namespace Game::Constants {

using Packages::SQLiteDatabase::DataService;
using Patterns::Portable::SQLiteDatabase::UltimateData;

namespace {
constexpr std::array<std::string_view, 2> QualityWords{"Makeshift", "Skilful"};
constexpr std::array<std::string_view, 3> TierWords{"Cane", "Wooden", "Stone"};

// Not owned: whoever sets it must keep it alive until it is replaced or set back to null.
DataService* overrideDataBase = nullptr;

// The whole design property table, cached by the data service after its first read.
std::shared_ptr<Packages::SQLiteDatabase::TableList<UltimateData>> Rows() {
    // Holds a share of the manager's service while the raw pointer `db` is in use.
    std::shared_ptr<DataService> managed;
    DataService* db = overrideDataBase;
    if (!db) {
        managed = Game::DataBase::DataBaseManager::BalanceDataBase();
        db = managed.get();
    }
    if (!db) {
        Engine::Debug::LogError("[GameConverter] No design database");
        // An empty table instead of null, since callers dereference the result straight away in
        // their loops.
        return std::make_shared<Packages::SQLiteDatabase::TableList<UltimateData>>();
    }
    return db->Table<UltimateData>();
}
}  // namespace

void BalanceConverter::SetBalanceDataBase(DataService* dataBase) { overrideDataBase = dataBase; }

std::optional<std::string> BalanceConverter::ToName(std::int32_t id) {
    for (const auto& row : *Rows())
        if (row && row->Id == id && row->PropertyName == "Name") return row->Value;
    Engine::Debug::LogError("[GameConverter] Id : " + std::to_string(id) + " Name Not found");
    return std::nullopt;
}

std::optional<std::unordered_set<std::int32_t>> BalanceConverter::KnownIds() {
    std::shared_ptr<DataService> managed;
    DataService* db = overrideDataBase;
    if (!db) {
        managed = Game::DataBase::DataBaseManager::OpenedBalanceDataBase();
        db = managed.get();
    }
    if (!db || !db->IsOpen()) return std::nullopt;
    std::unordered_set<std::int32_t> ids;
    try {
        for (const auto& row : *db->Table<UltimateData>())
            if (row && row->PropertyName == "Name") ids.insert(row->Id);
    } catch (const std::exception&) {
        return std::nullopt;  // the design data's own loader reports an unreadable table
    }
    // No names at all is answered as "cannot tell"; an empty set would read as every id being
    // unknown.
    if (ids.empty()) return std::nullopt;
    return ids;
}

std::int32_t BalanceConverter::ToId(std::string_view name) {
    std::int32_t id = -1;
    ToId(name, id);
    return id;
}

bool BalanceConverter::ToId(std::string_view name, std::int32_t& id) {
    // A miss leaves id at -1, so an empty name returns false here before the warning.
    if (TryFindId(name, id) || name.empty()) return id != -1;
    Engine::Debug::LogWarning("[GameConverter] Cant Find Name : \"" + std::string(name.substr(0, name.find(' '))) +
                              "\"");
    return false;
}

bool BalanceConverter::TryFindId(std::string_view name, std::int32_t& id) {
    id = -1;
    if (name.empty()) return false;
    // "Stone Axe" is looked up as "Stone"; without a space `find` gives npos and the whole name is
    // kept.
    const std::string_view word = name.substr(0, name.find(' '));
    for (const auto& row : *Rows())
        if (row && row->Value == word) {
            id = row->Id;
            return true;
        }
    return false;
}

std::string BalanceConverter::ClearName(const std::string& objectName) {
    if (objectName.empty()) return objectName;
    for (std::string_view word : QualityWords)
        if (objectName.find(word) != std::string::npos) return objectName.substr(word.size());
    return objectName;
}

std::int32_t BalanceConverter::ToType(std::int32_t id) {
    // 9999999 / 1000000 - 10 is -1, so ids up to here give a negative type; 13010001 gives 3. The
    // log does not stop the conversion.
    if (id <= 9999999) Engine::Debug::LogError("[GameConverter] WRONG ID " + std::to_string(id));
    return ToItemTypeId(id);
}

std::int32_t BalanceConverter::ToItemTir(std::int32_t id) {
    // 13010001 leaves 10001, which is tier 1. A negative id leaves a negative remainder: -9999
    // still divides to 0, -10000 gives -1.
    const std::int32_t r = id % 100000;
    if (r <= -10000) Engine::Debug::LogError("WRONG ID " + std::to_string(id));
    return r / 10000;
}

std::int32_t BalanceConverter::TimeToHardCurrency(double time) {
    const float coins = static_cast<float>(time) * TimeToCoinsFactor;
    return Engine::Invariant::TruncToInt(coins);
}

std::int32_t BalanceConverter::HardCurrencyToTime(std::int32_t currency) {
    // One coin divides to slightly under 12, and storing it as a float rounds it to 12. Kept in
    // double it would truncate to 11.
    const float seconds = static_cast<float>(currency) / TimeToCoinsFactor;
    return Engine::Invariant::TruncToInt(seconds);
}

std::int32_t BalanceConverter::CrystalToCoins(std::int32_t crystals) {
    const float coins = static_cast<float>(crystals) * CoinsToCrystalsFactor;
    return Engine::Invariant::TruncToInt(coins);
}

std::string BalanceConverter::GetResourcesPath(const std::string& objectName) {
    // The order of `TierWords` decides, not the position in the name: one holding both "Stone" and
    // "Wooden" goes under "Wooden/".
    for (std::string_view word : TierWords)
        if (objectName.find(word) != std::string::npos) return std::string(word) + "/" + objectName;
    return objectName;
}

}  // namespace Game::Constants
