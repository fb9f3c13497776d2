// The water and ground tiles kept around a followed transform: the snapped cell, the check interval,
// lazily made tiles, height, and disabling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Systems/Weather/WaterManager.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Vector3;
using Game::WaterManager;

// Builds one manager with inactive prefabs and a body at the origin. The tests read the manager's
// own grid, positionToSpawn, so they see each slot's target as well as the tiles standing on it.
class WaterTiles : public Testing::EngineFixture {
protected:
    WaterTiles() {
        water = Engine::SceneObject::Create("WaterTile");
        water->SetActive(false);
        ground = Engine::SceneObject::Create("SeaFloorTile");
        ground->SetActive(false);
        follow = Engine::SceneObject::Create("Body");
        manager = Engine::SceneObject::Create("WaterManager")->AddComponent<WaterManager>();
        manager->FollowTransform = &follow->GetTransform();
        manager->WaterPrefab = water;
        manager->GroundPrefab = ground;
        manager->spawnGroundOffset = {0, -20, 0};
    }
    // Moves the followed body and lets more than one check interval pass.
    void MoveTo(const Vector3& position) {
        follow->GetTransform().SetPosition(position);
        // 20 frames of 0.02 s make 0.4 s, longer than the 0.3 s interval, so a check falls after
        // the move wherever the last one came.
        Frames(20, 0.02f);
    }
    // Flattens the grid row by row, in the same order as Targets(), so one index means the same
    // slot in both. An empty slot gives (-1, -1, -1), which no tile on multiples of 100 can have;
    // a slot that gains its first tile therefore counts as moved.
    std::vector<Vector3> WaterPositions() const {
        std::vector<Vector3> out;
        for (const auto& row : manager->positionToSpawn)
            for (const auto& slot : row)
                out.push_back(slot.go ? slot.go->GetTransform().Position() : Vector3(-1, -1, -1));
        return out;
    }
    std::vector<Vector3> Targets() const {
        std::vector<Vector3> out;
        for (const auto& row : manager->positionToSpawn)
            for (const auto& slot : row) out.push_back(slot.vector);
        return out;
    }

    Engine::SceneObject* water = nullptr;
    Engine::SceneObject* ground = nullptr;
    Engine::SceneObject* follow = nullptr;
    WaterManager* manager = nullptr;
};

TEST_F(WaterTiles, TheGridFollowsTheSnappedCellOnly) {
    Frame();
    ASSERT_EQ(manager->positionToSpawn.size(), 2u);
    ASSERT_EQ(manager->positionToSpawn[0].size(), 2u);
    // The rows step along x and the columns along z, 100 apart, starting one cell below the
    // snapped position on both axes.
    EXPECT_EQ(Targets(), (std::vector<Vector3>{{-100, 0, -100}, {-100, 0, 0}, {0, 0, -100}, {0, 0, 0}}));
    // The slot whose first target is where every slot starts gets no tiles yet.
    EXPECT_EQ(manager->TileCount(), 3);
    EXPECT_FALSE(manager->positionToSpawn[1][1].go);
    EXPECT_FALSE(manager->positionToSpawn[1][1].ground);
    const auto& first = manager->positionToSpawn[0][0];
    EXPECT_EQ(first.go->GetTransform().Position(), Vector3(-100, 0, -100));
    EXPECT_EQ(first.ground->GetTransform().Position(), Vector3(-100, -20, -100));
    EXPECT_EQ(first.go->GetTransform().Parent(), &manager->GetTransform());

    struct Step {
        Vector3 to;
        Vector3 cell;  // the snapped position the grid should stand on
        int tiles;
    };
    // The steps run in order, each from where the last one left the grid. Coordinates snap to
    // multiples of 100: 50 is 0.5 cells and goes to 0, 150 is 1.5 cells and goes to 200, and 260
    // goes to 300.
    const Step steps[] = {
        {{40, 0, -30}, {0, 0, 0}, 3},     // inside the cell: nothing moves
        {{50, 0, 0}, {0, 0, 0}, 3},       // a half goes to the even multiple
        {{50.5f, 0, 0}, {100, 0, 0}, 4},  // past the half: every slot moves, the last one gets its tiles
        {{150, 0, 0}, {200, 0, 0}, 4},    // 1.5 cells: even again
        {{150, 500, 0}, {200, 0, 0}, 4},  // height never moves the grid
        {{150, -80, 260}, {200, 0, 300}, 4},
    };
    Vector3 cell(0, 0, 0);
    for (const Step& s : steps) {
        const auto before = WaterPositions();
        MoveTo(s.to);
        // The grid's lowest corner. For x = 50.5 the cell is (100, 0, 0), so the targets run from
        // (0, 0, -100) to (100, 0, 0).
        const Vector3 base = s.cell - Vector3(100, 0, 100);
        EXPECT_EQ(Targets(), (std::vector<Vector3>{base, base + Vector3(0, 0, 100), base + Vector3(100, 0, 0),
                                                   base + Vector3(100, 0, 100)}))
            << s.to.ToString();
        EXPECT_EQ(manager->TileCount(), s.tiles) << s.to.ToString();
        const auto after = WaterPositions();
        if (s.cell == cell) {
            EXPECT_EQ(after, before) << s.to.ToString();
        } else {
            // A new cell must move every slot; a grid shifted only in part would leave some index
            // unchanged.
            for (std::size_t i = 0; i < after.size(); ++i)
                EXPECT_NE(after[i], before[i]) << s.to.ToString() << " " << i;
        }
        cell = s.cell;
        for (const auto& row : manager->positionToSpawn)
            for (const auto& slot : row)
                if (slot.go) {
                    EXPECT_EQ(slot.go->GetTransform().Position().y, 0.0f) << s.to.ToString();
                }
    }
}

TEST_F(WaterTiles, ChecksComeAtMostEveryThreeTenthsOfASecond) {
    // Steps of 0.125 s add up exactly in binary. The checks after the first would come at 0.125,
    // 0.25 and 0.375 s, and only the last is past 0.3.
    Frame(0.125f);
    follow->GetTransform().SetPosition({100, 0, 0});
    Frame(0.125f);
    Frame(0.125f);  // 0.25 s after the first check
    EXPECT_EQ(manager->positionToSpawn[0][0].vector, Vector3(-100, 0, -100));
    Frame(0.125f);
    EXPECT_EQ(manager->positionToSpawn[0][0].vector, Vector3(0, 0, -100));

    manager->FollowTransform = nullptr;  // nothing to follow: no check
    Frames(20, 0.1f);
    EXPECT_EQ(manager->positionToSpawn[0][0].vector, Vector3(0, 0, -100));
}

TEST_F(WaterTiles, DisablingDestroysTheTilesAndTheyReturnOnlyInAnotherCell) {
    // The stop at the origin leaves the last slot empty; the move to another cell fills it, so all
    // four slots hold tiles before the disabling.
    MoveTo({0, 0, 0});
    MoveTo({100, 0, 100});
    ASSERT_EQ(manager->TileCount(), 4);
    std::vector<Engine::Ref<Engine::SceneObject>> tiles;
    for (const auto& row : manager->positionToSpawn)
        for (const auto& slot : row) tiles.insert(tiles.end(), {slot.go, slot.ground});
    const auto targets = Targets();

    manager->SetEnabled(false);
    Frame();
    EXPECT_EQ(manager->TileCount(), 0);
    for (const auto& tile : tiles) EXPECT_FALSE(tile) << "destroyed through the pool";
    // The targets outlive the tiles. That is why the old cell brings nothing back below: the
    // snapped position has not changed, so no slot is moved.
    EXPECT_EQ(Targets(), targets);

    manager->SetEnabled(true);
    // 1.2 and 0.8 cells both round to 1, so this is still the cell (100, 0, 100).
    MoveTo({120, 0, 80});  // the same cell
    EXPECT_EQ(manager->TileCount(), 0);
    MoveTo({300, 0, 100});
    EXPECT_EQ(manager->TileCount(), 4);
    for (const auto& row : manager->positionToSpawn)
        for (const auto& slot : row) EXPECT_TRUE(slot.ground);
}

}  // namespace
