#include "Game/Core/DataBase/GameTables.h"

#include "CommonCode/Packages/SQLiteDatabase/UltimateKeyValue.h"
#include "engine/log/Debug.h"

namespace Game::DataBase {
namespace {
std::vector<GameTables::Entry>& List() {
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

const std::vector<GameTables::Entry>& GameTables::Entries() { return List(); }

bool GameTables::Register(const std::string& name, std::type_index rowClass) {
    for (auto& e : List())
        if (e.name == name) {
            e.rowClass = rowClass;
            return true;
        }
    Engine::Debug::LogError("[DataBaseManager] No game table named " + name);
    return false;
}

void GameTables::Unregister(const std::string& name) {
    for (auto& e : List())
        if (e.name == name && e.name != "UltimateKeyValue") e.rowClass.reset();
}

}  // namespace Game::DataBase
