/*
 * Adds items to the player's inventory by name or id and writes diagnostics to the log: the stored
 * item rows, the names without a sprite and the duration of record look-ups. Add reads the text
 * fields into AddItemName and AddItemCount and then calls AddItem, which works from those two
 * members alone. AddItem and LostSprites share DesignRows as their list of known ids.
 */
#include "CommonCode/Tools/Admin/InventoryAdminUIController.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/Classes/Food.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/Classes/Weapon.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Core/DataBase/UltimateData.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Admin {

ENGINE_TYPE(InventoryAdminUIController, "Tools.Admin.InventoryAdminUIController").Base<Engine::Component>();

using Game::Constants::BalanceConverter;
using Game::DataBase::DataBaseManager;
using Patterns::Portable::SQLiteDatabase::UltimateData;

namespace {
// Returns a new vector whose pointers share the table's rows. Without a database or table it is
// empty: AddItem then accepts no numeric id and LostSprites lists no name.
std::vector<std::shared_ptr<UltimateData>> DesignRows() {
    auto db = DataBaseManager::BalanceDataBase();
    auto table = db ? db->Table<UltimateData>() : nullptr;
    return table ? *table : std::vector<std::shared_ptr<UltimateData>>{};
}

template <class T, class P>
void TimeLookUp(P&& predicate) {
    auto service = DataBaseManager::BalanceDataService();
    if (!service) return;
    // A development measurement of wall time; nothing in the game depends on it.
    const auto start = std::chrono::steady_clock::now();
    auto records = service->GetRecords<T>(std::forward<P>(predicate));
    // Counts in units of 100 ns: a look-up of 1.5 ms is 1,500,000 ns and is logged as 15000.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count() / 100;
    Engine::Debug::LogWarning(std::to_string(records ? records->size() : 0) + " Stopwatch " + std::to_string(ticks));
}
}  // namespace

void InventoryAdminUIController::Add() {
    // Stored before the count is parsed, so a count that is no integer leaves the new name in
    // place beside the previous AddItemCount.
    AddItemName = Name ? Name->GetText() : std::string();
    const std::string countText = Count ? Count->GetText() : std::string();
    const auto count = Engine::Invariant::ParseInt32(countText);
    if (!count) {
        Engine::Debug::LogWarning("[InventoryAdmin] Count is no integer: \"" + countText + "\"");
        return;
    }
    AddItemCount = *count;
    AddItem();
}

void InventoryAdminUIController::AddItem() {
    std::int32_t id = BalanceConverter::ToId(AddItemName);
    // An id of -1 means that the name is unknown. The text is then tried as a number, which counts
    // only if a design row has it: "42" passes when a row with Id 42 exists, otherwise the warning
    // is logged and nothing is added.
    if (id == -1) {
        const auto number = Engine::Invariant::ParseInt32(AddItemName);
        const auto rows = DesignRows();
        // The parse result is tested first because the predicate dereferences it.
        const bool known =
            number && std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r->Id == *number; });
        if (!known) {
            Engine::Debug::LogWarning("[GameConverter] Cant Find Name : \"" + AddItemName + "\"");
            return;
        }
        id = *number;
    }
    auto storage = Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (!storage) {
        Engine::Debug::LogWarning("[InventoryAdmin] No inventory: nothing added");
        return;
    }
    auto record = Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(id, AddItemCount);
    // Add hands back what did not fit; null or a count of 0 means that all was stored. With 10
    // asked for and room for 7, the rest counts 3.
    if (auto rest = storage->Add(record); rest && rest->Count() > 0)
        Engine::Debug::LogWarning("[InventoryAdmin] The inventory is full: not added " + rest->ToString());
}

void InventoryAdminUIController::DebugInventory() {
    auto db = DataBaseManager::GameDataBase();
    auto table = db ? db->Table<Game::DataBase::Classes::ItemRecord>() : nullptr;
    if (!table) return;
    for (const auto& row : *table)
        if (row) Engine::Debug::Log(row->ToString());
}

void InventoryAdminUIController::LostSprites() {
    auto* sprites = ::SpriteManager::Instance();
    std::vector<std::string> names;
    for (const auto& row : DesignRows()) {
        const auto name = BalanceConverter::ToName(row->Id);
        if (!name) continue;
        // Without a sprite manager every name counts as lost.
        const bool found = sprites && sprites->ToSprite(*name) != nullptr;
        // The search keeps each name once, in the order of the rows, even if several ids convert
        // to the same name.
        if (!found && std::find(names.begin(), names.end(), *name) == names.end()) names.push_back(*name);
    }
    std::string text;
    for (const auto& name : names) text += name + "\n";
    Engine::Debug::Log(text);
}

// The id is copied into the predicate before the clock starts, so the measured time covers only
// the query.
void InventoryAdminUIController::Weapon() {
    TimeLookUp<Game::DataBase::Classes::Weapon>(
        [id = _weaponId](const Game::DataBase::Classes::Weapon& w) { return w.Id() == id; });
}

void InventoryAdminUIController::Food() {
    TimeLookUp<Game::DataBase::Classes::Food>(
        [name = _foodName](const Game::DataBase::Classes::Food& f) { return f.Name() == name; });
}

}  // namespace Tools::Admin
