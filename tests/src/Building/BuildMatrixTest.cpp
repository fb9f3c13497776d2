/*
 * Checks on small grids how building parts join a matrix, are found in it and leave it. In the
 * joining tests a part that is in no cell yet is offered to ExpandMatrixWithElement with a delta
 * counted from the root's cell. The grid grows and shifts its content when needed, and a refusal
 * must leave size and cells untouched. The remaining tests cover access outside the grid,
 * replacing and removing by identity, and the search for neighbours.
 */
#include "Game/Core/BuildSystem/BuildMatrix.h"

#include <vector>

#include "MatrixGrid.h"

namespace BuildTests {
namespace {

using Handle = BuildMatrix::Part;

// Every cell with its content, to compare grids before and after.
std::vector<std::pair<Vector3Int, BuildObjectComponent*>> Snapshot(const BuildMatrix& m) {
    std::vector<std::pair<Vector3Int, BuildObjectComponent*>> out;
    // Keeps the visiting order and the bare pointers, so two snapshots are equal only if the same
    // objects sit in the same cells.
    m.ForEachElement([&](const Handle& p, const Vector3Int& c) { out.emplace_back(c, p.Get()); });
    return out;
}

// Adds nothing to its base; it gives these tests a suite name of their own.
class BuildMatrixGrid : public MatrixGrid {};

TEST_F(BuildMatrixGrid, GrowthMovesContentAndPlacesThePart) {
    // The delta leads from the root's cell to the part's lowest cell, both in the old grid;
    // rootAfter and partAt are in the grown one. For delta x = -2 on a single cell, the size
    // becomes 1 + 2 = 3, the root moves from 0 to 2 and the part lands at 2 - 2 = 0. For dy = 3
    // and height 2, the size in y becomes 1 + 3 + 1 = 5 and the part fills y = 3 and 4.
    struct Case {
        Vector3Int size, root, delta;
        int height;
        Vector3Int grown, rootAfter, partAt;
    };
    const Case cases[] = {
        // every axis grows by its |delta|, a negative delta shifts the content
        {{1, 1, 1}, {0, 0, 0}, {-2, 0, 0}, 1, {3, 1, 1}, {2, 0, 0}, {0, 0, 0}},
        {{1, 1, 1}, {0, 0, 0}, {2, 0, 1}, 1, {3, 1, 2}, {0, 0, 0}, {2, 0, 1}},
        {{1, 1, 1}, {0, 0, 0}, {-1, 0, 1}, 1, {2, 1, 2}, {1, 0, 0}, {0, 0, 1}},
        // the extra height of a tall part is added to dy
        {{1, 1, 1}, {0, 0, 0}, {1, 3, 0}, 2, {2, 5, 1}, {0, 0, 0}, {1, 3, 0}},
        // the top cell fits: no growth
        {{3, 3, 3}, {1, 0, 1}, {1, 0, -1}, 1, {3, 3, 3}, {1, 0, 1}, {2, 0, 0}},
        // dy overflows alone, yet x grows by |dx| too
        {{2, 1, 1}, {0, 0, 0}, {1, 2, 0}, 1, {3, 3, 1}, {0, 0, 0}, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delta (" << c.delta.x << ", " << c.delta.y << ", " << c.delta.z << ")");
        auto m = Grid(c.size);
        auto* root = Put<BuildRootObject>(*m, BuildType::Foundation, c.root);
        const auto rotation = Engine::Quaternion::Euler(0, 90, 0);
        // Set before the growth, to show at the end that the grown grid keeps its rotation as well
        // as its id.
        m->MatrixRotation = rotation;
        auto* part = Part(BuildType::Wall, c.height);
        ASSERT_TRUE(m->ExpandMatrixWithElement(c.delta, part, root)) << log.Dump();
        EXPECT_EQ(m->Size(), c.grown);
        EXPECT_EQ(m->FindIndex(root), c.rootAfter);
        const auto cells = m->FindIndexes(part);
        // One index for each cell of height; the check must stop the test here, since front() on
        // an empty list is undefined.
        ASSERT_EQ(static_cast<int>(cells.size()), c.height);
        EXPECT_EQ(cells.front(), c.partAt);
        EXPECT_EQ(m->Id, 7);
        EXPECT_EQ(m->MatrixRotation, rotation);
    }
}

TEST_F(BuildMatrixGrid, RefusedJoinsLeaveTheGridAsItWas) {
    struct Case {
        const char* name;
        Vector3Int delta;
        int height;
        const char* logged;
    };
    // The root stands at (1, 0, 0). Delta (0, -1, 0) gives (1, -1, 0), the position in the log,
    // while the top of the two-cell part would be at y = 0. Delta (-1, 0, 0) gives (0, 0, 0),
    // where the second foundation stands.
    const Case cases[] = {
        {"zero delta", {0, 0, 0}, 1, "No delta"},
        // the top fits after growth, the bottom reaches below the grid
        {"below the grid", {0, -1, 0}, 2, "OutOfRange. Expand exception DeltaXYZ : ((0, -1, 0)) FinalXYZ : (1,-1,0)"},
        {"occupied", {-1, 0, 0}, 1, "Final Pos [0 0 0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = Grid({2, 1, 1});
        auto* root = Put<BuildRootObject>(*m, BuildType::Foundation, {1, 0, 0});
        Put(*m, BuildType::Foundation, {0, 0, 0});
        const auto before = Snapshot(*m);
        auto* part = Part(BuildType::Wall, c.height);
        // Drops the messages of the set-up and of earlier cases, so the text found below comes
        // from this join.
        log.Clear();
        EXPECT_FALSE(m->ExpandMatrixWithElement(c.delta, part, root));
        EXPECT_TRUE(log.Has(c.logged)) << log.Dump();
        EXPECT_EQ(Snapshot(*m), before);
        EXPECT_EQ(m->Size(), Vector3Int(2, 1, 1));
    }
}

TEST_F(BuildMatrixGrid, ARootInNoCellIsReported) {
    auto m = Grid({1, 1, 1});
    // Made with Part and not Put, so the root exists but stands in no cell.
    auto* root = Part<BuildRootObject>(BuildType::Foundation);
    EXPECT_FALSE(m->ExpandMatrixWithElement({1, 0, 0}, Part(BuildType::Wall), root));
    EXPECT_TRUE(log.Has("Element not Found "));
    EXPECT_TRUE(log.Has("[Matrix] RootNotFound  Wall Root Object: Foundation"));
    EXPECT_EQ(m->Size(), Vector3Int(1, 1, 1));
}

TEST_F(BuildMatrixGrid, CellsOutsideReadEmptyAndAreNeverWritten) {
    auto m = Grid({2, 2, 2});
    auto* a = Part(BuildType::Wall);
    auto* b = Part(BuildType::Wall);
    for (const Vector3Int& outside : {Vector3Int(-1, 0, 0), Vector3Int(0, 2, 0), Vector3Int(0, 0, 2)}) {
        // The qualified name calls the base class's version even if BuildMatrix has a SetElement
        // of its own.
        EXPECT_FALSE(m->Matrix3D::SetElement(outside, Handle(a)));
        EXPECT_FALSE((*m)[outside]);
    }
    // Three writes and three reads went outside, but only the writes are reported.
    EXPECT_EQ(log.Count("[Matrix] Insert Index Exception"), 3);
    // Identity, not equality: b's cells stay when a is replaced.
    m->SetElementWithSize({0, 0, 0}, Handle(a), {0, 2, 0});
    // Before the replacement a fills (0, 0, 0) and (0, 1, 0), and b fills this cell; afterwards b
    // has all three.
    m->Matrix3D::SetElement({1, 0, 1}, Handle(b));
    m->ReplaceElement(Handle(a), Handle(b));
    EXPECT_EQ(m->FindIndexes(b), (std::vector<Vector3Int>{{0, 0, 0}, {0, 1, 0}, {1, 0, 1}}));
    m->RemoveElement(Handle(b));
    // One RemoveElement call has to clear every cell b held, not just the first.
    EXPECT_TRUE(m->NotNullElementsPositions({1, 1, 1}, {1, 1, 1}).empty());
    // Height 0 writes nothing.
    m->SetElementWithSize({1, 1, 1}, Handle(a), {0, 0, 0});
    EXPECT_TRUE(m->FindIndexes(a).empty());
}

TEST_F(BuildMatrixGrid, CombineNeighboursDropOneDiagonal) {
    auto m = Grid({5, 1, 5});
    for (int x = 0; x < 5; ++x)
        for (int z = 0; z < 5; ++z) Put(*m, BuildType::Foundation, {x, 0, z});
    const Vector3Int c(2, 0, 2);
    const auto neighbours = m->CombineNeighbours(c);
    // The 5 x 5 layer has 24 cells around the centre; the four with equal x and z offsets (-2, -1,
    // 1, 2) are left out, which gives 20.
    EXPECT_EQ(neighbours.size(), 20u);
    for (auto& n : neighbours) {
        const Vector3Int d = n.Value() - c;
        // Equal offsets mark the dropped diagonal; the centre, with offset (0, 0, 0), would fail
        // here too.
        EXPECT_NE(d.x, d.z);
    }
    // the other diagonal stays
    const auto has = [&](const Vector3Int& q) {
        for (auto& n : neighbours)
            if (n.Value() == q) return true;
        return false;
    };
    // Offset (1, 0, -1) lies on the diagonal that is kept, as does (-2, 0, 2) below.
    EXPECT_TRUE(has({3, 0, 1}));
    EXPECT_TRUE(has({0, 0, 4}));
    EXPECT_FALSE(has({3, 0, 3}));
    EXPECT_FALSE(has({0, 0, 0}));
}

}  // namespace
}  // namespace BuildTests
