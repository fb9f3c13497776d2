// Sleeping places over a slot with the player's metrics, the death manager, the overlay's fade image
// and the day clock: the dialog, the skipped quarter day and its tip, a sleep cut short by hunger,
// the new home, and the option switched off while asleep.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../Combat/CombatWorld.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Dialogue/ErrorSceneBuilder.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/Character/Player/HumanoidMetrics.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/GameOver/PlayerDeathManager.h"
#include "Game/Modules/GameInteractables/SleepingPlaceInteraction.h"
#include "Game/Modules/GameInteractables/SleepingPlaceModule.h"
#include "Game/UI/OverlayManager.h"
#include "Systems/Weather/DayCycle/DayProgressManager.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"
#include "support/VectorExpect.h"

namespace {

using Engine::SceneObject;
using Game::GameOver::PlayerDeathManager;
using Game::Interaction::GameInteractables::SleepingPlaceInteraction;
using Game::Interaction::GameInteractables::SleepingPlaceModule;
using Systems::Weather::DayProgressManager;

// Plays a night's sleep from the option on a bed through the small dialog to the moved clock, the
// tip and the new home. SleepThrough carries the common path: use the option, confirm, then run
// frames until the fades are over. What differs between tests is the state set before it, namely
// the day clock and the player's hunger. The fixture supplies the player, death manager, overlay
// and clock that the sleep works on, and a probe on the bus collects the tips.
constexpr float Step = 0.25f;

// Builds the scene by hand on top of CombatWorld, so each test starts with a full health metric,
// an inactive fade image and an awake player.
class SleepTest : public CombatTests::CombatWorld {
protected:
    SleepTest() {
        {
            Engine::Runtime::Batch batch(*runtime);
            Dialogue::ErrorSceneBuilder::Build(*runtime->ActiveScene());
            SceneObject* body = SceneObject::Create("Player");
            body->GetTransform().SetPosition({-2.0f, 0.0f, -3.5f});
            player = body->AddComponent<Game::Player::PlayerObject>();
            auto health = std::make_shared<SerializedAdvancedMetric>(
                std::make_shared<Patterns::RangedFloat::RangedFloatValue>(0.0f, 600.0f, 600.0f));
            // One health metric, full at 600 of 600, is shared by the damage receiver, the
            // player's metrics and the death manager. Separate objects would let the three
            // disagree about whether the player is alive.
            body->AddComponent<CombatTests::DamageReceiver>()->_health = health;
            metrics = body->AddComponent<Game::Player::HumanoidMetrics>();
            metrics->_health = health;
            player->Metrics = metrics;
            deaths = SceneObject::Create("Death")->AddComponent<PlayerDeathManager>();
            deaths->PlayerHealth = health;

            auto* overlay = SceneObject::Create("Overlay")->AddComponent<Game::UI::OverlayManager>();
            SceneObject* fade = Engine::CreateChild(*overlay->Owner(), "Fade");
            // The image's object starts inactive, the state it must return to after a sleep, so
            // finding it active in between shows that the fade was started.
            fade->SetActive(false);
            overlay->FadeImage = fade->AddComponent<Engine::Image>();

            day = SceneObject::Create("Day")->AddComponent<DayProgressManager>();
            day->_updateInterval = 1.0e9f;  // the clock moves only by sleeping

            SceneObject* bed = SceneObject::Create("StrawBed");
            place = bed->AddComponent<SleepingPlaceModule>();
            // Listed after the place: the entity's binding walk reaches the option last.
            option = bed->AddComponent<SleepingPlaceInteraction>();
            bed->AddComponent<Patterns::ECS::GameEntity>();
            // A child object lets a test see that the layer is applied below the bed as well as on
            // it.
            Engine::CreateChild(*bed, "Pillow");
        }
        Dialogue::GameDialogInstance::SetInstance(runtime->FindObjectOfType<Dialogue::GameDialog>());
        Frames(2);
        log.Clear();  // the bare player's own complaints (no effects, balance, level or input)
        // Subscribing after the start-up frames keeps earlier events out, so a test can expect
        // exactly one tip for one sleep.
        tips = std::make_unique<CombatTests::BusProbe<SleepingPlaceModule::SleepingEvent>>(Bus());
    }
    // OnPlayerStart is reached through the class, not through a player, so its subscribers would
    // outlive this fixture and be called in the next test if they were not cleared here.
    ~SleepTest() override { Game::Player::PlayerObject::OnPlayerStart().Clear(); }

    Dialogue::GameDialogUIConroller* Dialog() {
        return Dialogue::GameDialogInstance::Instance()->GetDialog(Dialogue::GameDialog::Size::Small);
    }
    Engine::Image* Fade() { return Game::UI::OverlayManager::Instance()->FadeImage.Get(); }
    // Reads the option, confirms in the dialog and plays the sleep through; checks it on the way.
    void SleepThrough() {
        option->Use();
        ASSERT_TRUE(Dialog()->Owner()->ActiveSelf());
        // The action button confirms, while the close button declines. No frame runs between this
        // click and the checks below, so closing the dialog, starting the sleep and blocking the
        // option all have to happen within the click itself.
        Dialog()->ActionButton->Click();
        EXPECT_FALSE(Dialog()->Owner()->ActiveSelf());
        EXPECT_TRUE(place->IsSleeping());
        EXPECT_FALSE(option->IsActive()) << "no second sleep during the fades";
        EXPECT_TRUE(Fade()->Owner()->ActiveSelf());
        // Twelve frames of 0.25 s make 3 seconds, which has to cover the whole sleep including its
        // fades. Longer fades would need more frames here, and in the test that declines the
        // dialog.
        Frames(12, Step);
        EXPECT_FALSE(place->IsSleeping());
        EXPECT_TRUE(option->IsActive());
        EXPECT_FALSE(Fade()->Owner()->ActiveSelf()) << "the fade image is off again";
    }

    Game::Player::PlayerObject* player = nullptr;
    Game::Player::HumanoidMetrics* metrics = nullptr;
    PlayerDeathManager* deaths = nullptr;
    DayProgressManager* day = nullptr;
    SleepingPlaceModule* place = nullptr;
    SleepingPlaceInteraction* option = nullptr;
    std::unique_ptr<CombatTests::BusProbe<SleepingPlaceModule::SleepingEvent>> tips;
};

TEST_F(SleepTest, TheOptionIsBoundAndOnTheInteractableLayer) {
    EXPECT_EQ(option->Entity(), place);
    EXPECT_EQ(option->MenuName(), "Sleep");
    EXPECT_FLOAT_EQ(option->InteractTime(), 0.25f);
    EXPECT_EQ(option->Owner()->Layer(), SleepingPlaceInteraction::InteractableLayer);
    EXPECT_EQ(option->Owner()->GetTransform().Find("Pillow")->Owner()->Layer(),
              SleepingPlaceInteraction::InteractableLayer);
}

// Declining must leave no trace, so the test waits just as long as a full sleep takes; a sleep
// that began late would then show in the clock, the tips or the fade image.
TEST_F(SleepTest, ClosingTheDialogChangesNothing) {
    const float before = day->DayCycle.Value();
    option->Use();
    ASSERT_TRUE(Dialog()->Owner()->ActiveSelf());
    EXPECT_EQ(Dialog()->_titleText->GetText(), SleepingPlaceInteraction::Title);
    Dialog()->CloseButton->Click();
    Frames(12, Step);
    EXPECT_FALSE(Dialog()->Owner()->ActiveSelf());
    EXPECT_FALSE(place->IsSleeping());
    // The comparison is exact because the clock's huge update interval keeps ordinary frames from
    // moving it.
    EXPECT_EQ(day->DayCycle.Value(), before);
    EXPECT_TRUE(tips->seen.empty());
    EXPECT_FALSE(Fade()->Owner()->ActiveSelf());
}

TEST_F(SleepTest, FullStatsSkipAQuarterDayAndTheHomeMovesToTheBedside) {
    // Starting at the full day length of 2700 forces the wrap: a quarter day is 675, 2700 + 675 =
    // 3375, and taking off one day leaves 675. In the tip, a quarter of 24 hours reads as
    // 06:00:00.
    day->DayCycle.SetValue(DayProgressManager::DayLength);
    SleepThrough();
    EXPECT_NEAR(day->DayCycle.Value(), 675.0f, 1e-3f) << "2700 + 675 wraps round";
    ASSERT_EQ(tips->seen.size(), 1u);
    EXPECT_EQ(tips->seen[0].Message(), "You slept for 06:00:00");
    // The new home is where the player stood when going to sleep, not the position of the bed,
    // which was never moved. The second check reads the saved copy, so both the live and the
    // stored location have to be updated.
    Testing::ExpectNear(deaths->SpawnLocation(), {-2.0f, 0.0f, -3.5f}, "home");
    Testing::ExpectNear(PlayerDeathManager::SavedSpawnLocation(), {-2.0f, 0.0f, -3.5f}, "SPAWN_KEY");
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(SleepTest, NearlyEmptyHungerCutsTheSleepShort) {
    // 10 ticks of drain leave hunger at 0 (the tenth is the one that empties it, and is not counted).
    metrics->IsStatsTick = false;
    // The drain constant is negative, so the minus sign gives a positive store worth 9.5 ticks.
    // After nine ticks half a tick's worth is left, and the tenth brings it to 0 and ends the
    // sleep.
    metrics->Hunger().SetValue(-Game::Player::HumanoidMetrics::BASE_HUNGER_DRAIN * 9.5f);
    day->DayCycle.SetValue(1000.0f);
    SleepThrough();
    // Each counted tick moves the clock by one unit, so nine of them turn 1000 into 1009 instead
    // of the 675 units of a full sleep. As time of day that is 9 / 2700 of 86400 seconds, or 288
    // seconds, shown as 00:04:48.
    EXPECT_NEAR(day->DayCycle.Value(), 1009.0f, 1e-3f);
    ASSERT_EQ(tips->seen.size(), 1u);
    EXPECT_EQ(tips->seen[0].Message(), "You slept for 00:04:48") << "9 units of 2700 of a day";
}

}  // namespace
