// The fishing attempt: one at a time, a break gives nothing, an attempt that ends gives at most one
// item of the "FishingSystem" table into the inventory.
#include <gtest/gtest.h>

#include "../Drop/DropScene.h"
#include "Game/Fishing/FishingManager.h"

using namespace DropTests;
using Game::Fishing::FishingManager;

namespace {

class Fishing : public DropScene {
protected:
    Fishing() {
        auto* object = Engine::SceneObject::Create("Fishing");
        object->AddComponent<Patterns::ECS::GameEntity>();
        fishing = object->AddComponent<FishingManager>();
        FishingManager::OnFishingBreak().Add(fishing, [this] { trace.push_back("break"); });
        FishingManager::OnFinishFishing().Add(fishing, [this](bool ok) { trace.push_back(ok ? "caught" : "lost"); });
        Frame();  // the drop module takes its table
    }
    FishingManager* fishing = nullptr;
    std::vector<std::string> trace;
};

TEST_F(Fishing, OneAttemptAtATimeEndingInOneSingleDrop) {
    ASSERT_NE(fishing->DropModule(), nullptr);
    ASSERT_TRUE(fishing->DropModule()->IsInitialized());
    EXPECT_EQ(fishing->DropModule()->Get<DropInteraction>(), nullptr);  // nothing to gather by hand

    fishing->StartFishing();
    fishing->StartFishing();  // one runs already
    EXPECT_TRUE(fishing->IsActive());
    fishing->Break();
    EXPECT_FALSE(fishing->IsActive());
    Frame(fishing->_fishingMaxTime + 1.0f);
    EXPECT_EQ(trace, std::vector<std::string>{"break"});
    EXPECT_TRUE(inventory->AllRecords().empty());

    // Both entries could drop (0.6 and 0.5): the single roll stops at the first.
    trace.clear();
    Engine::Random::Script({0.1f, 0.1f});
    fishing->StartFishing();
    Frame(fishing->_fishingMaxTime - 1.0f);
    EXPECT_TRUE(fishing->IsActive());
    Frame(2.0f);
    EXPECT_FALSE(fishing->IsActive());
    EXPECT_EQ(trace, (std::vector<std::string>{"break", "caught"}));
    EXPECT_EQ(got, std::vector<std::string>{"1 RawFish"});
}

}  // namespace
