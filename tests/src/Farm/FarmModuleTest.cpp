// The farm plot over a real slot and the sample design data, with a scripted game clock: a seed
// planted through the receiver contract grows for one hour of game time (also while the game is
// closed), ripens into the plot's drop table and, once gathered, leaves the plot empty.
#include <gtest/gtest.h>

#include "../Drop/DropScene.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Interaction/CompositeInteractionModule.h"
#include "Game/Modules/FarmInteraction.h"
#include "Game/Modules/FarmModule.h"
#include "Game/WorldCanvases/SimpleWorldCanvas.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace DropTests;
using Game::Modules::FarmInteraction;
using Game::Modules::FarmModule;
using Systems::TimeManager::TimeManager;

namespace {

constexpr int kPlotId = 4242;
constexpr int kSeeds = 11000014;
constexpr int kCarrot = 10010001;
const std::string kKey = "FARMING_TIME4242";

ItemRecordPtr Seeds(int count) {
    auto record = std::make_shared<StorageTests::ItemRecord>(kSeeds, "Seeds", count, 0, std::nullopt, 0);
    record->SetSlotLimit(30);
    return record;
}

class ScriptedClock : public Systems::TimeManager::TimeBehaviour {
public:
    void UpdateTime() override {}
    std::int64_t Time() override { return now.Ticks(); }
    Engine::DateTime now = Engine::DateTime(2026, 3, 14, 9, 26, 53);
};

class Farm : public DropScene {
protected:
    Farm() {
        TimeManager::SetBehaviour(clock);
        templates->Register(Game::Interaction::GameInteractables::WorldCanvasProgress::CanvasTemplate,
                            [](Engine::SceneObject& root) {
                                auto* canvas = root.AddComponent<Game::SimpleWorldCanvas>();
                                canvas->_fillImage = Engine::CreateChild(root, "Fill")->AddComponent<Engine::Image>();
                                canvas->_text = Engine::CreateChild(root, "Text")->AddComponent<Engine::Text>();
                            });
    }
    ~Farm() override { TimeManager::SetBehaviour(nullptr); }

    // The plot as the game scene places it (a scene load: the entity binds its modules). Without an
    // id the entity carries no GameIdComponent.
    FarmModule* Plot(bool withId = true, bool start = true) {
        FarmModule* plot = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject* object = Engine::SceneObject::Create("FarmPlot");
            object->AddComponent<Game::Environment::Effector::OutlineEffector>();
            if (withId)
                object->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(kPlotId);
            object->AddComponent<Game::Core::Development::Components::BalanceHandlerComponent>()->SetSourceBalance(
                Balance());
            object->AddComponent<Patterns::ECS::GameEntity>();
            plot = object->AddComponent<FarmModule>();
            object->AddComponent<Game::Interaction::CompositeInteractionModule>();
            object->AddComponent<Game::Interaction::GameInteractables::WorldCanvasProgress>();
        }
        if (start) Frame();  // the plot's first frame
        return plot;
    }
    static std::shared_ptr<Game::DataBase::Classes::SourceBalance> Balance() {
        auto service = Game::DataBase::DataBaseManager::BalanceDataService();
        if (!service) return nullptr;
        using Game::DataBase::Classes::SourceBalance;
        return service->GetRecord<SourceBalance, SourceBalance>(
            [](const SourceBalance& s) { return s.SourceName() == "FarmPlot"; });
    }
    static std::shared_ptr<Game::DataBase::DataBaseManager::DataBasePrefsStore> Prefs() {
        return Game::DataBase::DataBaseManager::DataBasePrefs();
    }
    std::string Stored() {
        std::string text;
        Prefs()->TryGetKey(kKey, text);
        return text;
    }
    // A seed through the receiver contract, as the item-transfer panel hands it over.
    bool Plant(FarmModule& plot) {
        ItemRecordPtr seeds;
        for (const auto& r : inventory->AllRecords())
            if (r->Name() == "Seeds") seeds = r;
        if (!seeds || !plot.CanTransfer(seeds)) return false;
        if (inventory->Discard(seeds, 1, nullptr) != 0) return false;
        plot.ItemMoved(*inventory, seeds);
        return true;
    }
    // One player frame: the plots follow the player's per-frame signal.
    void PlayerFrame(float dt = 1.0f / 60.0f) {
        Game::Player::PlayerObject::PlayerUpdate();
        Frame(dt);
    }
    void Pass(Engine::TimeSpan span) { clock->now = clock->now + span; }
    static Game::SimpleWorldCanvas* Canvas(FarmModule& plot) { return plot.ProgressCanvas()->GameCanvas(); }
    static FarmInteraction* PlantOption(FarmModule& plot) { return plot.Get<FarmInteraction>(); }
    long long Count(int id) {
        long long n = 0;
        for (const auto& r : inventory->AllRecords())
            if (r->Id() == id) n += r->Count();
        return n;
    }

    std::shared_ptr<ScriptedClock> clock = std::make_shared<ScriptedClock>();
};

TEST_F(Farm, GrowsForAnHourOfGameTimeThenRipensAndIsGatheredOnce) {
    ASSERT_NE(Balance(), nullptr) << "the sample design data has the plot's record";
    ASSERT_NE(Prefs(), nullptr);
    FarmModule* plot = Plot();
    ASSERT_NE(PlantOption(*plot), nullptr);
    EXPECT_EQ(PlantOption(*plot)->Entity(), plot);
    EXPECT_TRUE(PlantOption(*plot)->IsActive());
    EXPECT_TRUE(plot->IsEmpty());
    EXPECT_TRUE(plot->IsReceiverActive());
    EXPECT_FALSE(plot->CanTransfer(StorageTests::Item(StorageTests::kWood, 1)));
    EXPECT_FALSE(plot->CanTransfer(nullptr));

    inventory->Add(Seeds(2));
    ASSERT_TRUE(Plant(*plot));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "InitializeFarm"));
    EXPECT_EQ(Stored(), "03/14/2026 10:26:53");
    EXPECT_EQ(Count(kSeeds), 1);
    EXPECT_FALSE(plot->IsEmpty()) << "a growing plot is not taken back";

    // A second seed is refused while the first grows.
    EXPECT_FALSE(plot->IsReceiverActive());
    EXPECT_FALSE(Plant(*plot));
    EXPECT_EQ(Count(kSeeds), 1);

    Pass(Engine::TimeSpan::FromMinutes(30));
    PlayerFrame();
    Game::SimpleWorldCanvas* canvas = Canvas(*plot);
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->Owner()->ActiveSelf());
    EXPECT_EQ(canvas->_text->GetText(), "00:30:00");
    EXPECT_NEAR(canvas->_fillImage->FillAmount(), 0.5f, 1e-4f);
    EXPECT_TRUE(PlantOption(*plot)->IsActive()) << "nothing to gather yet";

    // Ripe: "Grown!", the gather option replaces "Plant"; it stays so while nobody gathers.
    Pass(Engine::TimeSpan::FromMinutes(30));
    PlayerFrame();
    EXPECT_EQ(canvas->_text->GetText(), "Grown!");
    Game::Drop::DropInteraction* gather = plot->GatherOption();
    ASSERT_NE(gather, nullptr);
    EXPECT_TRUE(gather->IsActive());
    EXPECT_FALSE(PlantOption(*plot)->IsActive());
    Pass(Engine::TimeSpan::FromHours(5));
    for (int i = 0; i < 3; ++i) PlayerFrame();
    EXPECT_TRUE(gather->IsActive());
    EXPECT_FALSE(plot->IsEmpty()) << "a ripe plot is not taken back either";
    EXPECT_EQ(Stored(), "03/14/2026 10:26:53");

    // Gathered: the crop in the inventory, the key gone, a seed taken again at once.
    Engine::Random::Script({0.0f, 0.9f});  // the carrots always, the seed not
    gather->Use();
    EXPECT_EQ(Count(kCarrot), 2);
    EXPECT_FALSE(Prefs()->HasKey(kKey));
    EXPECT_FALSE(gather->IsActive());
    EXPECT_FALSE(canvas->Owner()->ActiveSelf());
    EXPECT_TRUE(plot->IsEmpty());
    EXPECT_TRUE(PlantOption(*plot)->IsActive());
    ASSERT_TRUE(Plant(*plot));
    EXPECT_EQ(Count(kSeeds), 0);
    EXPECT_TRUE(canvas->Owner()->ActiveSelf());
    PlayerFrame();
    EXPECT_EQ(canvas->_text->GetText(), "01:00:00");
    EXPECT_EQ(Count(kCarrot), 2) << "one harvest per seed";
}

TEST_F(Farm, GrowthGoesOnWhileTheGameIsClosed) {
    FarmModule* plot = Plot();
    inventory->Add(Seeds(1));
    ASSERT_TRUE(Plant(*plot));
    runtime->DestroyImmediate(plot->Owner());  // the game is closed

    Pass(Engine::TimeSpan::FromHours(2));
    plot = Plot();  // the next run's plot: the key alone tells it what grows
    EXPECT_FALSE(plot->IsEmpty());
    PlayerFrame();
    ASSERT_NE(Canvas(*plot), nullptr);
    EXPECT_EQ(Canvas(*plot)->_text->GetText(), "Grown!");
    ASSERT_NE(plot->GatherOption(), nullptr);
    EXPECT_TRUE(plot->GatherOption()->IsActive());
    EXPECT_FALSE(PlantOption(*plot)->IsActive());
}

// The drop system sets the plot's record up as a gatherable source when the entity is created: no
// crop may be gathered before one has ripened.
TEST_F(Farm, NothingIsGatheredBeforeACropRipens) {
    for (const bool planted : {false, true}) {
        SCOPED_TRACE(planted);
        if (planted)
            Prefs()->WriteKey(kKey, (clock->now + Engine::TimeSpan::FromMinutes(10)).ToString("MM/dd/yyyy HH:mm:ss"));
        FarmModule* plot = Plot(true, false);
        plot->DropModule()->Initialize(Balance());  // as the drop system does at the entity's creation
        ASSERT_TRUE(plot->GatherOption() && plot->GatherOption()->IsActive());
        Frame();  // the plot's first frame
        EXPECT_FALSE(plot->GatherOption()->IsActive());
        EXPECT_TRUE(PlantOption(*plot)->IsActive());
        PlayerFrame();
        EXPECT_FALSE(plot->GatherOption()->IsActive());
        runtime->DestroyImmediate(plot->Owner());
    }
}

TEST_F(Farm, AnEntityWithoutIdRestoresNothing) {
    FarmModule* plot = Plot(false);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "GameId Is Not Ready Yet"));
    EXPECT_FALSE(plot->IsGrowing());
}

// A ripening date that cannot be read counts as passed: logged once, the crop can be gathered, and a
// fresh seed writes a readable date again.
TEST_F(Farm, ADamagedDateRipensTheCrop) {
    for (const std::string damaged : {"not a date", "", "13/45/2026 99:00:00"}) {
        SCOPED_TRACE(damaged);
        Prefs()->WriteKey(kKey, damaged);
        FarmModule* plot = Plot();
        for (int i = 0; i < 3; ++i) PlayerFrame();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error,
                            "[FarmModule] The ripening date of " + kKey + " cannot be read: \"" + damaged + "\""),
                  1);
        ASSERT_NE(plot->GatherOption(), nullptr);
        ASSERT_TRUE(plot->GatherOption()->IsActive());
        plot->GatherOption()->Use();
        EXPECT_FALSE(Prefs()->HasKey(kKey));
        inventory->Add(Seeds(1));
        ASSERT_TRUE(Plant(*plot));
        EXPECT_EQ(Stored(), (clock->now + Engine::TimeSpan::FromHours(1)).ToString("MM/dd/yyyy HH:mm:ss"));
        runtime->DestroyImmediate(plot->Owner());
        for (const auto& r : inventory->AllRecords()) inventory->Discard(r, r->Count(), nullptr);
        log.Clear();
    }
}

}  // namespace
