/*
 * Answers item and screen questions for the hint code. GetCanEquipItemsID runs CanEquip over the
 * design rows, and GetSide compares a point with the cached HALF_SCREEN_WIDTH.
 */
#include "Systems/HelperSystem/Utils/HelperUtils.h"

#include <algorithm>
#include <exception>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/UltimateData.h"
#include "engine/camera/Screen.h"
#include "engine/log/Debug.h"

namespace HelperSystem::Utils {

int HelperUtils::HALF_SCREEN_WIDTH() {
    // Computed on the first call only, so a later change of screen width does not move the middle
    // used by GetSide.
    static const int half = Engine::Screen::Width() / 2;
    return half;
}

bool HelperUtils::CanEquip(std::int32_t itemId) {
    const auto type = Game::Constants::BalanceConverter::ToItemType(itemId);
    return std::find(_itemsCanEquip.begin(), _itemsCanEquip.end(), type) != _itemsCanEquip.end();
}

std::vector<std::int32_t> HelperUtils::GetCanEquipItemsID() {
    std::vector<std::int32_t> ids;
    auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
    if (!db) {
        Engine::Debug::LogError("[HelperUtils] No design database: no equippable items");
        return ids;
    }
    try {
        for (const auto& row : *db->Table<Patterns::Portable::SQLiteDatabase::UltimateData>())
            if (row && CanEquip(row->Id)) ids.push_back(row->Id);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[HelperUtils] Cannot read the design items: ") + e.what());
        // Drops ids gathered before the failure, so callers get the whole list or an empty one.
        ids.clear();
    }
    return ids;
}

int HelperUtils::GetSide(const Engine::Vector3& viewPosition) {
    // A point exactly on the middle counts as left: with a width of 1080, x = 540 gives 1 and 541
    // gives -1.
    return viewPosition.x > static_cast<float>(HALF_SCREEN_WIDTH()) ? -1 : 1;
}

}  // namespace HelperSystem::Utils
