// Connection dots of root parts: the nearest free and stable dot, markers while placing, and the
// part's own placement helpers.
#include <memory>

#include "Game/Core/BuildSystem/BuildExtensions.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/BuildSystem/PlacingData.h"
#include "MatrixGrid.h"
#include "support/VectorExpect.h"
#include "engine/scenes/Templates.h"

namespace BuildTests {
namespace {

using Game::BuildSystem::BuildExtensions;
using Game::BuildSystem::ConstructController;
using Game::BuildSystem::PlacingData;
using SciptableObjects::Buildings::CarcassData;
using SciptableObjects::Buildings::CarcassDot;

// World and cell offsets are set independently, so a test can put a dot close to the aim while its
// cell is taken or far from any support.
CarcassDot Dot(const char* name, BuildType type, Engine::Vector3 world, Engine::Vector3 cells) {
    CarcassDot dot;
    dot.Name = name;
    dot.BuildType = type;
    dot.WorldLocalDelta = world;
    dot.MatrixLocalDelta = cells;
    return dot;
}

// A root foundation at cell (1, 0, 1) of a 4 x 4 x 4 matrix, standing at (10, 0, 10) in the world.
class Carcass : public MatrixGrid {
protected:
    // The grid's id is the default 7. With the root at cell (1, 0, 1), a dot's cell is that plus
    // its cell offset. The root is not turned, so the dot's world place is simply (10, 0, 10) plus
    // its world offset.
    Carcass() {
        matrix = Grid({4, 4, 4});
        root = Put<BuildRootObject>(*matrix, BuildType::Foundation, {1, 0, 1});
        root->Owner()->GetTransform().SetPosition({10, 0, 10});
        root->CarcassAsset = std::make_shared<CarcassData>();
    }
    // Turns the dot into its name, or nullopt when none is offered, so expectations can compare
    // with plain text.
    std::optional<std::string> Nearest(const Engine::Vector3& aim, BuildType type = BuildType::Wall) {
        auto dot = root->CarcassAsset->GetNearestAvailableDot(*root, aim, type);
        if (!dot) return std::nullopt;
        return dot->Name;
    }

    std::shared_ptr<BuildMatrix> matrix;
    BuildRootObject* root = nullptr;
};

TEST_F(Carcass, TheNearestFreeStableDotWinsAndTiesGoToTheFirstListed) {
    // The dots' cells are (1, 1, 2), (2, 1, 1), (2, 0, 1), (3, 2, 3) and (1, 1, 1). The last three
    // lie nearer to the aim than the tied pair, at 1, 1.5 and 0.5 units against 2, so each would
    // win if its own reason for refusal were not applied.
    root->CarcassAsset->Dots = {
        Dot("tieFirst", BuildType::Wall, {0, 0, 2}, {0, 1, 1}),
        Dot("tieSecond", BuildType::Wall, {0, 0, -2}, {1, 1, 0}),
        Dot("occupied", BuildType::Wall, {0, 0, 1}, {1, 0, 0}),
        Dot("unstable", BuildType::Wall, {0, 0, 1.5f}, {2, 2, 2}),
        Dot("otherKind", BuildType::Floor, {0, 0, 0.5f}, {0, 1, 0}),
    };
    // Fills cell (2, 0, 1), the one the "occupied" dot points to.
    Put(*matrix, BuildType::Foundation, {2, 0, 1});
    // Aiming at the root's own position makes a dot's distance the length of its world offset.
    const Engine::Vector3 aim(10, 0, 10);
    EXPECT_EQ(Nearest(aim), "tieFirst");
    // the first dot's cell taken: the second of equal distance
    Put(*matrix, BuildType::Wall, {1, 1, 2});
    EXPECT_EQ(Nearest(aim), "tieSecond");
    // Takes the cell of "tieSecond", (1, 0, 1) + (1, 1, 0). The wall dots left are the occupied
    // and the unstable one.
    Put(*matrix, BuildType::Wall, {2, 1, 1});
    EXPECT_EQ(Nearest(aim), std::nullopt);
    // a floor needs three parts below: the floor dot is not stable either
    EXPECT_EQ(Nearest(aim, BuildType::Floor), std::nullopt);
    // a root in no matrix offers nothing
    root->SetMatrixId(99);
    EXPECT_EQ(Nearest(aim), std::nullopt);
}

class Markers : public Carcass {
protected:
    // The camera stands at (10, 2, 0), so "near" at (10, 0, 12) is about 12.2 units away and "far"
    // at (10, 0, 55) about 55. The "occupied" dot is closer still, about 11.2 units, but the wall
    // put at (1, 1, 1) fills its cell. The "floor" dot is of another kind than the ghost.
    Markers() {
        Engine::SceneObject* marker = Engine::SceneObject::Create("Marker");
        marker->AddComponent<BuildObjectComponent>();
        marker->SetActive(false);
        root->VisualDotPrefab = marker;
        root->CarcassAsset->Dots = {
            Dot("near", BuildType::Wall, {0, 0, 2}, {0, 1, 1}),
            Dot("far", BuildType::Wall, {0, 0, 45}, {1, 1, 0}),
            Dot("occupied", BuildType::Wall, {0, 0, 1}, {0, 1, 0}),
            Dot("floor", BuildType::Floor, {0, 0, 1}, {0, 1, -1}),
        };
        Put(*matrix, BuildType::Wall, {1, 1, 1});
        camera = Engine::SceneObject::Create("Camera");
        camera->GetTransform().SetPosition({10, 2, 0});
        // Made with Part and not Put: the ghost takes no cell and belongs to no matrix, as a part
        // still being placed.
        ghost = Part(BuildType::Wall);
    }
    std::shared_ptr<PlacingData> Placing(BuildObjectComponent* part) {
        return std::make_shared<PlacingData>(nullptr, &camera->GetTransform(), part);
    }

    Engine::SceneObject* camera = nullptr;
    BuildObjectComponent* ghost = nullptr;
};

TEST_F(Markers, OnlyFreeStableDotsWithinThirtyUnitsOfTheCamera) {
    // Raising the signal is all that is needed: the root listens to it and builds its markers
    // before Raise returns.
    ConstructController::OnControllerState().Raise(Placing(ghost));
    ASSERT_EQ(root->VisualDots.size(), 1u) << log.Dump();
    Engine::SceneObject* marker = root->VisualDots[0].Get();
    Testing::ExpectNear(marker->GetTransform().Position(), {10, 0, 12}, "marker");
    auto* markerPart = marker->GetComponent<BuildObjectComponent>();
    // A marker is a part itself, tied to the root and its matrix, which is why the prefab carries
    // a BuildObjectComponent.
    EXPECT_EQ(markerPart->GetParent(), root);
    EXPECT_EQ(markerPart->MatrixId(), matrix->Id);
    // snapping has no such limit: the far dot is the nearest to an aim beside it
    EXPECT_EQ(Nearest({10, 0, 55}), "far");

    // A null state means that no placement is running, and the markers go.
    ConstructController::OnControllerState().Raise(nullptr);
    EXPECT_TRUE(root->VisualDots.empty());
    // the root being placed shows none of its own
    ConstructController::OnControllerState().Raise(Placing(root));
    EXPECT_TRUE(root->VisualDots.empty());
}

TEST_F(Markers, BadPlacementsAndMissingMatricesAreReported) {
    // The camera transform is null here and the part is valid. The raise must come back with a
    // logged message.
    ConstructController::OnControllerState().Raise(std::make_shared<PlacingData>(nullptr, nullptr, ghost));
    EXPECT_TRUE(log.Has("Null BuildObject root"));
    // No matrix with id 99 is listed by the manager, so the root cannot look up which dots are
    // free.
    root->SetMatrixId(99);
    ConstructController::OnControllerState().Raise(Placing(ghost));
    EXPECT_TRUE(log.Has("Matrix Not Found: 99"));
    EXPECT_TRUE(root->VisualDots.empty());
}

TEST_F(Markers, ADisabledRootClearsItsMarkersAndStopsListening) {
    ConstructController::OnControllerState().Raise(Placing(ghost));
    ASSERT_EQ(root->VisualDots.size(), 1u);
    root->SetEnabled(false);
    EXPECT_TRUE(root->VisualDots.empty());
    // The same raise made one marker before, so an empty list now shows that the root no longer
    // listens, not just that it was cleared once.
    ConstructController::OnControllerState().Raise(Placing(ghost));
    EXPECT_TRUE(root->VisualDots.empty());
}

TEST_F(Carcass, NavigationPieceOncePerFloorKind) {
    // Empty builders are enough, as only the piece's presence and parent are checked. "Wall" is
    // registered too, so a wall without a piece below cannot be explained by a missing template.
    Engine::Templates templates;
    for (const char* kind : {"Foundation", "Floor", "Stairs", "Wall"})
        templates.Register(std::string("DynamicNavMesh/") + kind, [](Engine::SceneObject&) {});
    root->AddNavMesh();
    // The second call must find the piece already there: the child count stays 1.
    root->AddNavMesh();
    EXPECT_EQ(root->Owner()->GetTransform().ChildCount(), 1);
    ASSERT_TRUE(root->_dynamicNavMesh);
    EXPECT_EQ(root->_dynamicNavMesh->GetTransform().Parent(), &root->Owner()->GetTransform());
    for (BuildType kind : {BuildType::Wall, BuildType::Pole, BuildType::Roof, BuildType::FarmFence}) {
        auto* part = Part(kind);
        part->AddNavMesh();
        EXPECT_FALSE(part->_dynamicNavMesh) << Game::BuildSystem::BuildTypeName(kind);
    }
}

TEST_F(Carcass, PlaceWakesThePartUp) {
    auto* part = Part(BuildType::Wall, 1, true);
    // A second part component on the same object serves as the behaviour to switch. StartPlacing
    // turns the listed behaviours off and Place turns them on again.
    auto* behaviour = part->Owner()->AddComponent<BuildObjectComponent>();
    part->_activateBehaviours = {behaviour};
    part->StartPlacing();
    EXPECT_FALSE(behaviour->Enabled());
    part->Place(false, false);
    EXPECT_TRUE(behaviour->Enabled());
}

TEST_F(Carcass, GridsOfNamesPositionsAndRotations) {
    root->Owner()->SetName("Foundation(Clone)");
    // The last index is the height: cell (1, 0, 1) is read as [1][1][0]. As x and z are both 1,
    // this does not show the order of the first two.
    const auto names = BuildExtensions::ToObjectId(matrix->GetElements());
    EXPECT_EQ(names[1][1][0], "Foundation");
    EXPECT_EQ(names[0][0][0], "");
    const auto rotations = BuildExtensions::ToRotation(matrix->GetElements());
    // An empty cell is told from an unturned part by w, which is 0 here and 1 in the identity
    // rotation.
    EXPECT_EQ(rotations[0][0][0].w, 0.0f);
    EXPECT_EQ(rotations[1][1][0], Engine::Quaternion::Identity());
    Testing::ExpectNear(BuildExtensions::ToVector3(matrix->GetElements())[1][1][0], {10, 0, 10}, "position");
    // The name is cut at its first bracket and not trimmed, so the blank before "(3)" stays in the
    // id.
    EXPECT_EQ(BuildExtensions::ObjectId("Wall (3)(Clone)"), "Wall ");
}

TEST_F(Carcass, BoxScansTruncateTowardZero) {
    // (-0.5 - 1) truncates to -1, (-0.5 + 1) to 0: cells -1..0 on x
    EXPECT_EQ(BuildExtensions::NotNullCount(*matrix, {-0.5f, 0, 1}, {1, 0, 0}), 0);
    // With no extent the box is a single cell: 1.5 truncates to 1, the root's x, where rounding up
    // would look at the empty cell 2.
    EXPECT_EQ(BuildExtensions::NotNullCount(*matrix, {1.5f, 0, 1}, {0, 0, 0}), 1);
    // The box spans -1 to 3 on x and z and -2 to 2 on y. The part of it that lies outside the grid
    // adds nothing and does no harm.
    EXPECT_EQ(BuildExtensions::NotNullElements<BuildRootObject>(*matrix, {1, 0, 1}, {2, 2, 2}).size(), 1u);
    EXPECT_EQ(root->GetRoots({}).size(), 1u);
}

}  // namespace
}  // namespace BuildTests
