#pragma once
// Item storages over a real slot database: a temporary persistent folder, the database manager on
// slot 1 (its item table created), and helpers to make records, count events and break writes.
//
// With `withRegistry`, an architecture root and the storage registry (model, controller and their
// start list) are placed too, as in the game scene, and a frame runs their first-frame steps;
// AddEquipment() then places the equipment the same way.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipModel.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Core/Storage/ItemStorageModel.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "support/EngineFixture.h"

namespace StorageTests {

using Game::DataBase::DataBaseManager;
using Game::Inventory::ItemRecord;
using Game::Inventory::ItemRecordPtr;
using Game::Inventory::ItemStorage;
using Game::Inventory::ItemStorageController;
using Game::Inventory::ItemStorageModel;

// Item ids of the sample content (types: resource 11, armour 12, weapon 13, supply 17).
constexpr int kWood = 11000001;
constexpr int kStone = 11000002;
constexpr int kFiber = 11000003;
constexpr int kAxe = 13000001;
constexpr int kArrow = 17000001;  // a supply: stacks 30

inline ItemRecordPtr Item(int id, int count, std::optional<int> slot = std::nullopt, int limit = 30, int handler = 0) {
    auto r = std::make_shared<ItemRecord>(id, "Item" + std::to_string(id), count, handler, slot, 0);
    r->SetSlotLimit(limit);
    return r;
}

// Events of one storage.
struct EventCounts {
    int updated = 0;
    int deleted = 0;
    int changed = 0;
    explicit EventCounts(ItemStorage& s) {
        s.OnRecordUpdated.Add([this](const ItemRecordPtr&) { ++updated; });
        s.OnRecordDelete.Add([this](const ItemRecordPtr&) { ++deleted; });
        s.OnStorageChanged.Add([this] { ++changed; });
    }
};

class StorageFixture : public Testing::EngineFixture {
protected:
    explicit StorageFixture(bool withRegistry = false) {
        Engine::Paths::SetPersistentFolder(temp.Str());
        DataBaseManager::SetSaveIdSource([] { return 1; });
        if (withRegistry) root = Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
        Engine::SceneObject::Create("~DataBaseManager")->AddComponent<DataBaseManager>();
        if (withRegistry) {
            Engine::Runtime::Batch batch(*runtime);  // as a scene load: the start list is filled first
            PlaceRegistry();
        }
        if (withRegistry) Frame();
    }
    ~StorageFixture() override {
        runtime.reset();
        DataBaseManager::SetSaveIdSource(nullptr);
        DataBaseManager::OnDatabaseCommitted().Clear();
        Game::Character::EquipSystem::EquipController::OnEquipBroken().Clear();
        Engine::Paths::Reset();
    }

    // The storage registry's object: model, controller and their start list (their first-frame steps
    // run in the next frame).
    void PlaceRegistry() {
        auto* host = Engine::SceneObject::Create("ItemStorages");
        model = host->AddComponent<ItemStorageModel>();
        controller = host->AddComponent<ItemStorageController>();
        host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
            Engine::Ref<Engine::Component>(controller)};
    }

    // The equipment's model, controller and start list (needs the registry).
    Game::Character::EquipSystem::EquipController* AddEquipment() {
        Game::Character::EquipSystem::EquipController* equip = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);
            auto* host = Engine::SceneObject::Create("Equipment");
            host->AddComponent<Game::Character::EquipSystem::EquipModel>();
            equip = host->AddComponent<Game::Character::EquipSystem::EquipController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(equip)};
        }
        Frame();
        return equip;
    }

    std::shared_ptr<Packages::SQLiteDatabase::DataService> Db() { return DataBaseManager::GameDataBase(); }

    // Rows of the item table in the database itself (not the cache), as "handler_slot:idxcount", sorted.
    std::vector<std::string> FileRows() {
        std::vector<std::string> out;
        auto& s = Db()->Connection()->Prepare("select ComplexId, Id, Count from ItemRecord");
        while (s.Step())
            out.push_back(std::string(s.Text(0)) + ":" + std::to_string(s.Int64(1)) + "x" + std::to_string(s.Int64(2)));
        std::sort(out.begin(), out.end());
        return out;
    }
    // The same from the cached table.
    std::vector<std::string> CachedRows() {
        std::vector<std::string> out;
        for (const auto& r : *Db()->Table<ItemRecord>())
            out.push_back(r->ComplexId() + ":" + std::to_string(r->Id()) + "x" + std::to_string(r->Count()));
        std::sort(out.begin(), out.end());
        return out;
    }
    // Inserts into the item table fail while the condition (SQL on NEW) holds.
    void FailInsertsWhen(const std::string& condition) {
        Db()->Connection()->Execute("create trigger FailInsert before insert on ItemRecord when " + condition +
                                    " begin select raise(abort, 'refused by the test'); end");
    }
    void FailUpdatesWhen(const std::string& condition) {
        Db()->Connection()->Execute("create trigger FailUpdate before update on ItemRecord when " + condition +
                                    " begin select raise(abort, 'refused by the test'); end");
    }
    // "slot:count" of every row of the storage in row order.
    static std::vector<std::string> Slots(const ItemStorage& s) {
        std::vector<std::string> out;
        for (const auto& r : s.AllRecords())
            out.push_back((r->SlotId() ? std::to_string(*r->SlotId()) : std::string("-")) + ":" +
                          std::to_string(r->Count()));
        return out;
    }

    AppRoot::ApplicationManager* root = nullptr;
    ItemStorageModel* model = nullptr;
    ItemStorageController* controller = nullptr;
};

}  // namespace StorageTests
