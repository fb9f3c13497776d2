// The drop scanner over the world's drop sources: the look toward the nearest match, the ring that
// highlights each match it passes, the fade, a restarted search, no match, and a source removed while
// it is highlighted.
#include <gtest/gtest.h>

#include "../World/WorldScene.h"
#include "Game/Drop/DropScanner.h"
#include "Game/Tips/TipsManager.h"
#include "engine/render/Shader.h"

using namespace WorldTests;
using Game::Drop::DropScanner;

namespace {

constexpr int kHighlight = 9;
constexpr float kStep = 0.05f;  // one unit of ring radius per frame

class DropScannerTest : public WorldScene {
protected:
    DropScannerTest() {
        runtime->DestroyImmediate(player->Owner());
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject* hero = Engine::SceneObject::Create("Hero");
            hero->AddComponent<GameIdComponent>()->SetHandlerId(1);
            hero->AddComponent<BalanceHandlerComponent>()->SetSourceBalance(CombatTests::Balance("Player", 10));
            player = hero->AddComponent<Game::Player::PlayerObject>();
            scanner = Engine::SceneObject::Create("Scanner")->AddComponent<DropScanner>();
        }
        Frame();
        scanner->Feature = std::make_shared<Shaders::Features::ScanFeature>();
        scanner->Feature->settings.Material =
            std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"), "Scan");
        scanner->FresnelHighLight = std::make_shared<Shaders::Features::OutlineFeature>();
        scanner->FresnelHighLight->settings.Layer = 1u << kHighlight;
        scanner->FresnelHighLight->settings.Material =
            std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"), "Outline");
        Outline().SetColor("_Color", Engine::Color(1, 0, 0, 0.5f));
        scanner->OnDropFound.Add([this](Game::Drop::DropModule* m) { found.push_back(m->Owner()->Name()); });
        scanner->OnDropNotFound.Add([this] { ++notFound; });
    }

    // A drop source `distance` away along x, whose table gives `item`.
    Engine::SceneObject* Source(const std::string& name, float distance, int item) {
        auto* entity = Object<GameEntity>(name, 0, false, false);
        entity->GetTransform().SetPosition({distance, 0, 0});
        Engine::CreateChild(*entity->Owner(), "Leaves");
        auto* module = DropSystem::Instance()->AddDropComponent(entity, nullptr);
        module->SetDropItems(Game::Drop::DropModule::DropTable{DropTests::Entry(item, "Item", 1, 1.0f)});
        return entity->Owner();
    }
    Engine::Material& Outline() { return *scanner->FresnelHighLight->settings.Material; }
    float Radius() { return scanner->Feature->settings.Material->GetFloat("_ScanDistance"); }
    static bool Lit(const Engine::SceneObject* o) {
        return o->Layer() == kHighlight && o->GetTransform().Children().front()->Owner()->Layer() == kHighlight;
    }

    DropScanner* scanner = nullptr;
    std::vector<std::string> found;
    int notFound = 0;
};

TEST_F(DropScannerTest, TheRingHighlightsEveryMatchItPassesAndFades) {
    auto* near = Source("Near", 10.0f, StorageTests::kWood);
    auto* far = Source("Far", 30.0f, StorageTests::kFiber);
    auto* other = Source("Other", 5.0f, StorageTests::kStone);
    auto* beyond = Source("Beyond", 150.0f, StorageTests::kWood);
    scanner->Find({StorageTests::kWood, StorageTests::kFiber});
    EXPECT_EQ(found, std::vector<std::string>{"Near"});
    EXPECT_TRUE(scanner->Feature->settings.Enabled);
    EXPECT_EQ(Outline().GetColor("_Color").a, 1.0f);

    Frames(10, kStep);  // the radius is 10 now: "Near" lies on the ring, not inside it
    EXPECT_FLOAT_EQ(Radius(), 10.0f);
    EXPECT_FALSE(Lit(near));
    Frame(kStep);
    EXPECT_TRUE(Lit(near));
    EXPECT_FALSE(Lit(far));
    Frames(20, kStep);
    EXPECT_TRUE(Lit(far));
    EXPECT_FALSE(Lit(other));
    // 7 seconds after it was reached the source goes back to its layer.
    Frames(120, kStep);
    EXPECT_FALSE(Lit(near));
    EXPECT_FALSE(Lit(beyond));
    // The ring ended at 100: the pass is off and the colour fades out over 3 seconds.
    EXPECT_FALSE(scanner->Feature->settings.Enabled);
    EXPECT_EQ(Radius(), 0.0f);
    const float during = Outline().GetColor("_Color").a;
    EXPECT_LT(during, 1.0f);
    Frames(80, kStep);
    EXPECT_LT(Outline().GetColor("_Color").a, during);
    EXPECT_FALSE(scanner->IsScanning());
}

TEST_F(DropScannerTest, ASecondSearchRestartsTheRingAndTheFirstFadeNeverRuns) {
    Source("Bush", 50.0f, StorageTests::kWood);
    scanner->Find({StorageTests::kWood});
    Frames(40, kStep);  // 2 s: radius 40
    scanner->Find({StorageTests::kWood});
    EXPECT_EQ(Radius(), 0.0f);
    Frames(70, kStep);  // past the end of the first ring (5 s after its start)
    EXPECT_TRUE(scanner->Feature->settings.Enabled);
    EXPECT_FLOAT_EQ(Radius(), 70.0f);
    EXPECT_EQ(Outline().GetColor("_Color").a, 1.0f);
    EXPECT_EQ(found.size(), 2u);
}

TEST_F(DropScannerTest, NoMatchGivesTheTipOnly) {
    Source("Rock", 3.0f, StorageTests::kStone);
    scanner->Find({});
    EXPECT_EQ(notFound, 0);
    scanner->Find({StorageTests::kWood});
    EXPECT_EQ(notFound, 1);
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(scanner->Feature->settings.Enabled);
    auto* tips = Game::Tips::TipsManager::Instance();
    ASSERT_TRUE(tips);
    ASSERT_EQ(tips->Queue().size(), 1u);
    EXPECT_EQ(tips->Queue()[0]->Message, DropScanner::NotFoundTip);
    EXPECT_EQ(tips->Queue()[0]->ExpirationTime, 3.0f);
}

TEST_F(DropScannerTest, ASourceRemovedDuringItsBeamAndAnEmptyLayerMask) {
    auto* bush = Source("Bush", 2.0f, StorageTests::kWood);
    scanner->Find({StorageTests::kWood});
    Frames(3, kStep);
    ASSERT_TRUE(Lit(bush));
    runtime->DestroyImmediate(bush);
    Frames(150, kStep);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "NULL !GO"));

    // A mask of 0 highlights nothing and says so once.
    auto* tree = Source("Tree", 2.0f, StorageTests::kWood);
    scanner->FresnelHighLight->settings.Layer = 0;
    log.Clear();
    scanner->Find({StorageTests::kWood});
    Frames(10, kStep);
    EXPECT_EQ(tree->Layer(), 0);
    EXPECT_EQ(log.Count("nothing is highlighted"), 1);
}

}  // namespace
