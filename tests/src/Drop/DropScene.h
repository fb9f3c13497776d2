#pragma once
// Drops over a real slot database, as the game scene holds them: the storage registry (StorageFixture
// with a root), the inventory registered with a chosen limit, the DropManager, and the PrefabsManager
// whose weapon list holds the "Sack" template of the run's Engine::Templates (a GameEntity with a
// DropModule, its gather option and an outline effector).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../Storage/StorageFixture.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/DataBase/Classes/DropItem.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/Drop/DropManager.h"
#include "Game/Drop/DropModule.h"
#include "Game/Environment/Effector/OutlineEffector.h"
#include "engine/random/Random.h"
#include "engine/scenes/Templates.h"

namespace DropTests {

using Game::Drop::DropInteraction;
using Game::Drop::DropManager;
using Game::Drop::DropModule;
using StorageTests::ItemRecordPtr;

constexpr int kBerry = 10000001;

inline DropModule::DropItemPtr Entry(int id, const std::string& name, int count, float rate) {
    return std::make_shared<Game::DataBase::Classes::DropItem>(id, name, count, rate);
}

// "5 Wood, 1 Stone" (DropManager::Describe).
inline std::string Text(const DropManager::Records& records) { return DropManager::Describe(records); }

class DropScene : public StorageTests::StorageFixture {
protected:
    explicit DropScene(int inventorySlots = 11) : StorageFixture(true) {
        inventory = model->GetOrCreateStorage(0, inventorySlots);
        templates = std::make_unique<Engine::Templates>(*runtime);
        templates->Register(DropManager::SackName, [](Engine::SceneObject& sack) {
            sack.AddComponent<Game::Environment::Effector::OutlineEffector>();
            sack.AddComponent<Patterns::ECS::GameEntity>();
            sack.AddComponent<DropModule>();
            sack.AddComponent<DropInteraction>();
        });
        manager = Engine::SceneObject::Create("Drops")->AddComponent<DropManager>();
        auto* prefabs = Engine::SceneObject::Create("Prefabs")->AddComponent<PrefabsManager>();
        prefabs->WeaponsList = std::make_shared<PrefabsManager::GameObjectList>();
        prefabs->WeaponsList->AddModule(Engine::Ref<Engine::SceneObject>(templates->Get(DropManager::SackName)));
        DropManager::OnGotDrop().Add(manager, [this](const DropManager::Records& r) { got.push_back(Text(r)); });
        DropManager::OnLooseDrop().Add(manager, [this](const DropManager::Records& r) { lost.push_back(Text(r)); });
    }
    ~DropScene() override {
        Engine::Random::ClearScript();
        templates.reset();
    }

    // A drop source: an entity with a drop module (and its table, when given), built as a scene load
    // builds it, so the entity binds the module.
    DropModule* Source(const std::string& name, std::optional<DropModule::DropTable> table = std::nullopt,
                       Engine::Vector3 position = {}) {
        DropModule* module = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject* object = Engine::SceneObject::Create(name);
            object->GetTransform().SetPosition(position);
            object->AddComponent<Game::Environment::Effector::OutlineEffector>();
            object->AddComponent<Patterns::ECS::GameEntity>();
            module = object->AddComponent<DropModule>();
        }
        if (table) module->SetDropItems(std::move(table));
        return module;
    }

    // The sacks whose gather option is on (their tables count as items in the world).
    std::vector<DropModule*> LiveSacks() const {
        std::vector<DropModule*> out;
        for (const auto& entry : DropManager::List())
            if (DropModule* m = entry.Get(); m && m->Owner()->Name() == DropManager::SackName)
                if (auto* option = m->Get<DropInteraction>(); option && option->IsActive()) out.push_back(m);
        return out;
    }
    std::map<int, long long> SackTotals() const {
        std::map<int, long long> totals;
        for (DropModule* sack : LiveSacks())
            for (const auto& item : *sack->DropItems()) totals[item->Id()] += item->Count();
        return totals;
    }

    std::unique_ptr<Engine::Templates> templates;
    std::shared_ptr<StorageTests::ItemStorage> inventory;
    DropManager* manager = nullptr;
    std::vector<std::string> got, lost;  // each hand-out's OnGotDrop / OnLooseDrop
};

}  // namespace DropTests
