// Creature save rows and the older group that writes and checks them.
#include <gtest/gtest.h>

#include "../Combat/CombatWorld.h"
#include "CreatureWorld.h"
#include "Game/Core/ECS/Components/ConstantInstanceID.h"
#include "Game/Creatures/SmartAI/Group/SmartAIGroup.h"
#include "Game/Core/ECS/Components/HungerComponent.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "Game/Creatures/SmartAI/Modules/TamedAnimalState.h"
#include "Game/Creatures/SmartAI/SmartAISaveData.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/random/Random.h"

using namespace CreatureTests;
using Game::CombatSystem::DamageReceiver;
using Game::Core::Development::Components::ConstantInstanceID;
using Game::Environment::SmartAI::InstanceSaveData;
using Game::Environment::SmartAI::SmartAISaveData;
using Game::Environment::SmartAI::Group::SmartAIGroup;

namespace {

// Tests how creatures are written to save rows and restored from them, and how a SmartAIGroup
// gathers, saves, checks and spawns its members. The fixture's helpers build a group with wolves
// under it, plant rows in the game database and look rows up by handler id, so a test can set the
// stored state first and then compare it with the live creatures. Groups gather their children and
// check stored rows while frames run, so rows have to be planted before the group is created, and
// a frame has to pass before its members are read.
class CreatureRows : public CreatureWorld {
protected:
    // The group list is static and outlives a test; an entry left in it could make a later group
    // with id 9100 count as a duplicate.
    ~CreatureRows() override { SmartAIGroup::GroupList().clear(); }

    // A group object of handler id `id` (none: no ConstantInstanceID) with `n` wolves as children.
    SmartAIGroup* Group(std::int32_t id, int n, std::int32_t firstWolf, Engine::Vector3 at = {-10.0f, 0.0f, -10.0f}) {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create("Warren");
        object->GetTransform().SetPosition(at);
        if (id) object->AddComponent<ConstantInstanceID>()->SetHandlerId(id);
        for (int i = 0; i < n; ++i) {
            // Handler ids run upward from firstWolf in child order: 9001 with n = 3 gives 9001,
            // 9002 and 9003, set 2 units apart along x.
            SmartAI* wolf =
                Creature("Wolf", firstWolf + i, at + Engine::Vector3(2.0f * static_cast<float>(i), 0.0f, 0.0f));
            wolf->GetTransform().SetParent(&object->GetTransform());
        }
        // Added after the wolves are parented, so the children are already there when the group
        // looks for them.
        auto* group = object->AddComponent<SmartAIGroup>();
        // Higher than any n used here, and lowered to the number of children by the time a frame
        // has passed. A test that wants room for more members must set it again after that frame.
        group->MaxActiveAIs = 9;
        return group;
    }
    static std::shared_ptr<Packages::SQLiteDatabase::TableList<SmartAISaveData>> Rows() {
        return Game::DataBase::DataBaseManager::GameDataBase()->Table<SmartAISaveData>();
    }
    // Searches by handler id alone, whatever the group, and gives null when no row has it.
    static std::shared_ptr<SmartAISaveData> RowOf(std::int32_t id) {
        for (const auto& row : *Rows())
            if (row->HandlerId == id) return row;
        return nullptr;
    }
    // Fills in only the ids, source name and respawn text; position, rotation, scale and health
    // keep their defaults.
    static void Store(std::int32_t id, std::int32_t group, const std::string& respawn) {
        auto row = std::make_shared<SmartAISaveData>();
        row->HandlerId = id;
        row->GroupInstanceId = group;
        row->SourceName = "Wolf";
        row->RespawnTime = respawn;
        Game::DataBase::DataBaseManager::GameDataBase()->Write(
            Packages::SQLiteDatabase::TableList<SmartAISaveData>{row}, true);
    }
    // Goes through the damage receiver with a real attacker, so the reactions to a death run too,
    // such as the group dropping its member.
    void Kill(GameEntity* e) {
        SmartAI* hunter = Creature("Crab", 9099, {25.0f, 0.0f, 25.0f});
        e->Get<DamageReceiver>()->SendDamage(hunter, CombatTests::Attack(10000.0f), nullptr);
    }
};

TEST_F(CreatureRows, ARowFromACreature) {
    SmartAI* wolf = Creature("Wolf", 41);
    Frame();
    wolf->GetTransform().SetPosition({12.345f, 0.5f, -3.0f});
    // The three axes differ because the row keeps a single number: 1.5 shows that x was taken,
    // where y or z would give 1.
    wolf->GetTransform().SetLocalScale({1.5f, 1.0f, 1.0f});
    wolf->Get<DamageReceiver>()->Health().SetValue(33.0f);
    const SmartAISaveData row(wolf, 9100);
    EXPECT_EQ(row.HandlerId, 41);
    EXPECT_EQ(row.SourceName, "Wolf");
    EXPECT_EQ(row.GroupInstanceId, 9100);
    EXPECT_FLOAT_EQ(row.CurrentHealth, 33.0f);
    EXPECT_EQ(row.Position, "(12.345, 0.500, -3.000)");
    EXPECT_FLOAT_EQ(row.Scale, 1.5f);
    EXPECT_TRUE(row.RespawnTime.empty());
    // rfind with start 0 can match only at the beginning, so this tests the prefix. Empty fields
    // such as the scene and the respawn time still print their labels.
    EXPECT_EQ(
        row.ToString().rfind("[HandlerId 41 | Scene ][GroupInstanceId 9100 | SourceName Wolf | RespawnTime  | ", 0), 0u)
        << row.ToString();
    // The cast selects the constructor for the base type, which leaves health at 0 although this
    // wolf has 33.
    EXPECT_FLOAT_EQ(SmartAISaveData(static_cast<GameEntity*>(wolf), 9100).CurrentHealth, 0.0f)
        << "the entity form leaves the health out";

    // Stored angles must lie in [0, 360): -90 becomes 270 and 450 becomes 90. The hard one is
    // 359.9999, which rounds to 360.000 at three decimals and so has to wrap after rounding.
    for (const float yaw : {-90.0f, 0.0f, 359.9999f, 450.0f, 180.0f}) {
        SCOPED_TRACE(yaw);
        wolf->GetTransform().SetEulerAngles({-30.0f, yaw, 0.0f});
        SmartAISaveData r(wolf, 1);
        const Engine::Vector3 e = r.eulerRotation();
        for (const float angle : {e.x, e.y, e.z}) {
            EXPECT_GE(angle, 0.0f) << r.Rotation;
            EXPECT_LT(angle, 360.0f) << r.Rotation;
        }
    }

    log.Clear();
    // A bare nullptr would fit both pointer constructors, hence the cast. The failure is logged
    // rather than thrown, so a row with id 0 still comes out.
    const SmartAISaveData none(static_cast<SmartAI*>(nullptr), 1);
    EXPECT_EQ(none.HandlerId, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "SmartAISaveData ai Null"), 1);
    wolf->Destroy<DamageReceiver>();
    Frame();
    const SmartAISaveData bare(wolf, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "SmartAI null damage receiver Wolf"), 1) << log.Dump();
    EXPECT_EQ(bare.HandlerId, 41) << "the rest is written";
}

TEST_F(CreatureRows, StoredVectorsAndSnapshots) {
    SmartAISaveData row;
    row.Position = "(1.000, 2.000, 3.000)";
    EXPECT_EQ(row.globalPosition(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    row.Position = "(7.000, 7.000, 7.000)";
    EXPECT_EQ(row.globalPosition(), Engine::Vector3(1.0f, 2.0f, 3.0f)) << "cached";
    // A zero vector doubles as the mark for "not parsed yet", so a position at the origin is never
    // held in the cache and a later change of the text is seen.
    SmartAISaveData zero;
    zero.Position = "(0.000, 0.000, 0.000)";
    EXPECT_EQ(zero.globalPosition(), Engine::Vector3());
    zero.Position = "(4.000, 5.000, 6.000)";
    EXPECT_EQ(zero.globalPosition(), Engine::Vector3(4.0f, 5.0f, 6.0f)) << "a stored zero is parsed on every read";

    struct Case {
        const char* name;
        float scale;
        Engine::Vector3 expected;
    };
    // A scale of 0 means none was stored: 2 sets all three axes to 2, while 0 leaves the wolf's
    // own (1, 3, 1) alone.
    for (const Case& c : {Case{"with a scale", 2.0f, {2.0f, 2.0f, 2.0f}}, Case{"without", 0.0f, {1.0f, 3.0f, 1.0f}}}) {
        SCOPED_TRACE(c.name);
        SmartAI* wolf = Creature("Wolf", 50);
        Frame();
        wolf->GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f});
        SmartAISaveData snapshot;
        snapshot.HandlerId = 77;
        snapshot.Position = "(4.000, 0.000, 5.000)";
        snapshot.Rotation = "(0.000, 90.000, 0.000)";
        snapshot.Scale = c.scale;
        snapshot.SetSnapshot(wolf);
        EXPECT_EQ(wolf->Get<GameIdComponent>()->HandlerId(), 77);
        EXPECT_NEAR(wolf->GetTransform().Position().x, 4.0f, 1e-4f);
        EXPECT_NEAR(wolf->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
        EXPECT_EQ(wolf->GetTransform().LocalScale(), c.expected);
        // The next case creates a wolf with id 50 again, so this one has to be gone first.
        runtime->Destroy(wolf->Owner());
        Frame();
    }

    auto* id = Engine::SceneObject::Create("Placed")->AddComponent<ConstantInstanceID>();
    id->SetHandlerId(12);
    InstanceSaveData instance(*id);
    EXPECT_EQ(instance.HandlerId, 12);
    instance.HandlerId = 13;
    instance.SetSnapshot(*id);
    EXPECT_EQ(id->HandlerId(), 13);
}

TEST_F(CreatureRows, AGroupGathersItsChildren) {
    SmartAIGroup* group = Group(9100, 4, 9001);
    Frame();
    // Down from the 9 set by the helper to the four children found.
    EXPECT_EQ(group->MaxActiveAIs, 4);
    ASSERT_EQ(group->ActiveAIs.size(), 4u);
    EXPECT_EQ(group->ActiveAIs[0]->Get<GameIdComponent>()->HandlerId(), 9001) << "hierarchy order";
    for (const auto& ai : group->ActiveAIs)
        EXPECT_EQ(ai->GroupPart()->Entity(), nullptr) << "bound to the group object";
    // Four wolves of one kind give one entry, not four.
    ASSERT_EQ(group->possibleCreeps.size(), 1u);
    EXPECT_NE(group->LeaderAI(), nullptr);
    EXPECT_EQ(group->Leader(), &group->LeaderAI()->GetTransform());
    EXPECT_TRUE(group->HasMember(&group->ActiveAIs[2]->GetTransform()));
    // Adding a member twice only warns; the list stays at four.
    group->AddMember(group->ActiveAIs[1].Get());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[SmartAIGroup] Try To Add Existing!"), 1);
    EXPECT_EQ(group->ActiveAIs.size(), 4u);

    // Id 0 makes the helper leave out ConstantInstanceID, which is what brings the warning.
    Group(0, 1, 9050, {10.0f, 0.0f, 10.0f});
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Cant Spawn Creeps. No Instance Id."), 1);
}

TEST_F(CreatureRows, SavingWritesTheLivingAndKeepsTheDeadsEarlierRow) {
    SmartAIGroup* group = Group(9100, 3, 9001);
    Frame();
    group->OnSaveHandler(1);
    ASSERT_EQ(Rows()->size(), 3u);
    const std::string before = RowOf(9002)->Position;
    // Index 1 is wolf 9002. The pointer is taken now because the death removes it from the list.
    SmartAI* dead = group->ActiveAIs[1].Get();
    Kill(dead);
    EXPECT_EQ(group->ActiveAIs.size(), 2u) << "its death took it out";
    EXPECT_EQ(log.Count("[SmartAiGroup] RemoveMember "), 1);
    // Moves the dead wolf as well, so that a save which wrongly wrote it would show up as a
    // changed position in row 9002.
    dead->GetTransform().SetPosition({1.0f, 0.0f, 1.0f});
    for (const auto& ai : group->ActiveAIs) ai->GetTransform().SetPosition({3.0f, 0.0f, 3.0f});
    group->OnSaveHandler(1);
    // Still three: the two living wolves replace their rows by id, and the dead one's row is
    // neither rewritten nor deleted.
    EXPECT_EQ(Rows()->size(), 3u);
    EXPECT_EQ(RowOf(9001)->Position, "(3.000, 0.000, 3.000)");
    EXPECT_EQ(RowOf(9002)->Position, before) << "the dead one's earlier row";
}

TEST_F(CreatureRows, TwoGroupsOfOneIdBothSaveButOnlyTheFirstIsListed) {
    SmartAIGroup* first = Group(9100, 1, 9001);
    SmartAIGroup* second = Group(9100, 1, 9002, {10.0f, 0.0f, 10.0f});
    Frame();
    const std::string scene = second->Owner()->GetScene()->Name();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[SmartAIGroup] Same " + scene + " 9100"), 1) << log.Dump();
    ASSERT_EQ(SmartAIGroup::GroupList().size(), 1u);
    EXPECT_EQ(SmartAIGroup::GroupList()[0].Get(), first);
    // Being left off the list does not stop the second group from saving; both rows carry group id
    // 9100.
    first->OnSaveHandler(1);
    second->OnSaveHandler(1);
    ASSERT_NE(RowOf(9001), nullptr);
    ASSERT_NE(RowOf(9002), nullptr);
    EXPECT_EQ(RowOf(9002)->GroupInstanceId, 9100);
}

TEST_F(CreatureRows, TheLoadCheck) {
    const Engine::DateTime now = Systems::TimeManager::TimeManager::RuntimeTime();
    // Rows hold times as text. If a fraction of a second were lost there, the row for "exactly
    // now" would read back as already passed and 9002 would stay.
    ASSERT_EQ(Engine::DateTime::Parse(now.ToString()), now) << "the test clock stands on a whole second";
    Store(9001, 9100, now.AddSeconds(-10).ToString());  // passed: stays
    Store(9002, 9100, now.ToString());                  // exactly now: removed
    Store(9003, 9100, now.AddSeconds(10).ToString());   // ahead: removed
    Store(9004, 9200, "");                              // another group's: doubled
    Store(9005, 9100, "not a date");                    // unreadable: counts as none
    Store(9006, 9100, now.AddSeconds(60).ToString());   // still checked after it
    // Creates wolves 9001 to 9007. The last has no row at all, which must not remove it.
    SmartAIGroup* group = Group(9100, 7, 9001);
    Frame();
    Frame();
    std::vector<std::int32_t> left;
    for (const auto& ai : group->ActiveAIs) left.push_back(ai->Get<GameIdComponent>()->HandlerId());
    // 9002, 9003 and 9006 go because their respawn time has not passed, and 9004 because its row
    // belongs to group 9200. 9005 stays, its date being treated as missing.
    EXPECT_EQ(left, (std::vector<std::int32_t>{9001, 9005, 9007}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "{AIGroup] Save Corrupted! Doubled: 9200 & 9100"), 1)
        << log.Dump();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "9005"), 1) << "names the row";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "not a date"), 1);
    EXPECT_NE(RowOf(9004), nullptr) << "the doubled row stays";
}

TEST_F(CreatureRows, SpawningAroundTheGroup) {
    // A fixed seed makes the random spawn counts below repeatable.
    Engine::Random::InitState(7);
    SmartAIGroup* group = Group(9100, 1, 9001);
    Frame();
    // Raised after the frame, since gathering has just lowered it to the single child.
    group->MaxActiveAIs = 3;
    Engine::SceneObject* creatureTemplate = group->CurrentAI();
    ASSERT_NE(creatureTemplate, nullptr);
    for (int round = 0; round < 4; ++round) {
        const std::size_t before = group->ActiveAIs.size();
        SmartAIGroup::SpawnAi(group, creatureTemplate);
        EXPECT_GE(group->ActiveAIs.size(), before);
        // The count drawn is random, so only bounds are tested: a call never loses members and
        // never takes the group past 3.
        EXPECT_LE(group->ActiveAIs.size(), std::max<std::size_t>(before, 3u));
    }
    // Scripts the next integer draw, so the spawn aims for exactly three: the existing wolf and
    // two copies.
    Engine::Random::ScriptInts({3});
    SmartAIGroup* lone = Group(9300, 1, 9050, {10.0f, 0.0f, 10.0f});
    Frame();
    lone->MaxActiveAIs = 3;
    SmartAIGroup::SpawnAi(lone, lone->CurrentAI());
    EXPECT_EQ(lone->ActiveAIs.size(), 3u) << "the member reused, two copies made";
    EXPECT_EQ(lone->ActiveAIs[0]->Get<GameIdComponent>()->HandlerId(), 9050);

    log.Clear();
    // This far out there is no nav mesh to place a member on, so the spawn warns and leaves
    // positions untouched.
    SmartAIGroup* far = Group(9400, 2, 9060, {500.0f, 0.0f, 500.0f});
    Frame();
    const Engine::Vector3 at = far->ActiveAIs[1]->GetTransform().Position();
    Engine::Random::ScriptInts({1});
    SmartAIGroup::SpawnAi(far, far->CurrentAI());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "NavMeshHit"), 2);
    EXPECT_EQ(far->ActiveAIs[1]->GetTransform().Position(), at) << "left where it is";
}

TEST_F(CreatureRows, ASingleCreaturesRespawnTime) {
    SmartAI* crab = Creature("Crab", 61, {5.0f, 0.0f, 5.0f});
    Frame();
    const Engine::DateTime now = Systems::TimeManager::TimeManager::RuntimeTime();
    crab->SaveHandler(61);
    auto row = RowOf(61);
    ASSERT_NE(row, nullptr);
    // -1 marks a creature saved without a group.
    EXPECT_EQ(row->GroupInstanceId, -1);
    // The crab is alive, yet its row gets a respawn time, now plus the seconds in its balance; the
    // row written for a living wolf above left it empty.
    EXPECT_EQ(row->RespawnTime, now.AddSeconds(crab->SourceBalance()->RespawnTime()).ToString());

    struct Case {
        const char* name;
        std::string respawn;
        bool destroyed;
        bool logged;
    };
    const Case cases[] = {{"ahead", now.AddSeconds(30).ToString(), true, false},
                          {"passed", now.AddSeconds(-30).ToString(), false, false},
                          {"not a date", "soon", false, true}};
    std::int32_t id = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        SmartAI* other = Creature("Crab", ++id, {5.0f, 0.0f, -5.0f});
        // A raw pointer cannot tell whether its object still exists; this reference tests as empty
        // once the object is destroyed.
        const Engine::Ref<Engine::SceneObject> object(other->Owner());
        Frame();
        // The row must be stored before LoadHandler reads it. Each case has its own id, 71 to 73,
        // so no case meets another's row.
        Store(id, -1, c.respawn);
        other->LoadHandler(id);
        Frame();
        // Only a time still ahead removes the crab. An unreadable one is logged and the crab
        // stays, as in the group's check.
        EXPECT_EQ(!object, c.destroyed);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, c.respawn), c.logged ? 1 : 0) << log.Dump();
    }
}

TEST_F(CreatureRows, TheLegacyPetRow) {
    SmartAI* rabbit = Creature("Rabbit", 81, {2.0f, 0.0f, 2.0f});
    Frame();
    auto* tame = rabbit->Get<Modules::SmartAITame>();
    ASSERT_NE(tame, nullptr);
    rabbit->Get<HungerComponent>()->SetHunger(42.0f);
    const Modules::TamedAnimalState row(tame);
    EXPECT_EQ(row.HandlerId, 81);
    // Pet rows carry group 0, unlike the -1 of a single creature's row.
    EXPECT_EQ(row.GroupInstanceId, 0);
    EXPECT_FLOAT_EQ(row.BeastHungerLevel, 42.0f);
    EXPECT_EQ(row.PrefabName, "Rabbit");
    // The copy gets values unlike the rabbit's current ones, hunger 7 against 42 and x 3 against
    // 2, so a restore that did nothing would fail.
    Modules::TamedAnimalState back = row;
    back.BeastHungerLevel = 7.0f;
    back.Position = "(3.000, 0.000, 3.000)";
    back.SetSnapshot(tame);
    EXPECT_FLOAT_EQ(rabbit->Get<HungerComponent>()->Hunger(), 7.0f);
    EXPECT_NEAR(rabbit->GetTransform().Position().x, 3.0f, 1e-4f);
}

}  // namespace
