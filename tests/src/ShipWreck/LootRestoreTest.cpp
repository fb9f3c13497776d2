// A partly looted wreck hull across a restart: the slot record keeps its loot id, so the restored hull
// (given a new entity id by the identity system) opens with what was left, never a fresh roll.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "../Storage/StorageFixture.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/ConstantInstanceID.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/ECS/Systems/LootSystem/LootComponent.h"
#include "Game/Core/ECS/Systems/LootSystem/LootInteraction.h"
#include "Game/Core/ECS/Systems/LootSystem/LootSystem.h"
#include "Game/Core/SaveSystems/Obsolete/SerialArray.h"
#include "Game/ShipWreck/RegularWreckEvent.h"
#include "Game/ShipWreck/ShipWreckGenerator.h"
#include "Game/ShipWreck/WreckManager.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/serialization/JsonUtility.h"
#include "support/GameSlice.h"

namespace {

using namespace StorageTests;
using Engine::Vector3;
using Game::Core::Development::Components::GameIdComponent;
using Game::Core::Development::Systems::GameIdentifierSystem;
using Game::Core::Development::Systems::LootboxBalance;
using Game::Core::Development::Systems::LootComponent;
using Game::Core::Development::Systems::LootInteraction;
using Game::Core::Development::Systems::LootSystem;
using Game::ShipWreck::ShipWreckGenerator;
using Patterns::ECS::GameEntity;
using Patterns::SaveSystems::Obsolete::SerialArray;

// Takes a wreck hull's loot through saving, restarting and restoring, with the identity and loot
// systems running over a storage slot and in-memory preferences. The fixture builds a hull
// template and a balance table whose only item is rope, so a fresh roll is known to give three
// ropes and any other count shows that stored rows were used. StartWrecks builds the manager and
// generator, Open uses the hull and lists its rows, Save writes the record and commits, and
// Restart removes the scene objects but keeps the storage. The last test needs no fixture and
// sends the fuzz seeds through a JSON round trip.
constexpr const char* kKey = "7WRECK";

class WreckLoot : public StorageFixture {
protected:
    // The memory store is swapped in after the base fixture is built and before the body runs. The
    // store it replaces is kept in previousPrefs for the destructor to put back.
    WreckLoot()
        : StorageFixture(true), previousPrefs(Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>())) {
        Systems::TimeManager::TimeManager::SetBehaviour(nullptr);
        // The content copy is optional. Without the variable nothing is copied, and the loot still
        // comes from the row put in the table below.
        if (const char* content = std::getenv("ISLES_CONTENT_DIR"))
            std::filesystem::copy_file(std::string(content) + "/BalanceUltimate.db",
                                       Engine::Paths::PersistentFolder() + "/BalanceUltimate.db");
        auto table = DataBaseManager::BalanceDataBase()->Table<LootboxBalance>();
        // With rope as the only row, each of the record's three loot generations has to draw it. A
        // fresh roll is therefore "Ropex3" without any scripted random values.
        table->clear();
        LootboxBalance rope;
        rope.Item = "Rope";
        rope.Weight = 1.0f;
        rope.Limit = -1;
        table->push_back(std::make_shared<LootboxBalance>(rope));
        inventory = model->GetOrCreateStorage(0, 10);
        {
            // The inner scope closes the batch before the frame below, so the systems and the
            // template are all in place when that frame runs.
            Engine::Runtime::Batch batch(*runtime);
            Testing::GameSlice game;
            ids = game.Add<GameIdentifierSystem>();
            game.Add<LootSystem>();
            game.Collect();
            hull = Engine::SceneObject::Create("ShipWreck");
            hull->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(6.0f, 3.0f, 12.0f));
            hull->AddComponent<GameIdComponent>();
            auto record = std::make_shared<Game::DataBase::Classes::SourceBalance>("ShipwreckChest");
            record->SetLootGenerations(3);
            hull->AddComponent<Game::Core::Development::Components::BalanceHandlerComponent>()->SetSourceBalance(
                record);
            hull->AddComponent<GameEntity>();
            // The template stays inactive and serves only as the source the generator places hulls
            // from.
            hull->SetActive(false);
        }
        Frame();
    }
    // The order matters: the edited loot table is dropped from the cache, then the runtime goes
    // while the memory store is still in place, so objects being torn down do not reach the
    // earlier preferences. Only then is that store put back.
    ~WreckLoot() override {
        DataBaseManager::BalanceDataBase()->DeleteCache<LootboxBalance>();
        runtime.reset();
        Engine::Prefs::SetStore(previousPrefs);
    }

    // The map scene's wreck part: one generator over the hull and a running event. Its wrecks come
    // with the scene load (a batch: the restored hull's entity is announced afterwards) or, with
    // `whileRunning`, when the event picks the generator later (the hull is identified and given its
    // loot storage while it is restored).
    ShipWreckGenerator* StartWrecks(bool whileRunning = false) {
        ShipWreckGenerator* generator = nullptr;
        Game::ShipWreck::WreckManager* manager = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject* object = Engine::SceneObject::Create("WreckManager");
            auto* event = object->AddComponent<Game::ShipWreck::RegularWreckEvent>();
            Engine::SceneObject* spot = Engine::SceneObject::Create("Spot");
            spot->GetTransform().SetPosition(Vector3(100.0f, 0.0f, 50.0f));
            auto* idModule = spot->AddComponent<Game::Core::Development::Components::ConstantInstanceID>();
            // This id is the front part of kKey, "7WRECK". Changing one without the other would
            // make Stored look under a key that the generator does not use.
            idModule->SetHandlerId(7);
            generator = spot->AddComponent<ShipWreckGenerator>();
            Game::ShipWreck::WreckData data;
            data.obj = hull;
            // One attempt at full chance, so a start without a record gives a single hull.
            data.count = 1.0f;
            data.chance = 1.0f;
            generator->data = {data};
            generator->IdModule = idModule;
            manager = object->AddComponent<Game::ShipWreck::WreckManager>();
            manager->Awalible.emplace_back(generator);
            // Left out of the list, the event is not run by the manager's own start, and the hull
            // appears only through the AddEvent call below.
            if (!whileRunning) manager->AllEvents.emplace_back(event);
        }
        // The manager gets a frame to start before an event is added to it by hand.
        Frame();
        if (whileRunning) manager->AddEvent(Game::ShipWreck::RegularWreckEvent::Key, generator);
        Frame();
        return generator;
    }
    // A restart: the map scene is gone, the slot's rows and keys stay.
    void Restart() {
        // FindObject gives one object at a time, so the loop repeats until the name is no longer
        // found. With nothing built yet it does nothing, which lets a test call Restart before its
        // first start. The hull template has another name and stays.
        for (const char* name : {"WreckManager", "Spot"})
            while (Engine::SceneObject* o = runtime->FindObject(name)) runtime->DestroyImmediate(o);
        Frame();
    }
    void Save() {
        // The manager writes its record first and the commit follows, so the record is part of
        // what is committed. Without a manager only the commit happens.
        if (auto* manager = runtime->FindObjectOfType<Game::ShipWreck::WreckManager>()) manager->Save(1);
        DataBaseManager::GameDataBase()->CommitTransactions();
    }
    std::string Stored() {
        auto prefs = DataBaseManager::DataBasePrefs();
        // "absent" is not valid JSON, so a test that parses a missing record fails at the parse
        // and prints this word.
        return prefs && prefs->HasKey(kKey) ? prefs->GetKey<std::string>(kKey) : "absent";
    }
    static GameEntity* Hull(const ShipWreckGenerator& generator) {
        for (const auto& ref : generator.spawned)
            if (auto* object = ref.Get(); object && object->Name().rfind("ShipWreck", 0) == 0)
                return object->GetComponent<GameEntity>();
        return nullptr;
    }
    // Opened as the player's hold completes: the crate's rows, "item x count".
    std::vector<std::string> Open(GameEntity* crate) {
        auto* option = crate ? crate->Owner()->GetComponent<LootInteraction>() : nullptr;
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the next line leaves with an empty list. A null crate takes the same path.
        EXPECT_NE(option, nullptr);
        if (!option) return {};
        option->Use();
        // Read after Use, so rows rolled by the opening are included.
        return Items(*crate->Get<LootComponent>()->Storage());
    }
    static std::vector<std::string> Items(const ItemStorage& s) {
        std::vector<std::string> out;
        for (const auto& r : s.AllRecords()) out.push_back(r->Name() + "x" + std::to_string(r->Count()));
        return out;
    }
    // Adds up the counts over all rows, so two rows of one rope give the same 2 as one row of two.
    int Held(const ItemStorage& s) {
        int n = 0;
        for (const auto& r : s.AllRecords()) n += r->Count();
        return n;
    }
    std::int32_t IdOf(GameEntity* entity) { return entity->Get<GameIdComponent>()->HandlerId(); }

    std::shared_ptr<Engine::PrefsStore> previousPrefs;
    GameIdentifierSystem* ids = nullptr;
    Engine::SceneObject* hull = nullptr;
    std::shared_ptr<ItemStorage> inventory;
};

TEST_F(WreckLoot, APartlyLootedHullComesBackWithWhatWasLeftAfterEachRestart) {
    GameEntity* crate = Hull(*StartWrecks());
    ASSERT_NE(crate, nullptr);
    // The id the hull received when first placed. Its loot rows belong to this id, so each
    // restored hull has to end up with it again.
    const std::int32_t lootId = IdOf(crate);
    ASSERT_EQ(Open(crate), std::vector<std::string>{"Ropex3"});
    // One rope taken.
    auto storage = crate->Get<LootComponent>()->Storage();
    // Split takes one rope off the row of three as a record of its own, and the move puts that
    // record in the inventory, leaving two in the hull.
    auto taken = storage->Split(storage->AllRecords().front(), 1);
    ASSERT_NE(taken, nullptr);
    storage->Move(taken, *inventory, 0, true);
    ASSERT_EQ(Items(*storage), std::vector<std::string>{"Ropex2"});
    ASSERT_EQ(Held(*inventory), 1);
    Save();
    auto record = Engine::JsonUtility::FromJson<SerialArray>(Stored());
    ASSERT_TRUE(record.Ok()) << Stored();
    ASSERT_EQ(record.Value().SerialObjects.size(), 1u);
    // The record holds the loot id as decimal text; this is the link from a saved hull to its
    // rows.
    EXPECT_EQ(record.Value().SerialObjects[0].getExtendedInfo(), std::to_string(lootId));

    // Run 0 restores the hull with the scene load, run 1 while the scene is already running. Each
    // run saves again, so run 1 starts from the record written by a hull that was itself restored.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Restart();
        crate = Hull(*StartWrecks(run == 1));
        ASSERT_NE(crate, nullptr);
        EXPECT_EQ(IdOf(crate), lootId);
        // The identity system must find the restored hull under the old id; a matching number on
        // the component alone would not be enough.
        EXPECT_EQ(ids->Registered(lootId), crate->Get<GameIdComponent>());
        EXPECT_EQ(Open(crate), std::vector<std::string>{"Ropex2"});
        // The rope taken earlier is still held once, so restoring neither gives it back to the
        // hull nor doubles it.
        EXPECT_EQ(Held(*inventory), 1);
        Save();
        record = Engine::JsonUtility::FromJson<SerialArray>(Stored());
        ASSERT_TRUE(record.Ok());
        EXPECT_EQ(record.Value().SerialObjects[0].getExtendedInfo(), std::to_string(lootId));
    }
}

TEST_F(WreckLoot, ARecordWithoutAUsableLootIdRestoresTheHullWithAFreshRoll) {
    struct Case {
        const char* name;
        std::string extendedInfo;
        // Null when the case expects no particular warning; the log is then not checked.
        const char* warning;
        bool heldElsewhere = false;
    };
    // Each text fails differently. "12ab" would pass as 12 if only the leading digits were read,
    // and 4294967296 is 2^32, which would become 0 if cut to 32 bits.
    const std::vector<Case> cases = {
        {"an older save", "", nullptr},
        {"not a number", "12ab", "cannot be restored"},
        {"zero", "0", "cannot be restored"},
        {"beyond 32 bits", "4294967296", "cannot be restored"},
        {"held by another entity", "555", "is held by another entity", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.heldElsewhere) {
            Engine::Runtime::Batch batch(*runtime);
            auto* other = Engine::SceneObject::Create("Other");
            other->AddComponent<GameIdComponent>()->SetHandlerId(555);
            other->AddComponent<GameEntity>();
        }
        // Lets the other entity, when there is one, be registered under 555 before the hull asks
        // for that id.
        Frame();
        // The record is written directly to the slot, and it has to be there before StartWrecks,
        // whose generator reads it.
        DataBaseManager::DataBasePrefs()->WriteKey<std::string>(
            kKey,
            R"({"SerialObjects":[{"_path":"ShipWreck","extendedInfo":")" + c.extendedInfo +
                R"(","position":{"X":110.0,"Y":0.0,"Z":60.0},"rotation":{"W":1.0,"X":0.0,"Y":0.0,"Z":0.0},"objectType":""}]})");
        // Three cases expect the same warning text, so a message left from the case before would
        // satisfy the check.
        log.Clear();
        GameEntity* crate = Hull(*StartWrecks());
        ASSERT_NE(crate, nullptr);
        // In the last case 555 must stay with its holder, and the hull gets a different id.
        EXPECT_NE(IdOf(crate), 555);
        EXPECT_EQ(Open(crate), std::vector<std::string>{"Ropex3"});
        if (c.warning) {
            EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, c.warning));
        }
        // Emptied, so the next case starts from a hull without rows.
        auto storage = crate->Get<LootComponent>()->Storage();
        inventory->Delete(inventory->AllRecords());
        // The loot rows outlive Restart, so the single rope row is moved to the inventory and
        // deleted there.
        storage->Move(storage->AllRecords().front(), *inventory, 0, true);
        inventory->Delete(inventory->AllRecords());
        while (Engine::SceneObject* o = runtime->FindObject("Other")) runtime->DestroyImmediate(o);
    }
}

// The wreck-record fuzz target's seeds, read as the generator reads a slot record: what reads is
// written back and reads again with the same wrecks and loot ids.
TEST(WreckRecordCorpus, EverySeedReadsBackWithItsNamesAndLootIds) {
    // __FILE__ is relative to the build folder (the executable's parent's parent) or absolute.
    std::filesystem::path source(__FILE__);
    if (source.is_relative()) source = std::filesystem::path(ISLES_EXECUTABLE).parent_path().parent_path() / source;
    // Three levels up from the folder of this source leads out of tests/src/ShipWreck to the
    // folder that holds fuzz.
    const auto corpus = source.parent_path() / "../../../fuzz/corpus/wreck_record";
    // Stops here with the path in the message, because the directory iterator would throw on a
    // missing folder.
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int seeds = 0, withLoot = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto read = Engine::JsonUtility::FromJson<SerialArray>(text.str());
        ASSERT_TRUE(read.Ok()) << read.Error();
        // Compares two parsed forms and not the texts, so spacing or field order in a seed makes
        // no difference.
        auto again = Engine::JsonUtility::FromJson<SerialArray>(Engine::JsonUtility::ToJson(read.Value()));
        ASSERT_TRUE(again.Ok()) << again.Error();
        const auto& before = read.Value().SerialObjects;
        const auto& after = again.Value().SerialObjects;
        // Has to stop the test on a mismatch, since the loop uses one index for both lists.
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(before[i].ObjectName(), after[i].ObjectName());
            EXPECT_EQ(before[i].getExtendedInfo(), after[i].getExtendedInfo());
            if (!before[i].getExtendedInfo().empty()) ++withLoot;
        }
        ++seeds;
    }
    // An empty folder would skip the loop and pass without having checked anything.
    EXPECT_GT(seeds, 0);
    EXPECT_GT(withLoot, 0);  // a hull with its loot id among them
}

}  // namespace
