// Parts joining matrices with their persistent ids, over a real slot and the identity system.
#include "../Entities/EntityWorld.h"
#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/MatrixData.h"
#include "Game/Core/BuildSystem/MatrixManager.h"

namespace BuildTests {
namespace {

using namespace EntityTests;
using Engine::Vector3Int;
using Game::BuildSystem::BuildObjectComponent;
using Game::BuildSystem::BuildRootObject;
using Game::BuildSystem::BuildType;
using Game::BuildSystem::MatrixData;
using Game::BuildSystem::MatrixManager;
using SciptableObjects::Buildings::CarcassDot;

class MatrixParts : public EntityWorld {
protected:
    MatrixParts() {
        manager = Engine::SceneObject::Create("Building")->AddComponent<MatrixManager>();
        // One frame passes before a test begins, so the manager is past its first frame when parts
        // join.
        Frame();
    }
    template <class P = BuildObjectComponent>
    P* NewPart(const std::string& name, BuildType type, std::optional<std::int32_t> id = std::nullopt) {
        // The part sits on the entity's own object, as its persistent id is a component of that
        // entity. Without an id argument the part starts with none.
        GameEntity* e = Spawn<P>(name, id);
        auto* part = e->Owner()->GetComponent<P>();
        part->BuildType = type;
        return part;
    }
    // Only the cell offset is set: joining a matrix goes by cells, and these tests do not look at
    // where the part stands in the world.
    static CarcassDot Dot(Engine::Vector3 cells) {
        CarcassDot dot;
        dot.MatrixLocalDelta = cells;
        return dot;
    }
    // Gives 0 for a part without an id component, so 0 means "no id yet" in the checks below. The
    // part must have an entity.
    static std::int32_t IdOf(BuildObjectComponent* part) {
        auto* id = part->Entity()->Get<GameIdComponent>();
        return id ? id->HandlerId() : 0;
    }

    MatrixManager* manager = nullptr;
};

TEST_F(MatrixParts, ARootOnItsOwnFoundsAMatrix) {
    auto* root = NewPart<BuildRootObject>("Foundation", BuildType::Foundation);
    // Turned before it joins, because the new matrix takes its rotation from the founding root at
    // that moment.
    root->Owner()->GetTransform().SetRotation(Engine::Quaternion::Euler(0, 30, 0));
    // Without a parent and a dot the root founds its own matrix, which gets the root's new id as
    // its own.
    ASSERT_TRUE(manager->NewElement(nullptr, root, nullptr));
    const std::int32_t id = IdOf(root);
    ASSERT_NE(id, 0);
    auto matrix = manager->FindMatrixById(id);
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->Size(), Vector3Int(1, 1, 1));
    EXPECT_EQ(matrix->MatrixRotation, Engine::Quaternion::Euler(0, 30, 0));
    EXPECT_EQ(root->MatrixId(), id);
    EXPECT_TRUE(log.Has("[MatrixManager] Creating New Matrix: " + std::to_string(id)));

    // A part on a dot joins with its own id, below-left of the root: offsets are floored.
    auto* wall = NewPart("Wall", BuildType::Wall);
    // Floored, the offset is (-1, 1, 0), where truncation would give (0, 1, 0). From the root's
    // cell (0, 0, 0) that lies outside the grid, so the grid grows at its low x side and its
    // content moves up by one: the wall lands in (0, 1, 0) and the root in (1, 0, 0).
    const CarcassDot dot = Dot({-0.5f, 1.0f, 0.0f});
    ASSERT_TRUE(manager->NewElement(root, wall, &dot)) << log.Dump();
    EXPECT_EQ(matrix->FindIndex(wall), Vector3Int(0, 1, 0));
    // The root's cell changed although only the wall was added. A cell index read before a join
    // may be out of date after it.
    EXPECT_EQ(matrix->FindIndex(root), Vector3Int(1, 0, 0));
    // MatrixId is the id of the founding root and is shared by the members, while the part's own
    // id differs.
    EXPECT_EQ(wall->MatrixId(), id);
    EXPECT_EQ(wall->GetParent(), root);
    EXPECT_NE(IdOf(wall), 0);
    EXPECT_NE(IdOf(wall), id);
}

TEST_F(MatrixParts, AJoinTheGridRefusesGivesNoId) {
    auto* root = NewPart<BuildRootObject>("Foundation", BuildType::Foundation);
    ASSERT_TRUE(manager->NewElement(nullptr, root, nullptr));
    auto matrix = manager->FindMatrixById(root->MatrixId());
    // The zero offset points at the root's own cell and is reported as "No delta". The second one
    // leads below the grid's floor, a side on which it does not grow.
    for (const Engine::Vector3 cells : {Engine::Vector3(0.0f, 0.0f, 0.0f), Engine::Vector3(0.0f, -1.0f, 0.0f)}) {
        auto* wall = NewPart("Wall", BuildType::Wall);
        wall->Size = {0, 2, 0};
        const CarcassDot dot = Dot(cells);
        EXPECT_FALSE(manager->NewElement(root, wall, &dot));
        // The id may be given only once the grid has taken the part. Otherwise a refused part
        // would keep a persistent id without belonging to a matrix.
        EXPECT_EQ(wall->Entity()->Get<GameIdComponent>(), nullptr);
        EXPECT_EQ(wall->MatrixId(), 0);
        // A refused join must not leave the grid enlarged either.
        EXPECT_EQ(matrix->Size(), Vector3Int(1, 1, 1));
    }
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "No delta"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "OutOfRange. Expand exception"));

    // Without a dot a part that is no root founds nothing, but keeps its new id.
    auto* stray = NewPart("Wall", BuildType::Wall);
    EXPECT_FALSE(manager->NewElement(nullptr, stray, nullptr));
    EXPECT_TRUE(log.Has("[MatrixManager] CANT CREATE NEW MATRIX! NO DATA"));
    EXPECT_NE(IdOf(stray), 0);
    // A root whose matrix is gone.
    auto* orphan = NewPart<BuildRootObject>("Foundation", BuildType::Foundation);
    // An id that no matrix in the manager has.
    orphan->SetMatrixId(424242);
    const CarcassDot dot = Dot({1, 0, 0});
    EXPECT_FALSE(manager->NewElement(orphan, NewPart("Wall", BuildType::Wall), &dot));
    EXPECT_TRUE(log.Has("Cant Find Existing Matrix 424242"));
}

TEST_F(MatrixParts, RestoredIdsAreRegistered) {
    auto* restored = NewPart("Wall", BuildType::Wall);
    restored->SetGameId(5000);
    // SetGameId both gives the part its id and enters its entity in the identity system, so a
    // lookup by id finds it at once.
    ASSERT_NE(ids->Registered(5000), nullptr);
    EXPECT_EQ(ids->Registered(5000)->Owner(), restored->Owner());
    // an entity created later with that id is given another
    GameEntity* later = Spawn<>("Crate", 5000);
    // The first holder keeps the id and the newcomer has to change, so a stored id is no promise
    // that a spawned entity ends up with it.
    EXPECT_NE(later->Get<GameIdComponent>()->HandlerId(), 5000);
    EXPECT_TRUE(log.Has("[GameIdSystem] Adding Existing GameId: 5000"));
    // setting it again reports the old id and frees it
    restored->SetGameId(6000);
    EXPECT_TRUE(log.Has("Game Id Was Already Set: 5000 -> 6000 "));
    EXPECT_EQ(IdOf(restored), 6000);
    // The old entry must go with the change, or id 5000 would still lead to a part that now
    // answers to 6000.
    EXPECT_EQ(ids->Registered(5000), nullptr);
    // CreateGameId keeps an id the part has
    EXPECT_EQ(restored->CreateGameId()->HandlerId(), 6000);
}

TEST_F(MatrixParts, ReplacingKeepsCellsAndMovesTheId) {
    auto* root = NewPart<BuildRootObject>("Foundation", BuildType::Foundation);
    manager->NewElement(nullptr, root, nullptr);
    auto matrix = manager->FindMatrixById(root->MatrixId());
    auto* cane = NewPart("CaneWall", BuildType::Wall);
    cane->Size = {0, 2, 0};
    // With height 2 the cane wall fills (1, 1, 0) and (1, 2, 0). The wooden wall replacing it has
    // height 1 and still gets both cells.
    const CarcassDot dot = Dot({1, 1, 0});
    ASSERT_TRUE(manager->NewElement(root, cane, &dot));
    const std::int32_t id = IdOf(cane);
    // Kept before the swap, because the old part has no cells left to ask for afterwards.
    const auto cells = matrix->FindIndexes(cane);
    auto* wood = NewPart("WoodenWall", BuildType::Wall);
    wood->Size = {0, 1, 0};

    ASSERT_TRUE(manager->ReplaceElementWith(cane, wood));
    EXPECT_EQ(matrix->FindIndexes(wood), cells) << "the old part's cells, whatever the new size";
    EXPECT_TRUE(matrix->FindIndexes(cane).empty());
    // The id moves with its registration and is not copied: the old part loses its component and
    // the identity system leads to the new part's object.
    EXPECT_EQ(IdOf(wood), id);
    EXPECT_EQ(cane->Entity()->Get<GameIdComponent>(), nullptr);
    EXPECT_EQ(ids->Registered(id)->Owner(), wood->Owner());
    EXPECT_EQ(wood->MatrixId(), root->MatrixId());
    EXPECT_EQ(wood->GetParent(), root);
    // A part that is in no matrix has no cells to hand over, so the call fails.
    EXPECT_FALSE(manager->ReplaceElementWith(NewPart("Free", BuildType::Wall), wood));
}

TEST_F(MatrixParts, RemovalDeletesThePartsRow) {
    auto* root = NewPart<BuildRootObject>("Foundation", BuildType::Foundation);
    manager->NewElement(nullptr, root, nullptr);
    auto* wall = NewPart("Wall", BuildType::Wall);
    const CarcassDot dot = Dot({1, 0, 0});
    ASSERT_TRUE(manager->NewElement(root, wall, &dot));
    // The cast gives both list entries the same pointer type, which the braced list needs to be
    // deduced.
    for (auto* part : {static_cast<BuildObjectComponent*>(root), wall}) {
        // The rows are written by hand, as joining a matrix alone does not put a part in the
        // table.
        auto row = std::make_shared<MatrixData>(IdOf(part), "Part", *part->Owner());
        row->MatrixId = root->MatrixId();
        Db()->WriteSingle(row);
    }
    Save();
    ASSERT_EQ(Rows("MatrixData"), 2);
    manager->DeleteElementWithDependencies(wall, nullptr);
    Save();
    EXPECT_EQ(Rows("MatrixData", "InstanceId = " + std::to_string(IdOf(wall))), 0);
    // The row left is the root's: removing a part takes its own row and not those of the rest of
    // the matrix.
    EXPECT_EQ(Rows("MatrixData"), 1);
}

}  // namespace
}  // namespace BuildTests
