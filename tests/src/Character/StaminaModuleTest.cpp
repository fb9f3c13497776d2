// Stamina: the pause after a draw, the refill rate and its end, refused draws and the fraction event.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Character/Humanoid/StaminaModule.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

using Game::Character::Humanoid::StaminaModule;

namespace {

// Lets the stamina component run in engine frames of 0.1 s and watches it through its value and
// its two events. Draws happen between frames, so the tests without further frames see no refill.
// The listeners are attached before the first frame and collect the failures and the fractions,
// which shows how often an event was raised and not only its last value.
class StaminaTest : public Testing::EngineFixture {
protected:
    StaminaTest() {
        stamina = Engine::SceneObject::Create("Player")->AddComponent<StaminaModule>();
        stamina->OnStaminaDrowFailed = std::make_shared<Effects::ScriptableEvents::ScriptableEvent<>>();
        stamina->OnStaminaDrowFailed->OnInvoke.Add([this] { ++failed; });
        stamina->OnStaminaPercentsChange = std::make_shared<Effects::ScriptableEvents::FloatScriptableEvent>();
        stamina->OnStaminaPercentsChange->OnExecute.Add([this](float f) { fractions.push_back(f); });
        Frame(0.1f);
    }
    float Value() { return stamina->Stamina().Value(); }

    StaminaModule* stamina = nullptr;
    int failed = 0;
    std::vector<float> fractions;
};

TEST_F(StaminaTest, ADrawPausesTheRefillForASecondThenItRisesTenASecond) {
    EXPECT_EQ(Value(), 100.0f);  // made on first access, full
    EXPECT_EQ(stamina->Stamina().MaxValue(), 100.0f);
    ASSERT_TRUE(stamina->TryStaminaDrow(95.0f));
    // One event for one draw, carrying what is left: (100 - 95) / 100 = 0.05.
    EXPECT_EQ(fractions, std::vector<float>{0.05f});

    Frames(9, 0.1f);  // 0.9 s
    EXPECT_EQ(Value(), 5.0f);
    Frames(11, 0.1f);  // 2.0 s: about one second of refill
    // The first second is the pause and the other refills 10, so 5 becomes 15. One frame adds 1,
    // which is the tolerance for where the pause ends.
    EXPECT_NEAR(Value(), 15.0f, 1.0f + 1e-3f);
    // Ten seconds could refill 100 and only about 85 are missing, so the value has to stop at the
    // maximum.
    Frames(100, 0.1f);
    EXPECT_EQ(Value(), 100.0f);
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
    const std::size_t heard = fractions.size();
    Frames(5, 0.1f);  // full: nothing more
    EXPECT_EQ(fractions.size(), heard);
}

TEST_F(StaminaTest, ARefusedDrawRaisesTheFailureAndDrawsNothing) {
    stamina->DrowStamina(90.0f);
    // Ten are left, so 10.5 is refused while exactly 10 is accepted below.
    EXPECT_FALSE(stamina->TryStaminaDrow(10.5f));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Value(), 10.0f);
    EXPECT_TRUE(stamina->TryStaminaDrow(10.0f));
    EXPECT_EQ(Value(), 0.0f);
    stamina->DrowStamina(30.0f);  // never refused, clamped at the minimum
    EXPECT_EQ(Value(), 0.0f);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(stamina->IsStaminaDrowing());
}

TEST_F(StaminaTest, CanDrowComparesTheAttacksStaminaValue) {
    Game::DataBase::Classes::AttackBalance attack;
    attack.StaminaValue = 40.0f;
    EXPECT_FALSE(stamina->CanDrow(nullptr));
    // Asking draws nothing: after this call 60 can still be taken and leave 40.
    EXPECT_TRUE(stamina->CanDrow(&attack));
    stamina->DrowStamina(60.0f);
    // 100 - 60 = 40 equals the attack's value, which is enough; half a point less is not.
    EXPECT_TRUE(stamina->CanDrow(&attack));
    stamina->DrowStamina(0.5f);
    EXPECT_FALSE(stamina->CanDrow(&attack));
}

}  // namespace
