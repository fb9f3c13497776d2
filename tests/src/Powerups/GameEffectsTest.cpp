// The game's effects: the experience bonus and the premium account on the player's level, healing
// over time, the daily bonus on the game clock, the premium restore, and the effects that travel with
// a slot from one load to the next (one copy per effect after any load).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../Storage/StorageFixture.h"
#include "CommonCode/Portable/Extensions/Anticheat/SafePlayerPrefs.h"
#include "CommonCode/Scriptable/Powerups/ContinuousHealEffect.h"
#include "CommonCode/Scriptable/Powerups/DailyExperienceController.h"
#include "CommonCode/Scriptable/Powerups/EffectsController.h"
#include "CommonCode/Scriptable/Powerups/EffectsFactory.h"
#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"
#include "CommonCode/Scriptable/Powerups/EffectsSaveController.h"
#include "CommonCode/Scriptable/Powerups/ExperienceBonusEffect.h"
#include "CommonCode/Scriptable/Powerups/HealupEffect.h"
#include "CommonCode/Scriptable/Powerups/PremiumAccountEffect.h"
#include "CommonCode/Scriptable/Powerups/PremiumAccountEffectController.h"
#include "CommonCode/Scriptable/Powerups/TastyFoodEffect.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Shop/ShopHistoryData.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/serialization/JsonSerializer.h"

using namespace Effects::PowerupEffects;
using Game::Player::PlayerLevelManager;
using Patterns::Portable::Extensions::Anticheat::SafePlayerPrefs;
using Patterns::SaveSystems::SaveController;

namespace {

template <class T>
std::shared_ptr<T> Asset(const std::string& id) {
    auto asset = std::make_shared<T>();
    asset->_effectId = id;
    return asset;
}

// Puts the game's own effects on a full player with level, health and carrier, next to the
// controllers that grant, save and restore them. Tests work on the assets directly or raise the
// static start, save and load events.
class GameEffects : public StorageTests::StorageFixture {
protected:
    GameEffects() : StorageFixture(true) {
        bonus = Asset<ExperienceBonusEffect>("bonus");
        // A full pool of 100 bonus experience that adds half of each gain.
        bonus->_data = {100.0f, 0.5f, 100.0f};
        premium = Asset<PremiumAccountEffect>("premium");
        premium->ExperiencePercents = 0.25f;
        heal = Asset<ContinuousHealEffect>("heal");
        heal->_totalHeal = 100.0f;
        // Total time and time left are both set, so the effect starts full, at progress 1.
        heal->_time = heal->_executionTime = 10.0f;
        {
            // The controllers get their effect assets inside the batch, before their creation
            // steps run.
            Engine::Runtime::Batch batch(*runtime);
            auto* host = Engine::SceneObject::Create("Effects");
            host->AddComponent<EffectsFactory>()->_possibleEffects = {bonus, premium, heal};
            controller = host->AddComponent<EffectsController>();
            saver = host->AddComponent<EffectsSaveController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(controller), Engine::Ref<Engine::Component>(saver)};
            daily = host->AddComponent<DailyExperienceController>();
            daily->_effect = bonus;
            premiumController = host->AddComponent<PremiumAccountEffectController>();
            premiumController->_effect = premium;
        }
        Frame();
        Engine::SceneObject* object = nullptr;
        {
            // The whole body before the player's creation step, as a template copy has it.
            Engine::Runtime::Batch batch(*runtime);
            object = Engine::SceneObject::Create("Player");
            object->AddComponent<Game::Player::PlayerObject>();
            receiver = object->AddComponent<Game::CombatSystem::DamageReceiver>();
            // Health starts at 100 and has room up to 600, so the largest total below, about 328,
            // is not cut off by the upper limit.
            receiver->SetHealth(std::make_shared<Patterns::RangedFloat::RangedFloatValue>(0.0f, 600.0f, 100.0f));
            level = object->AddComponent<PlayerLevelManager>();
        }
        Frame();  // the player's start: the daily bonus of a first start, taken back for a clean carrier
        // The player's own carrier (its PlayerEffectHandler).
        carrier = object->GetComponent<EffectsHandlerComponent>();
        EXPECT_NE(carrier, nullptr);
        // Ends the daily bonus granted on the player's start; otherwise its share would be part of
        // the experience sums below.
        carrier->Clear();
    }
    ~GameEffects() override {
        // These events are static and outlive the fixture, so their handlers have to go before the
        // next test raises them. The rate key lies in the player preferences and is deleted for
        // the same reason.
        PlayerLevelManager::OnExperienceAdd().Clear();
        Game::Player::PlayerObject::OnPlayerStart().Clear();
        SaveController::ResetForTests();
        SafePlayerPrefs::DeleteKey(PremiumAccountEffectController::EXPERIENCE_RATE_KEY);
    }

    // Running copies of that id on the player.
    int Running(const std::string& id) {
        // The comparison adds 1 or 0. Counting, rather than asking whether the effect runs, is
        // what exposes a doubled copy after a load.
        int n = 0;
        for (const auto& e : carrier->Effects()) n += e->EffectId() == id;
        return n;
    }
    std::shared_ptr<Packages::SQLiteDatabase::DatabasePrefs::DataBasePrefs> Prefs() {
        return Game::DataBase::DataBaseManager::DataBasePrefs();
    }
    EffectsModel& Model() { return *controller->Model(); }

    std::shared_ptr<ExperienceBonusEffect> bonus;
    std::shared_ptr<PremiumAccountEffect> premium;
    std::shared_ptr<ContinuousHealEffect> heal;
    EffectsController* controller = nullptr;
    EffectsSaveController* saver = nullptr;
    DailyExperienceController* daily = nullptr;
    PremiumAccountEffectController* premiumController = nullptr;
    Game::CombatSystem::DamageReceiver* receiver = nullptr;
    PlayerLevelManager* level = nullptr;
    EffectsHandlerComponent* carrier = nullptr;
};

TEST_F(GameEffects, TheExperienceBonusAddsItsShareUntilThePoolIsSpent) {
    carrier->ApplyEffect(bonus);
    EXPECT_EQ(level->BonusExperience(), 100.0f);
    level->AddExperience(40.0f);
    EXPECT_EQ(level->Experience(), 60.0f);  // 40 and half of it
    EXPECT_EQ(level->BonusExperience(), 80.0f);
    // 40 x 0.5 = 20 is taken from the pool of 100, and progress is the part left: 80 / 100.
    EXPECT_FLOAT_EQ(Model().GetEffectData(0, "bonus")->Progress, 0.8f);
    auto running = std::dynamic_pointer_cast<ExperienceBonusEffect>(carrier->Effects().front());

    // Only 80 is left, but the full half of 200 is paid: 60 + 200 + 100 = 360, which takes the
    // pool to -20. The effect is still running at this point; it is the next frame that ends it.
    level->AddExperience(200.0f);  // the last grant is not cut
    EXPECT_EQ(level->Experience(), 360.0f);
    EXPECT_EQ(running->_data._lastExperience, -20.0f);
    Frame();
    EXPECT_EQ(Running("bonus"), 0);
    EXPECT_FALSE(Model().IsExists(0, "bonus"));
    EXPECT_EQ(running->_data._lastExperience, 100.0f);  // refilled when it ended
    level->AddExperience(10.0f);
    EXPECT_EQ(level->Experience(), 370.0f);  // no bonus any more
}

TEST_F(GameEffects, ThePremiumAccountAddsItsShareOfEveryGainAndNeverEnds) {
    carrier->ApplyEffect(premium);
    level->AddExperience(100.0f);
    Frames(3);
    level->AddExperience(40.0f);
    // 100 + 25, then 40 + 10. The frames in between show that no time limit applies.
    EXPECT_EQ(level->Experience(), 175.0f);
    EXPECT_EQ(Running("premium"), 1);
    EXPECT_TRUE(Model().IsExists(0, "premium"));
}

TEST_F(GameEffects, OnlyThePlayersCarrierGetsTheExperienceAndTimedHealEffects) {
    auto* other = Engine::SceneObject::Create("Crate")->AddComponent<EffectsHandlerComponent>();
    // Any id other than the player's would do. The effects are accepted by this carrier, but the
    // player's experience gains no share and the player's health does not move.
    other->handlerId = 7;
    other->ApplyEffect(premium);
    other->ApplyEffect(heal);
    level->AddExperience(100.0f);
    Frames(5);
    EXPECT_EQ(level->Experience(), 100.0f);
    EXPECT_EQ(receiver->Health().Value(), 100.0f);
}

TEST_F(GameEffects, TimedHealingGrowsAsItsTimeRunsOutAndIsFullAgainWhenItEnds) {
    carrier->ApplyEffect(heal);
    auto running = std::dynamic_pointer_cast<ContinuousHealEffect>(carrier->Effects().front());
    std::vector<float> gains;
    for (int i = 0; i < 4; ++i) {
        // Measured per frame, because each gain depends on the time that is left when the frame
        // begins.
        const float before = receiver->Health().Value();
        Frame(2.0f);
        gains.push_back(receiver->Health().Value() - before);
    }
    // 100 x 2 / 10, / 8, / 6, / 4
    EXPECT_FLOAT_EQ(gains[0], 20.0f);
    EXPECT_FLOAT_EQ(gains[3], 50.0f);
    // 2 of 10 seconds are left after four frames of 2 s.
    EXPECT_FLOAT_EQ(running->Progress(), 0.2f);
    EXPECT_EQ(Model().GetEffectData(0, "heal")->Progress, 1.0f);  // never reported
    // The last frame heals 100 x 2 / 2 = 100 and ends the effect, and the time left is set back to
    // 10.
    Frame(2.0f);
    EXPECT_EQ(Running("heal"), 0);
    EXPECT_EQ(running->ExecutionTime(), 10.0f);
    EXPECT_FLOAT_EQ(receiver->Health().Value(), 100.0f + 20 + 25 + 33.333336f + 50 + 100);
}

// Neither effect is in the factory's list; ApplyEffect takes an asset directly, and the factory is
// needed only to make one from an id.
TEST_F(GameEffects, AHealOnceRaisesAnyHealthAndTastyFoodIsNotMadeYet) {
    auto healup = Asset<HealupEffect>("healup");
    healup->HealValue = 30.0f;
    carrier->ApplyEffect(healup);
    EXPECT_EQ(receiver->Health().Value(), 130.0f);
    carrier->ApplyEffect(Asset<TastyFoodEffect>("tasty"));
    EXPECT_EQ(Running("tasty"), 0);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Effect \"tasty\" failed to start"));
}

TEST_F(GameEffects, TheDailyBonusFollowsTheStoredTime) {
    struct Case {
        const char* name;
        std::optional<double> storedIn;  // seconds from now; none: no key
        const char* text;                // a stored text instead
        // Whether the bonus starts, and below it whether a new time is stored. The two differ for
        // an unreadable text: no bonus that time, but a good time replaces the text so that the
        // following starts can read it.
        bool granted;
        bool written;
    };
    const Case cases[] = {
        {"first start", std::nullopt, nullptr, true, true},
        {"under a day", 3600.0, nullptr, false, false},
        {"exactly at the time", 0.0, nullptr, true, true},
        {"unreadable", std::nullopt, "tomorrow", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the copy from the case before, which would otherwise still be counted.
        carrier->Clear();
        Prefs()->DeleteKey(DailyExperienceController::ExperienceBonusKey);
        // Read once before the start event. No frame runs until the check, so the controller works
        // with the same time and the stored text can be compared exactly.
        const auto now = Systems::TimeManager::TimeManager::RuntimeTime();
        std::string stored = c.text ? c.text : "";
        if (c.storedIn) stored = now.AddSeconds(*c.storedIn).ToString();
        // An empty text stands for the first start: no key is written at all.
        if (!stored.empty()) Prefs()->WriteKey(DailyExperienceController::ExperienceBonusKey, stored);

        Game::Player::PlayerObject::PlayerStart();
        EXPECT_EQ(Running("bonus"), c.granted ? 1 : 0);
        const auto text = Prefs()->GetKey<std::string>(DailyExperienceController::ExperienceBonusKey);
        // A day counted from this start, not from the time stored before. Under a day the old text
        // stays untouched, so starting the game often does not push the bonus further away.
        EXPECT_EQ(text, c.written ? now.AddDays(1).ToString() : stored);
        if (c.text) {
            EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Cant parse time tomorrow"));
        }
    }
}

TEST_F(GameEffects, ThePremiumAccountComesBackFromALegacyRateOrThePurchase) {
    struct Case {
        const char* name;
        float rate;  // 0: no key
        bool bought;
        bool started;
    };
    // A rate above 1 or the purchase is enough by itself; a rate of exactly 1 means no bonus and
    // starts nothing.
    for (const Case c : {Case{"legacy rate", 1.5f, false, true}, Case{"bought", 0, true, true},
                         Case{"rate of 1", 1.0f, false, false}, Case{"neither", 0, false, false}}) {
        SCOPED_TRACE(c.name);
        carrier->Clear();
        // The purchase row of one case would otherwise start the effect in the next.
        Db()->DeleteAll<ShopHistoryData>();
        if (c.rate > 0) SafePlayerPrefs::SetFloat(PremiumAccountEffectController::EXPERIENCE_RATE_KEY, c.rate);
        if (c.bought) Db()->WriteSingle(std::make_shared<ShopHistoryData>(ShopHistoryData{1001, 1, {}}), true);
        SaveController::OnLoad().Raise("load", 1);
        EXPECT_EQ(Running("premium"), c.started ? 1 : 0);
        // A rate that is turned into the effect is used up and its key deleted, while a rate of 1
        // is left in place. The other two cases had no key to begin with.
        EXPECT_EQ(SafePlayerPrefs::HasKey(PremiumAccountEffectController::EXPERIENCE_RATE_KEY), c.rate == 1.0f);
        SafePlayerPrefs::DeleteKey(PremiumAccountEffectController::EXPERIENCE_RATE_KEY);
    }
    // A second load restores it again, as one copy.
    Db()->WriteSingle(std::make_shared<ShopHistoryData>(ShopHistoryData{1001, 1, {}}), true);
    SaveController::OnLoad().Raise("load", 1);
    SaveController::OnLoad().Raise("load", 1);
    EXPECT_EQ(Running("premium"), 1);
}

TEST_F(GameEffects, RunningEffectsTravelWithTheSlotAsOneCopyEach) {
    carrier->ApplyEffect(bonus);
    carrier->ApplyEffect(premium);
    level->AddExperience(40.0f);  // bonus at 0.8
    SaveController::OnSave().Raise("save", 1);
    // The save may still sit in an open transaction, so it is committed before the stored text is
    // read.
    Db()->CommitTransactions();
    const auto text = Prefs()->GetKey<std::string>(EffectsSaveController::SaveKey);
    EXPECT_NE(text.find("\"HandlerEffects\""), std::string::npos);

    // A later load in this run: the bonus that still runs keeps its own progress, the premium that
    // went is restored.
    level->AddExperience(20.0f);  // bonus at 0.7
    carrier->DiscardEffect(carrier->RunningEffect("premium"));
    SaveController::OnLoad().Raise("load", 1);
    EXPECT_EQ(Running("bonus"), 1);
    EXPECT_EQ(Running("premium"), 1);
    // Taking the saved 0.8 would hand back bonus experience already spent: the pool would be 80
    // again.
    EXPECT_FLOAT_EQ(Model().GetEffectData(0, "bonus")->Progress, 0.7f);
    EXPECT_EQ(level->BonusExperience(), 70.0f);
    const float before = level->Experience();
    level->AddExperience(10.0f);
    // Both shares are taken from the plain 10: 5 for the bonus and 2.5 for the premium. Applied
    // one on top of the other they would give 8.75, and a doubled copy would add its share twice.
    EXPECT_FLOAT_EQ(level->Experience(), before + 10 + 5 + 2.5f);  // each share once
    EXPECT_EQ(Model().Data()->handlerEffects.size(), 2u);
}

TEST_F(GameEffects, AnUnreadableEffectsRecordIsSkippedAndTheNextSaveWritesAGoodOne) {
    Prefs()->WriteKey(EffectsSaveController::SaveKey, std::string("{not json"));
    // Running before the load, so the check after it shows that a bad record does not disturb
    // effects already on the player.
    carrier->ApplyEffect(premium);
    SaveController::OnLoad().Raise("load", 1);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "PLAYER_EFFECTS_DATA is not readable"));
    EXPECT_EQ(Running("premium"), 1);
    // The save writes the effects that run now over the broken text, so the slot recovers by
    // itself with the next save.
    SaveController::OnSave().Raise("save", 1);
    const auto text = Prefs()->GetKey<std::string>(EffectsSaveController::SaveKey);
    EXPECT_TRUE(Engine::JsonSerializer::Deserialize<EffectsModelData>(text).Ok()) << text;
}

}  // namespace
