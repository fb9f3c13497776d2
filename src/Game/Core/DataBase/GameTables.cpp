/*
 * Keeps one process-wide, ordered list of game tables that row-class owners fill in and database
 * setup reads. Registering by name attaches a class to an existing entry or appends one;
 * registering by class alone matches on the class. There is no locking here.
 */
#include "Game/Core/DataBase/GameTables.h"

#include "CommonCode/Packages/SQLiteDatabase/UltimateKeyValue.h"
#include "engine/log/Debug.h"

namespace Game::DataBase {
namespace {
std::vector<GameTables::Entry>& List() {
    // A function-local static is built on first use, so a Register call made during another file's
    // static initialisation still finds the nine entries in place.
    static std::vector<GameTables::Entry> list = {
        {"UltimateKeyValue", std::type_index(typeid(Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue))},
        {"SerialObject", std::nullopt},
        {"ItemRecord", std::nullopt},
        {"CraftProcessData", std::nullopt},
        {"SmartAISaveData", std::nullopt},
        {"ShopHistoryData", std::nullopt},
        {"MatrixData", std::nullopt},
        {"MatrixPivot", std::nullopt},
        {"LevelStatisticData", std::nullopt},
    };
    return list;
}
}  // namespace

// This is the live list: a Register that appends can invalidate iterators held by a caller.
const std::vector<GameTables::Entry>& GameTables::Entries() { return List(); }

bool GameTables::Register(const std::string& name, std::type_index rowClass, bool requiredInPlayedSlots) {
    // An empty name marks entries registered by class alone, so it is refused here.
    if (name.empty()) {
        Engine::Debug::LogError("[DataBaseManager] A game table needs a name");
        return false;
    }
    for (auto& e : List())
        if (e.name == name) {
            e.rowClass = rowClass;
            e.requiredInPlayedSlots = requiredInPlayedSlots;
            return true;
        }
    List().push_back({name, rowClass, requiredInPlayedSlots});
    return true;
}

bool GameTables::Register(std::type_index rowClass, bool requiredInPlayedSlots) {
    // Registering the same class again only updates its flag, so no second entry appears.
    for (auto& e : List())
        if (e.rowClass == rowClass) {
            e.requiredInPlayedSlots = requiredInPlayedSlots;
            return true;
        }
    List().push_back({std::string(), rowClass, requiredInPlayedSlots});
    return true;
}

void GameTables::Unregister(const std::string& name) {
    constexpr std::size_t kFirst = 9;  // the tables every slot had from the start
    auto& list = List();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The key-value entry gets its class from the list itself, not from a Register call, so it
        // is never detached.
        if (list[i].name != name || name == "UltimateKeyValue") continue;
        // Indexes 0 to 8 only lose their class, which keeps the creation order; later entries are
        // erased.
        if (i < kFirst)
            list[i].rowClass.reset();
        else
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

}  // namespace Game::DataBase
