// The save rows of free-standing objects: their texts, writing, replacing and loading a slot.
#include <gtest/gtest.h>

#include <cmath>

#include "BuildScene.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "support/VectorExpect.h"

using namespace BuildTests;

namespace {

// Tests either save scene objects through BuildSaveModule and read the rows back, or plant rows by
// hand with Row and load the slot from them. Both ways meet in the same SerialObject table, which
// is keyed by instance id. The base scene is built without its combat systems, as saving and
// loading need none of them.
class SavedObjects : public BuildScene {
protected:
    // A bare object without entity, id or build part, which shows that Add needs only a name and a
    // transform beside the id it is given.
    Engine::SceneObject* Object(const std::string& name, Engine::Vector3 position = {}) {
        auto* o = Engine::SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        return o;
    }
    // The texts are stored as given, past the constructor that formats them, so a test can plant a
    // pose that normal saving would not produce, such as one with Infinity in it.
    void Row(std::int32_t id, const std::string& objectId, const std::string& position, const std::string& rotation) {
        auto row = std::make_shared<SerialObject>();
        row->InstanceId = id;
        row->ObjectId = objectId;
        row->Position = position;
        row->Rotation = rotation;
        Db()->WriteSingle(row, true);
    }
    // Counts whole rows, which tells a replaced row (count unchanged) from a second one added
    // beside it.
    std::size_t Rows() { return Db()->Table<SerialObject>()->size(); }
};

TEST(SerialObjectText, PositionsAndAnglesWithThreeDecimals) {
    struct Case {
        const char* what;
        SerialObject row;
        const char* position;
        const char* rotation;
    };
    // Quaternion angles are brought into 0 to 360, so -90 is written as 270. The angle -0.0001
    // becomes 359.9999, which would round to 360.000, yet must be written as 0.000. Angles given
    // as a vector skip this and keep -90 and 400.
    const Case cases[] = {
        {"a quarter turn back about up",
         SerialObject(1, "A", {12.3456f, 0.5f, -3.0f}, Engine::Quaternion::Euler(0, -90, 0)), "(12.346, 0.500, -3.000)",
         "(0.000, 270.000, 0.000)"},
        {"a hair below a full turn", SerialObject(2, "B", {}, Engine::Quaternion::Euler(0, -0.0001f, 0)),
         "(0.000, 0.000, 0.000)", "(0.000, 0.000, 0.000)"},
        {"angles given as they are", SerialObject(3, "C", {}, Engine::Vector3(-90, 400, 0)), "(0.000, 0.000, 0.000)",
         "(-90.000, 400.000, 0.000)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.row.Position, c.position) << c.what;
        EXPECT_EQ(c.row.Rotation, c.rotation) << c.what;
    }
    SerialObject row = cases[0].row;
    // Only the rounded text is kept, so 12.3456 comes back as 12.346. Code that compares a loaded
    // pose with the live one needs a tolerance.
    Testing::ExpectNear(row.ParsedPosition(), {12.346f, 0.5f, -3.0f}, "position read back");
    Testing::ExpectNear(row.EulerRotation(), {0.0f, 270.0f, 0.0f}, "rotation read back");
    // Name and pose differ here and the rows still compare equal, so equality can't be used to
    // detect a changed row.
    EXPECT_EQ(row, SerialObject(1, "other", {}, Engine::Vector3{})) << "equal by id";
}

TEST_F(SavedObjects, ADamagedTextReadsAsTheOrigin) {
    SerialObject row;
    // The first number is readable, yet the result is the whole origin and not (1, 0, 0): a
    // damaged text is dropped entirely, with a log entry.
    row.Position = "(1.0, oops)";
    Testing::ExpectNear(row.ParsedPosition(), {}, "damaged position");
    EXPECT_TRUE(log.Has("[SerialObject] "));
}

TEST_F(SavedObjects, ARowIsSeenAtOnceUnderTheTemplateNameAndReplacedByItsId) {
    Engine::SceneObject* table = Object("WorkTable(Clone)", {1.0f, 0.0f, 2.0f});
    table->GetTransform().SetEulerAngles({0.0f, -90.0f, 0.0f});
    // The id is passed in and may be negative. The stored name is cut at the "(", so the clone's
    // row names the template that a later load has to find.
    ASSERT_TRUE(BuildSaveModule::Add(table, -7));
    EXPECT_TRUE(log.Has("Add Building: -7"));
    ASSERT_NE(BuildSaveModule::GetRecord(-7), nullptr);
    EXPECT_EQ(BuildSaveModule::GetRecord(-7)->ObjectId, "WorkTable");
    EXPECT_EQ(BuildSaveModule::GetRecord(-7)->Rotation, "(0.000, 270.000, 0.000)");
    EXPECT_TRUE(BuildSaveModule::HasObject(-7));
    EXPECT_TRUE(BuildSaveModule::HasObject("WorkTable"));
    // CanBegin is false while a transaction is open, which shows that the lookups above read rows
    // not yet committed.
    EXPECT_FALSE(Db()->CanBegin()) << "seen inside the open transaction, before any commit";
    // Same id, other object: the row is overwritten, so the lookup by the old name fails
    // afterwards while the count stays 1.
    ASSERT_TRUE(BuildSaveModule::Add(Object("Crate"), -7));
    EXPECT_EQ(Rows(), 1u);
    EXPECT_EQ(BuildSaveModule::GetRecord(-7)->ObjectId, "Crate") << "a name without \"(\" is kept whole";
    EXPECT_FALSE(BuildSaveModule::HasObject("WorkTable"));
    BuildSaveModule::RemoveData(-7);
    EXPECT_TRUE(log.Has("Remove Building: -7"));
    EXPECT_FALSE(BuildSaveModule::HasObject(-7));
    // Removing an id that has no row is allowed and only logged.
    BuildSaveModule::RemoveData(-7);
    EXPECT_TRUE(log.Has("Try to Delete Null"));
}

TEST_F(SavedObjects, AddEntitySavesFreePartsOnly) {
    BuildRootObject* root = Root({0.0f, 0.0f, 5.0f});
    // The result is true although no row is written, so a caller can't read it as proof that the
    // part has a row of its own.
    EXPECT_TRUE(BuildSaveModule::AddEntity(root->Entity()));
    EXPECT_EQ(Rows(), 0u) << "a matrix part is saved with its matrix";
    // Spawned but not placed, so the copy has no id component. It is still saved, under id 0, and
    // the gap is logged.
    auto* copy = Patterns::Pool::SmartPool::Instance()->Spawn(templates->Get("WorkTable"));
    EXPECT_TRUE(BuildSaveModule::AddEntity(copy->GetComponent<Patterns::ECS::GameEntity>()));
    EXPECT_TRUE(log.Has("[Building] GameIdComponent is Missing"));
    EXPECT_TRUE(BuildSaveModule::HasObject(0));
}

TEST_F(SavedObjects, ASlotLoadsItsConstructionsAndLeavesTheRestWhereTheyAre) {
    // The corpse row shares the table but is no construction: the load must pass over it without
    // spawning anything or removing the row.
    Row(-1, BuildSaveModule::CorpseKey, "(5.000, 0.000, 5.000)", "(0.000, 0.000, 0.000)");
    Row(501, "WorkTable", "(1.000, 0.000, 2.000)", "(0.000, 90.000, 0.000)");
    Row(502, "CaneWall", "(3.000, 0.000, 2.000)", "(0.000, 0.000, 0.000)");
    Row(503, "CaneFloor", "(-3.000, 1.000, 2.000)", "(0.000, 180.000, 0.000)");
    Row(504, "Ghost", "(0.000, 0.000, 0.000)", "(0.000, 0.000, 0.000)");
    // This text parses, unlike a damaged one, so it needs its own check for finite values before a
    // part is put there.
    Row(505, "WorkTable", "(0.000, Infinity, 0.000)", "(0.000, 0.000, 0.000)");
    templates->Register("Barrel", [](Engine::SceneObject&) {});
    // Listed as a prefab so that the lookup succeeds and the missing build part is what rejects
    // it. "Ghost" is not listed at all and fails one step earlier.
    PrefabsManager::Instance()->PrefabsList->AddModule(Engine::Ref<Engine::SceneObject>(templates->Get("Barrel")));
    Row(506, "Barrel", "(0.000, 0.000, 0.000)", "(0.000, 0.000, 0.000)");
    BuildSaveModule::LoadLocation(1);

    auto parts = runtime->FindObjectsOfType<BuildObjectComponent>();
    // Only rows 501, 502 and 503 give parts. The ASSERT stops here because the loop below would
    // pass unnoticed on an empty list.
    ASSERT_EQ(parts.size(), 3u);
    auto* ids = runtime->FindObjectOfType<Game::Core::Development::Systems::GameIdentifierSystem>();
    for (auto* part : parts) {
        SCOPED_TRACE(part->Owner()->Name());
        // The row is looked up by the part's own id, so a part loaded under a wrong id fails here
        // even if its pose is right.
        const auto row = BuildSaveModule::GetRecord(IdOf(part));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(part->Owner()->Name(), row->ObjectId);
        Testing::ExpectNear(part->GetTransform().Position(), row->ParsedPosition(), "position");
        // The angles pass through the transform's rotation and back, so they get a tolerance of
        // their own.
        Testing::ExpectNear(part->GetTransform().EulerAngles(), row->EulerRotation(), "rotation", 1e-3f);
        EXPECT_EQ(ids->Registered(IdOf(part)), part->Owner()->GetComponent<GameIdComponent>()) << "id registered";
        EXPECT_TRUE(log.Has("LoadLocation : " + row->ObjectId));
    }
    EXPECT_EQ(runtime->FindObject("Barrel"), nullptr) << "no part: not spawned";
    EXPECT_TRUE(log.Has("[BuildSaveModule] Row 506 (Barrel) is skipped: its template is no construction part"));
    EXPECT_TRUE(log.Has("[BuildSaveModule] Row 505 (WorkTable) is skipped: its pose is not finite"));
    EXPECT_TRUE(log.Has("Null prefab: Ghost"));
    // Seven rows were planted: the corpse, three that load and three that are skipped. A load must
    // not delete what it can't use.
    EXPECT_EQ(Rows(), 7u) << "skipped rows stay";
}

TEST_F(SavedObjects, APartTheScenePlacedUnderItsIdTakesItsRowInsteadOfASecondCopy) {
    // The scene's own table (id 600, set by the scene) and a table standing under 601.
    auto placed = [&](std::int32_t id, Engine::Vector3 at) {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* o = Object("WorkTable", at);
        // The id is set before the part and the entity are added, as for an object that the scene
        // itself brings along.
        o->AddComponent<GameIdComponent>()->SetHandlerId(id);
        o->AddComponent<BuildObjectComponent>();
        o->AddComponent<Patterns::ECS::GameEntity>();
        return o;
    };
    Engine::SceneObject* table = placed(600, {1.0f, 0.0f, 1.0f});
    Engine::SceneObject* other = placed(601, {-1.0f, 0.0f, 1.0f});
    // One frame lets the scene's tables start up before a row is matched against their ids.
    Frame();
    Row(600, "WorkTable", "(4.000, 0.000, 1.000)", "(0.000, 90.000, 0.000)");
    Row(601, "CaneWall", "(6.000, 0.000, 1.000)", "(0.000, 0.000, 0.000)");  // another template under its id

    // The second load finds the table already at its row's pose and must again reuse it instead of
    // adding a copy.
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        BuildSaveModule::LoadLocation(1);
        Testing::ExpectNear(table->GetTransform().Position(), {4.0f, 0.0f, 1.0f}, "the row's position");
        Testing::ExpectNear(table->GetTransform().EulerAngles(), {0.0f, 90.0f, 0.0f}, "the row's rotation", 1e-3f);
        EXPECT_TRUE(log.Has("LoadLocation : WorkTable (placed in the scene)"));
        int tables = 0;
        // Counts by name: the tables under 600 and 601 make 2, and a copy spawned from row 600
        // would make 3.
        for (auto* part : runtime->FindObjectsOfType<BuildObjectComponent>())
            if (part->Owner()->Name() == "WorkTable") ++tables;
        EXPECT_EQ(tables, 2) << "no copy beside the scene's tables";
        EXPECT_EQ(IdOf(table->GetComponent<BuildObjectComponent>()), 600);
    }
    // The id alone is not enough for a match. Row 601 names a wall, so the table under that id
    // keeps its place and doesn't move to (6, 0, 1).
    Testing::ExpectNear(other->GetTransform().Position(), {-1.0f, 0.0f, 1.0f}, "not the row's template: stays");
    EXPECT_NE(runtime->FindObject("CaneWall"), nullptr) << "its row spawns its own template";
    EXPECT_EQ(Rows(), 2u);
}

}  // namespace
