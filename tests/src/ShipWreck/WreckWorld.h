/*
 * Sets up a small wreck scene together with its save store, so that a test can start, save and
 * restart it in a few calls. The constructor redirects the global preferences and the persistent
 * folder, opens the slot and makes two templates; a test then builds generators and hands them to
 * a manager, which starts at once. Saving goes through the manager and ends in one commit on the
 * slot, and opening the slot again gives a new store over the same file. Much of this state is
 * global to the process, so the destructor must put it back in a fixed order.
 */
#pragma once
// A map scene's wreck pieces without the map: wreck templates, generators with their markers, a wreck
// manager over chosen events, the device preferences in memory and the slot's key-value store in a
// real SQLite file.
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/DataBasePrefs.h"
#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "CommonCode/Packages/SQLiteDatabase/UltimateKeyValue.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/ConstantInstanceID.h"
#include "Game/GlobalMap/IslandInfo.h"
#include "Game/GlobalMap/MapManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/ShipWreck/FirstWreckEvent.h"
#include "Game/ShipWreck/OfflineWreckEvent.h"
#include "Game/ShipWreck/RegularWreckEvent.h"
#include "Game/ShipWreck/ShipWreckGenerator.h"
#include "Game/ShipWreck/WreckManager.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/random/Random.h"
#include "support/EngineFixture.h"

namespace WreckTests {

using Engine::Vector3;
using namespace Game::ShipWreck;

class WreckWorld : public Testing::EngineFixture {
protected:
    // SetStore hands back the store it replaces, which is kept for the destructor. The persistent
    // folder is moved to the temporary one before the slot is opened, so the order in the body
    // matters.
    WreckWorld() : previousPrefs(Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>())) {
        Engine::Paths::SetPersistentFolder(temp.Str());
        Systems::TimeManager::TimeManager::SetBehaviour(nullptr);
        OpenSlot();
        hull = Template("ShipWreck", Vector3(6.0f, 3.0f, 12.0f));
        debris = Template("WreckDebris", Vector3(2.0f, 1.0f, 2.0f));
    }
    // The scene goes first, while the database is still there for components being torn down. Next
    // the manager lets go of its store, and then the slot is released. The map event outlives the
    // fixture, so its handlers are cleared or they would be called in the next test with dead
    // objects.
    ~WreckWorld() override {
        Engine::Random::ClearScript();
        runtime.reset();
        Game::DataBase::DataBaseManager::SetDataBasePrefs(nullptr);
        slot.reset();
        Game::GlobalMap::MapManager::OnGlobalMapSetActive().Clear();
        Engine::Prefs::SetStore(previousPrefs);
        Engine::Paths::Reset();
    }

    // The slot's store over its file, as a new run opens it.
    void OpenSlot() {
        // The manager's hold on the previous store is dropped before a new one is made, so nothing
        // reads through the old store during the change.
        Game::DataBase::DataBaseManager::SetDataBasePrefs(nullptr);
        slot = std::make_shared<Packages::SQLiteDatabase::DataService>("1slot.db");
        // Runs on each opening, including one over a file that already has the table, and before
        // the preferences object that reads from it is created.
        slot->CreateTable<Packages::SQLiteDatabase::DatabasePrefs::UltimateKeyValue>();
        Game::DataBase::DataBaseManager::SetDataBasePrefs(
            std::make_shared<Packages::SQLiteDatabase::DatabasePrefs::DataBasePrefs>(slot));
    }
    std::shared_ptr<Packages::SQLiteDatabase::DatabasePrefs::DataBasePrefs> SlotPrefs() {
        return Game::DataBase::DataBaseManager::DataBasePrefs();
    }
    // A save: every owner writes, then the one commit.
    void SaveSlot() {
        // The reference is empty before a manager is made and after a restart has destroyed it.
        // The commit still runs then, so keys a test wrote directly reach the file.
        if (auto* m = managerRef.Get()) m->Save(1);
        slot->CommitTransactions();
    }

    static Engine::SceneObject* Template(const char* name, const Vector3& box) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->AddComponent<Engine::BoxCollider>()->SetSize(box);
        // A template is only a source for copies; switched off, it does not stand in the scene as
        // a wreck itself.
        object->SetActive(false);
        return object;
    }
    // The count is a float as in the generator's own data, so 3.0f asks for three pieces when the
    // chance is 1.
    static WreckData Data(Engine::SceneObject* obj, float count, float chance) {
        WreckData data;
        data.obj = obj;
        data.count = count;
        data.chance = chance;
        return data;
    }

    // Builds the spot with the three parts the generator refers to: a collider child, a marker
    // holding it and an id component. The id becomes the front of the storage key, so two
    // generators in one test need different ids.
    ShipWreckGenerator* Generator(const char* name, const Vector3& place, std::int32_t id, std::vector<WreckData> data,
                                  float radius = 40.0f) {
        Engine::SceneObject* spot = Engine::SceneObject::Create(name);
        spot->GetTransform().SetPosition(place);
        Engine::SceneObject* shape = Engine::SceneObject::Create(std::string(name) + "Collider");
        shape->GetTransform().SetParent(&spot->GetTransform(), false);
        shape->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(10.0f, 1.0f, 10.0f));
        // The collider hangs 1000 units above the spot, so its box, one unit high, cannot overlap
        // pieces laid out near the ground.
        shape->GetTransform().SetLocalPosition(Vector3(0.0f, 1000.0f, 0.0f));
        auto* marker = spot->AddComponent<Game::GlobalMap::IslandInfo>();
        marker->collider = shape;
        auto* idModule = spot->AddComponent<Game::Core::Development::Components::ConstantInstanceID>();
        idModule->SetHandlerId(id);
        auto* generator = spot->AddComponent<ShipWreckGenerator>();
        generator->radius = radius;
        generator->data = std::move(data);
        generator->IdModule = idModule;
        generator->info = marker;
        return generator;
    }

    enum EventKind { First, Offline, Regular };
    // A manager over the generators and events of these kinds (in this order); it starts at once.
    WreckManager* Manager(std::vector<ShipWreckGenerator*> generators, std::vector<EventKind> kinds) {
        // The batch lasts until the function returns, so the generators and events below are in
        // place before the manager starts. Without it the start could run with empty lists.
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create("WreckManager");
        std::vector<Engine::Ref<GameTimeEvent>> events;
        for (EventKind kind : kinds) {
            // Components are added in the order of the kinds given, and a kind named twice gives
            // two events.
            if (kind == First) events.emplace_back(object->AddComponent<FirstWreckEvent>());
            if (kind == Offline) events.emplace_back(object->AddComponent<OfflineWreckEvent>());
            if (kind == Regular) events.emplace_back(object->AddComponent<RegularWreckEvent>());
        }
        auto* manager = object->AddComponent<WreckManager>();
        for (auto* g : generators) manager->Awalible.emplace_back(g);
        manager->AllEvents = std::move(events);
        // Kept as a reference, not a bare pointer, because a test may destroy the manager and
        // SaveSlot() must then find it gone.
        managerRef = manager;
        return manager;
    }
    // The map shown, as the map manager reports it.
    void ShowMap() { Game::GlobalMap::MapManager::OnGlobalMapSetActive().Raise(true); }
    // The clock advances in seconds, so 61 minutes become 3660.
    void Minutes(double m) { clock->Advance(m * 60.0); }

    // The generator's live wrecks: "name (x, z)" each, rounded to centimetres.
    static std::vector<std::string> Placed(const ShipWreckGenerator& generator) {
        std::vector<std::string> out;
        for (const auto& ref : generator.spawned) {
            const Engine::SceneObject* o = ref.Get();
            // Emptied references and objects waiting for destruction are left out, but a piece
            // that is merely switched off is still listed.
            if (!o || o->DestroyPending()) continue;
            const Vector3 p = o->GetTransform().Position();
            // The name is cut at the first bracket, so "WreckDebris(Clone)" would give
            // "WreckDebris"; without a bracket find returns npos and the full name stays. Entries
            // keep the order of the spawned list, so comparing two results compares order as well.
            out.push_back(o->Name().substr(0, o->Name().find('(')) + " (" + std::to_string(std::lround(p.x * 100)) +
                          ", " + std::to_string(std::lround(p.z * 100)) + ")");
        }
        return out;
    }

    std::shared_ptr<Engine::PrefsStore> previousPrefs;
    std::shared_ptr<Packages::SQLiteDatabase::DataService> slot;
    // The templates are scene objects that go with the runtime; these pointers do not own them.
    Engine::SceneObject* hull = nullptr;
    Engine::SceneObject* debris = nullptr;
    Engine::Ref<WreckManager> managerRef;
};

}  // namespace WreckTests
