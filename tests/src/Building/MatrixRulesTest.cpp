// Stability per kind, dependants settling after a removal, and joining pieces between neighbours.
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "MatrixGrid.h"
#include "support/VectorExpect.h"

namespace BuildTests {
namespace {

using Game::Core::Development::Components::DestroyComponent;

// The fixture adds nothing of its own: the grid helpers, the manager, the runtime and the captured
// log come from the base. Cells are written {x, y, z} with y as the storey, so "below" means a
// smaller middle number.
class MatrixRules : public MatrixGrid {};

// IsStable judges a kind for a cell without that part having to be in the grid, so each row lists
// only the occupied cells around it. The rows come in pairs that differ in one respect, which pins
// the edge of each rule.
TEST_F(MatrixRules, StabilityPerKind) {
    struct Case {
        const char* name;
        BuildType type;
        std::vector<Vector3Int> occupied;
        Vector3Int cell;
        bool stands;
    };
    // For cell {1, 1, 1} a floor looks at the 3x3 block of level 0: two occupied cells fail, three
    // hold it. It reaches one level only, so the same three under {1, 2, 1} fail. A wall at {1, 2,
    // 1} takes a corner of level 1, but from level 0 only the cell straight down, {1, 0, 1}. A
    // foundation counts neighbours on its own level: {3, 0, 1} holds {1, 0, 1}, {3, 1, 1} does
    // not.
    const Case cases[] = {
        {"floor on 2 of the 9 below", BuildType::Floor, {{0, 0, 0}, {2, 0, 2}}, {1, 1, 1}, false},
        {"floor on 3 of the 9 below", BuildType::Floor, {{0, 0, 0}, {2, 0, 2}, {1, 0, 1}}, {1, 1, 1}, true},
        {"roof on 3 below", BuildType::Roof, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {1, 1, 1}, true},
        {"floor on 3 two levels below", BuildType::Floor, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {1, 2, 1}, false},
        {"wall on the cell two below", BuildType::Wall, {{1, 0, 1}}, {1, 2, 1}, true},
        {"wall on a corner below", BuildType::Wall, {{0, 1, 0}}, {1, 2, 1}, true},
        {"wall on a side cell two below", BuildType::Wall, {{0, 0, 1}}, {1, 2, 1}, false},
        {"wall on nothing", BuildType::Wall, {}, {1, 2, 1}, false},
        {"pole on one below", BuildType::Pole, {{2, 1, 2}}, {1, 2, 1}, true},
        {"foundation, its own cell", BuildType::Foundation, {{1, 0, 1}}, {1, 0, 1}, true},
        {"foundation two cells away", BuildType::Foundation, {{3, 0, 1}}, {1, 0, 1}, true},
        {"foundation alone", BuildType::Foundation, {{3, 1, 1}}, {1, 0, 1}, false},
        {"stairs on nothing", BuildType::Stairs, {}, {1, 2, 1}, true},
        {"fence on nothing", BuildType::FarmFence, {}, {1, 2, 1}, true},
        {"bauble on nothing", BuildType::XmasBall, {}, {1, 2, 1}, true},
    };
    for (const Case& c : cases) {
        // The expectation below does not stop the loop, so the row's name is what tells failing
        // rows apart.
        SCOPED_TRACE(c.name);
        auto m = Grid({4, 4, 4});
        // Supports are put as foundations in every row, so the table varies where a support is,
        // not what kind it is.
        for (const Vector3Int& q : c.occupied) Put(*m, BuildType::Foundation, q);
        EXPECT_EQ(MatrixManager::IsStable(*m, c.type, c.cell), c.stands);
    }
}

TEST_F(MatrixRules, ADestroyedPartSupportsNothing) {
    auto m = Grid({3, 3, 3});
    auto* support = Put(*m, BuildType::Foundation, {1, 0, 1});
    // Checked first so that the later "not stable" can only come from the destruction, not from a
    // support that never counted.
    ASSERT_TRUE(MatrixManager::IsStable(*m, BuildType::Wall, {1, 1, 1}));
    // The test does not clear the cell itself; only the owner is destroyed. The stability check
    // must therefore not count a destroyed part as support.
    runtime->DestroyImmediate(support->Owner());
    EXPECT_FALSE(MatrixManager::IsStable(*m, BuildType::Wall, {1, 1, 1}));
}

// One storey up: a floor on three foundations, a wall on the floor, over the removed foundation.
TEST_F(MatrixRules, DependantsDropAStoreyAndSettleInTurn) {
    // Seven levels, 0 to 6, leave room for a drop of three from levels 4 and 5.
    auto m = Grid({3, 7, 3});
    auto* foundation = Put(*m, BuildType::Foundation, {1, 3, 1}, 1, true);
    // Together with the one at {1, 3, 1} these make exactly the three supports a floor needs.
    // Taking that one away leaves two, which is one too few.
    for (const Vector3Int& q : {Vector3Int(0, 3, 0), Vector3Int(2, 3, 0)}) Put(*m, BuildType::Foundation, q);
    auto* floor = Put(*m, BuildType::Floor, {1, 4, 1}, 1, true);
    auto* wall = Put(*m, BuildType::Wall, {1, 5, 1}, 1, true);
    ASSERT_TRUE(MatrixManager::IsStable(*m, BuildType::Floor, {1, 4, 1}));
    // World positions are set by hand because the drop moves the transform as well as the cell.
    // Four units down, 8 becomes 4 for the floor and 10 becomes 6 for the wall.
    floor->Owner()->GetTransform().SetPosition({0, 8, 0});
    wall->Owner()->GetTransform().SetPosition({0, 10, 0});

    manager->DeleteElementWithDependencies(foundation, nullptr);

    // The removed part must give up its cell, otherwise it would go on supporting the floor.
    EXPECT_TRUE(m->FindIndexes(foundation).empty());
    // the floor loses its third support: three cells and four units lower
    EXPECT_EQ(m->FindIndexes(floor), (std::vector<Vector3Int>{{1, 1, 1}}));
    Testing::ExpectNear(floor->Owner()->GetTransform().Position(), {0, 4, 0}, "floor");
    // what rested on the floor settles in turn, onto the dropped floor
    EXPECT_EQ(m->FindIndexes(wall), (std::vector<Vector3Int>{{1, 2, 1}}));
    Testing::ExpectNear(wall->Owner()->GetTransform().Position(), {0, 6, 0}, "wall");
    EXPECT_TRUE(log.Has("[MatrixManager] Move Floor To Free Position (1.00, 1.00, 1.00)")) << log.Dump();
    // The floor stays at level 1 although nothing lies beneath it: this landing needed a free
    // cell, not a stable one.
    EXPECT_EQ(m->FindIndex(floor), Vector3Int(1, 1, 1));
    // A dependant that found a new cell must not also be marked for removal.
    EXPECT_EQ(wall->Entity()->Get<DestroyComponent>(), nullptr);
}

TEST_F(MatrixRules, ADependantDroppedBelowTheGridGoesThroughTheRemovalChain) {
    auto m = Grid({3, 3, 3});
    auto* foundation = Put(*m, BuildType::Foundation, {1, 0, 1}, 1, true);
    auto* wall = Put(*m, BuildType::Wall, {1, 1, 1}, 1, true);
    // The wall would drop from level 1 to level -2, outside the grid, so it is removed instead of
    // moved.
    manager->DeleteElementWithDependencies(foundation, nullptr);
    EXPECT_TRUE(m->FindIndexes(wall).empty());
    // Removal is requested by adding a component to the entity. The cell is already free at this
    // point, while the scene object is not yet pending destruction.
    EXPECT_NE(wall->Entity()->Get<DestroyComponent>(), nullptr);
    EXPECT_FALSE(wall->Owner()->DestroyPending()) << "removed by the entity chain, not directly";
}

TEST_F(MatrixRules, AnOccupiedDropCellRemovesTheDependant) {
    auto m = Grid({3, 6, 3});
    auto* foundation = Put(*m, BuildType::Foundation, {1, 3, 1}, 1, true);
    // This sits exactly where the wall would land, 4 - 3 = 1. It is three levels below the wall,
    // out of a wall's support reach of two, so it blocks the landing without holding the wall up.
    auto* blocker = Put(*m, BuildType::Foundation, {1, 1, 1}, 1, true);
    auto* wall = Put(*m, BuildType::Wall, {1, 4, 1}, 1, true);
    manager->DeleteElementWithDependencies(foundation, nullptr);
    EXPECT_TRUE(log.Has("[MatrixManager] Position is not Free (1.00, 1.00, 1.00)")) << log.Dump();
    EXPECT_TRUE(m->FindIndexes(wall).empty());
    EXPECT_NE(wall->Entity()->Get<DestroyComponent>(), nullptr);
    // The part already in the cell wins and is left alone; only the falling one goes.
    EXPECT_EQ(m->FindIndex(blocker), Vector3Int(1, 1, 1));
}

TEST_F(MatrixRules, ATwoCellDependantIsExaminedOncePerCell) {
    // A pole of height 2 standing in the dependency box of a foundation with both its cells.
    auto m = Grid({3, 12, 3});
    auto* foundation = Put(*m, BuildType::Foundation, {1, 6, 1}, 1, true);
    auto* pole = Put(*m, BuildType::Pole, {1, 7, 1}, 2, true);
    // The pole fills levels 7 and 8 and is therefore found twice in the box. Merging the two finds
    // would stop it at level 4 with a single move logged.
    manager->DeleteElementWithDependencies(foundation, nullptr);
    // first entry: 7 -> 4; second entry: the pole is unstable at 4 too and drops to 1
    EXPECT_EQ(log.Count("[MatrixManager] Move Pole To Free Position"), 2) << log.Dump();
    EXPECT_EQ(m->FindIndex(pole), Vector3Int(1, 1, 1));
}

TEST_F(MatrixRules, APartWithoutACellDeletesItselfOnly) {
    auto m = Grid({3, 3, 3});
    // would be unstable if anything examined it
    auto* wall = Put(*m, BuildType::Wall, {0, 1, 0}, 1, true);
    auto* stray = Part(BuildType::Foundation, 1, true);
    // Without a matrix id the call would end at the check for id 0. With the id set it gets as far
    // as looking for the part's cell, which is the case meant here.
    stray->SetMatrixId(m->Id);
    manager->DeleteElementWithDependencies(stray, nullptr);
    EXPECT_EQ(m->FindIndex(wall), Vector3Int(0, 1, 0));
    // The missing log line shows that the dependency search was not even started.
    EXPECT_FALSE(log.Has("[MatrixManager] Build Object Dependencies"));
}

// An empty optional means the kind is not searched for dependants at all, which differs from a
// search that finds none. Only the presence of a result is compared, not its contents.
TEST_F(MatrixRules, DependencyRulesPerKind) {
    struct Case {
        BuildType type;
        bool searches;
        const char* logged;
    };
    const Case cases[] = {
        {BuildType::Stairs, false, nullptr},
        {BuildType::Roof, false, nullptr},
        {BuildType::Null, false, "Object Stable Null"},
        {BuildType::FarmFence, false, "[MatrixManager] Type Not Found"},
        {BuildType::XmasBall, false, "Object Stable XmasBall"},
        {BuildType::Wall, true, nullptr},
        {BuildType::Pole, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Game::BuildSystem::BuildTypeName(c.type));
        auto m = Grid({3, 3, 3});
        auto* part = Put(*m, c.type, {1, 0, 1});
        // A wall directly above gives the search a candidate, so an empty optional is due to the
        // kind and not to an empty grid.
        Put(*m, BuildType::Wall, {1, 1, 1});
        // Putting the parts may log too; clearing leaves only what FindDependencies writes.
        log.Clear();
        auto found = manager->FindDependencies(*m, *part, {1, 0, 1});
        EXPECT_EQ(found.has_value(), c.searches);
        if (c.logged) {
            EXPECT_TRUE(log.Has(c.logged)) << log.Dump();
        }
    }
    // A part that was never put in a grid has matrix id 0, and the deletion reports that.
    manager->DeleteElementWithDependencies(Part(BuildType::Wall), nullptr);
    EXPECT_TRUE(log.Has("buildObject.MatrixId == 0"));
}

// The walls stand side by side along x. A piece is hidden when its doubled offset points at the
// neighbour: 0.5 becomes 1, the step from a to b.
TEST_F(MatrixRules, NeighboursHideTheJoiningPiecesFacingEachOther) {
    auto m = Grid({3, 1, 3});
    auto* a = Put(*m, BuildType::Wall, {0, 0, 1});
    auto* b = Put(*m, BuildType::Wall, {1, 0, 1});
    // a's piece toward +x, and one toward -x; b's piece toward -x
    const auto piece = [](BuildObjectComponent* part, const char* name, Engine::Vector3 offset) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->GetTransform().SetParent(&part->Owner()->GetTransform());
        part->combineDeactivate.push_back({object, offset});
        return object;
    };
    auto* aRight = piece(a, "aRight", {0.5f, 0, 0});
    auto* aLeft = piece(a, "aLeft", {-0.5f, 0, 0});
    auto* bLeft = piece(b, "bLeft", {-0.5f, 0, 0});
    // Only b is passed, yet a's facing piece is hidden as well, so one call settles both sides of
    // the joint. The piece aLeft points to x = -1, where no neighbour stands, and stays visible.
    manager->DeactivateCombines(*m, b, {1, 0, 1});
    EXPECT_FALSE(aRight->ActiveSelf());
    EXPECT_TRUE(aLeft->ActiveSelf());
    EXPECT_FALSE(bLeft->ActiveSelf());
}

TEST_F(MatrixRules, SetActiveCombinesHidesOnePiecePerCall) {
    auto* part = Part(BuildType::Wall);
    std::vector<Engine::SceneObject*> pieces;
    for (const char* name : {"first", "second"}) {
        // Both pieces get the same offset, so both match the direction and only their order in the
        // list decides which is hidden.
        pieces.push_back(Engine::SceneObject::Create(name));
        part->combineDeactivate.push_back({pieces.back(), {0.5f, 0, 0}});
    }
    // the half turn maps -x onto +x; the doubled offset is (1, 0, 0)
    part->SetActiveCombines({-1, 0, 0}, false);
    EXPECT_FALSE(pieces[0]->ActiveSelf());
    EXPECT_TRUE(pieces[1]->ActiveSelf());
    // A zero direction stands for the part meeting itself: it is logged as a warning and hides
    // nothing.
    part->SetActiveCombines({0, 0, 0}, false);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[BuildObject] Found My Self"));
    EXPECT_TRUE(pieces[1]->ActiveSelf());
}

}  // namespace
}  // namespace BuildTests
