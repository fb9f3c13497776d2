// The sample creatures: the runner's order of the game scene, and the wolf pack of "IslandNorth"
// loaded and unloaded with its island.
#include <algorithm>
#include <typeindex>

#include <gtest/gtest.h>

#include "CreatureSceneContent.h"
#include "CreatureWorld.h"
#include "Game/Core/ECS/Components/GroupComponent.h"
#include "PlayerSceneContent.h"
#include "engine/nav/NavMesh.h"
#include "engine/scenes/SceneManager.h"

using namespace CreatureTests;
using Content::Scenes::CreatureSceneContent;
using Game::Environment::SmartAI::Group::AIGroup;

namespace {

// Checks the sample creatures twice: first the order of their systems in the player scene's list,
// then a wolf pack that arrives and leaves with its scene. Place turns a system type into its
// index in that list, so order is tested by comparing two indexes; a type that is missing fails
// there and yields the list's length, which counts as later than any found. The fixture registers
// the island's builder, the test loads it by name, and frames pass before the creature lists are
// read, both after the load and after the unload.
std::ptrdiff_t Place(std::type_index type) {
    const auto& order = Content::Scenes::PlayerSceneContent::SystemsOrder();
    const auto at = std::find(order.begin(), order.end(), type);
    EXPECT_NE(at, order.end()) << type.name();
    return at - order.begin();
}

TEST(CreatureContent, TheGameRunnerOrdersTheCreatureSystems) {
    EXPECT_LT(Place(typeid(BalanceSystem)), Place(typeid(AISystem))) << "attack rows need the balance row";
    EXPECT_LT(Place(typeid(SerializationSystem)), Place(typeid(AIMoveSystem))) << "poses restored first";
    EXPECT_LT(Place(typeid(AIMoveSystem)), Place(typeid(AIGroupSystem)));
}

class IslandCreatures : public CreatureWorld {
protected:
    IslandCreatures() : scenes(*runtime) {
        scenes.AddScene("IslandNorth", [](Engine::Scene&) {
            Engine::SceneObject* ground = Engine::SceneObject::Create("IslandGround");
            ground->GetTransform().SetPosition({0.0f, -0.5f, 375.0f});
            // Half of the height of 1 lies above the object's y of -0.5, so the top face is at 0,
            // the height the island is built on.
            ground->AddComponent<Engine::BoxCollider>()->SetSize({150.0f, 1.0f, 150.0f});
            // The wolves' IsOnNavMesh check below depends on this walkable ground.
            ground->AddComponent<Engine::NavMeshSource>()->SetArea(Engine::NavMesh::WalkableArea);
            CreatureSceneContent::BuildIslandNorth({0.0f, 0.0f, 375.0f});
        });
    }
    Engine::SceneManager scenes;
};

TEST_F(IslandCreatures, TheWolfPackComesAndGoesWithItsIsland) {
    ASSERT_TRUE(scenes.LoadScene("IslandNorth", Engine::LoadSceneMode::Additive));
    Frames(3);
    const auto wolves = runtime->FindObjectsOfType<SmartAI>();
    // Stops the test here on a wrong count, since the loop below would pass on an empty list.
    ASSERT_EQ(wolves.size(), 3u);
    for (SmartAI* wolf : wolves) {
        SCOPED_TRACE(wolf->Owner()->Name());
        EXPECT_EQ(wolf->Owner()->Name(), "Wolf");
        EXPECT_NE(Machine(wolf), nullptr);
        EXPECT_EQ(Machine(wolf)->Name(), "CreatureBehaviour_Wolf");
        EXPECT_NE(wolf->Move(), nullptr);
        EXPECT_NE(wolf->Target(), nullptr);
        ASSERT_NE(wolf->Attack(), nullptr);
        EXPECT_FALSE(wolf->Attack()->AttackBalances.empty());
        EXPECT_TRUE(wolf->Move()->NavAgent()->IsOnNavMesh());
        ASSERT_NE(wolf->Get<GroupComponent>(), nullptr);
        EXPECT_EQ(wolf->Get<GroupComponent>()->GroupId(), 9010);
    }
    AIGroup* pack = groups->GetGroup(9010);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->Owner()->Name(), "WolfPack");
    EXPECT_EQ(pack->Grouped().size(), 3u);
    ASSERT_NE(pack->Leader(), nullptr);
    EXPECT_EQ(pack->Leader()->Get<GameIdComponent>()->HandlerId(), 9011);
    EXPECT_EQ(ai->Behaviours().size(), 3u);
    EXPECT_EQ(moves->TransformComponents().size(), 3u);

    ASSERT_TRUE(scenes.UnloadSceneAsync("IslandNorth"));
    // The unload is asynchronous, so frames must run before the lists are expected to be empty.
    Frames(2);
    EXPECT_TRUE(runtime->FindObjectsOfType<SmartAI>().empty());
    EXPECT_TRUE(ai->Behaviours().empty());
    EXPECT_TRUE(moves->TransformComponents().empty());
    EXPECT_TRUE(moves->NotInitialized().empty());
    EXPECT_EQ(groups->GetGroup(9010), nullptr);
    // The log is not cleared in this test, so this covers loading, running and unloading.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Dump();
}

}  // namespace
