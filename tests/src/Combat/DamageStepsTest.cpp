// The damage steps of a receiver: their order, the block cone and its stamina, the armour table, and
// the receiver's health and balance binding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "CombatWorld.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/Character/Player/Attack/InvulAnimatorListener.h"
#include "Game/CombatSystem/ArmourModule.h"
#include "Game/CombatSystem/DamageReceiverList.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/CombatSystem/SimpleBlockModule.h"
#include "Game/CombatSystem/SimpleInvulModule.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/UI/MetricUIIndicator.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using Engine::LogLevel;
using Engine::Vector3;
using Game::Character::Humanoid::StaminaModule;
using Game::CombatSystem::ArmourModule;
using Game::CombatSystem::DamageReceiver;
using Game::CombatSystem::DummyArmourModule;
using Game::CombatSystem::IArmourModule;
using Game::CombatSystem::IInvulModule;
using Game::CombatSystem::SimpleBlockModule;
using Game::DataBase::Classes::ArmourData;
using Game::DataBase::Classes::AttackBalance;
using Game::DataBase::Classes::AttackData;
using Game::Environment::IBlockModule;

// Unlike CombatTests::Attack, the second argument here is the strength, set alike for pierce,
// slash and crush. Its default of 0 suits tests that call the block directly or use the
// pass-through armour. Anything that goes through ArmourModule has to give a strength.
AttackData Attack(float damage, float strength = 0.0f, float staminaDamage = 0.0f) {
    AttackData a;
    a.DamageScores = damage;
    a.Pierce = a.Slash = a.Crush = strength;
    a.StaminaDamage = staminaDamage;
    return a;
}

// One defence serves all three damage kinds, so the penetration of an Attack() is three times a
// single difference, divided by 100.
std::shared_ptr<ArmourData> Armour(float defence, float absorption) {
    auto a = std::make_shared<ArmourData>();
    a->SetPierceDefence(defence);
    a->SetSlashDefence(defence);
    a->SetCrushDefence(defence);
    a->SetDamageAbsorption(absorption);
    return a;
}

// Records the order in which the steps ran.
struct Trace {
    // One entry for each step that ran. The Calculate entries carry the damage that reached the
    // step, cut to an integer, so they prove both the order and what the earlier steps had taken
    // off.
    std::vector<std::string> steps;
};
// The three trace modules take off 1, 2 and 3, so a skipped or doubled step shows in the total.
// Each logs the damage before it subtracts, which makes the entry the incoming value.
class TraceInvul : public IInvulModule {
public:
    // The trace is borrowed, not owned, so it has to outlive the last calculation that runs
    // through the module.
    explicit TraceInvul(Trace& t) : t_(t) {}
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    void Process(AttackData& a) override {
        t_.steps.push_back("invul " + std::to_string(static_cast<int>(a.DamageScores)));
        a.DamageScores -= 1.0f;
    }
    Trace& t_;
};
class TraceBlock : public IBlockModule {
public:
    explicit TraceBlock(Trace& t) : t_(t) {}
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    Engine::Event<const AttackData&>& OnBlock() override { return onBlock_; }
    void ProcessBlock(AttackData& a, const Vector3&) override {
        t_.steps.push_back("block " + std::to_string(static_cast<int>(a.DamageScores)));
        a.DamageScores -= 2.0f;
    }
    void PreviewBlock(AttackData& a, const Vector3&) const override {
        // The preview entries have their own wording, so the trace tells whether the receiver took
        // the const preview path or ProcessBlock, although both subtract the same 2.
        t_.steps.push_back("preview block");
        a.DamageScores -= 2.0f;
    }
    Trace& t_;
    Engine::Event<const AttackData&> onBlock_;
};
class TraceArmour : public IArmourModule {
public:
    explicit TraceArmour(Trace& t) : t_(t) {}
    void ProcessArmour(AttackData& a) override {
        t_.steps.push_back("armour " + std::to_string(static_cast<int>(a.DamageScores)));
        a.DamageScores -= 3.0f;
    }
    AttackData CalculateDamage(const AttackData& a) const override {
        // The method is const but can still write here, because the constness of the module does
        // not extend to the object its reference member names.
        t_.steps.push_back("preview armour");
        AttackData c(a);
        c.DamageScores -= 3.0f;
        return c;
    }
    bool CanBeDamaged(const std::vector<AttackData>&) const override { return true; }
    Trace& t_;
};

class DamageSteps : public Testing::EngineFixture {
protected:
    // A receiver at the origin facing +z, with a stamina module of `stamina` (none when negative).
    DamageReceiver* Receiver(float stamina = -1.0f) {
        Engine::SceneObject* o = Engine::SceneObject::Create("Target");
        auto* r = o->AddComponent<DamageReceiver>();
        if (stamina >= 0.0f) {
            // The stamina module sits on the same object, where Stamina() looks it up again, and
            // the block gets a pointer to it to draw from.
            auto* s = o->AddComponent<StaminaModule>();
            s->Stamina().SetValue(stamina);
            r->SetBlock(std::make_shared<SimpleBlockModule>(r, s));
        }
        // This comes after SetBlock so that Block() already returns the stamina-backed module.
        // With a negative stamina it switches on the block the receiver supplies by itself.
        r->Block().SetIsActive(true);
        // The pass-through armour leaves the damage alone, so the tests see only the effect of
        // invulnerability and block, and no error about a missing armour module.
        r->SetArmour(std::make_shared<DummyArmourModule>());
        return r;
    }
    // A receiver made with a negative stamina has no such module, so check the case before using
    // the result.
    static StaminaModule* Stamina(DamageReceiver* r) { return r->GetComponent<StaminaModule>(); }
};

TEST_F(DamageSteps, CalculateRunsInvulThenBlockThenArmourOnACopy) {
    Trace trace;
    DamageReceiver* r = Receiver();
    r->SetInvul(std::make_shared<TraceInvul>(trace));
    r->SetBlock(std::make_shared<TraceBlock>(trace));
    r->SetArmour(std::make_shared<TraceArmour>(trace));
    const AttackData sent = Attack(20.0f);

    // 20 - 1 - 2 - 3 = 14. Had a step been left out, the result would be off by exactly that
    // step's amount.
    EXPECT_FLOAT_EQ(r->CalculateDamage(sent, nullptr).DamageScores, 14.0f);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"invul 20", "block 19", "armour 17"}));
    // The caller's attack must stay as it was, since the same `sent` is reused for the preview and
    // for the run without armour below.
    EXPECT_FLOAT_EQ(sent.DamageScores, 20.0f);

    trace.steps.clear();
    EXPECT_FLOAT_EQ(r->PreviewDamage(sent, nullptr).DamageScores, 14.0f);
    // Invulnerability has no preview variant and runs through the same Process in both paths.
    // Block and armour switch to their const counterparts.
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"invul 20", "preview block", "preview armour"}));

    // No armour: the error, and the damage after invulnerability and block.
    r->SetArmour(nullptr);
    // A missing armour module is skipped rather than fatal: 20 - 1 - 2 = 17, with the error logged
    // under the object's name.
    EXPECT_FLOAT_EQ(r->CalculateDamage(sent, nullptr).DamageScores, 17.0f);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[DamageReceiver] Null Armour Module Target"));
}

TEST_F(DamageSteps, TheCalculationMakesNoInvulModuleButAnActiveOneTakesEverything) {
    DamageReceiver* r = Receiver();
    // With the block off and the pass-through armour in place, only invulnerability can change the
    // 20.
    r->Block().SetIsActive(false);
    EXPECT_FLOAT_EQ(r->CalculateDamage(Attack(20.0f), nullptr).DamageScores, 20.0f);
    // No module was set by this test, yet Invul() hands one out to switch on. From then on the
    // same attack comes out as 0.
    r->Invul().SetIsActive(true);
    EXPECT_FLOAT_EQ(r->CalculateDamage(Attack(20.0f), nullptr).DamageScores, 0.0f);
}

TEST_F(DamageSteps, TheBlockCoversFortyDegreesInThreeDimensions) {
    // The last direction below 40 degrees (as the engine measures it) and the first at 40, turning
    // `forward` toward `side`.
    const auto edge = [](Vector3 side) {
        const float r = 40.0f * Engine::Mathf::Deg2Rad;
        // The sine only gives a starting point of about 3.21, with the forward part fixed at about
        // 3.83. Rounding may put the measured angle on either side of 40, so the loops then move
        // `s` one representable float at a time: down until Angle reads below 40, then up until it
        // reads 40 or more.
        float s = 5.0f * std::sin(r);
        const float c = 5.0f * std::cos(r);
        while (Vector3::Angle(Vector3::Forward(), side * s + Vector3(0, 0, c)) >= 40.0f) s = std::nextafter(s, 0.0f);
        // Kept before the second loop moves `s` on, so one call returns a direction on each side
        // of the limit.
        float below = s;
        while (Vector3::Angle(Vector3::Forward(), side * s + Vector3(0, 0, c)) < 40.0f) s = std::nextafter(s, 10.0f);
        return std::pair{side * below + Vector3(0, 0, c), side * s + Vector3(0, 0, c)};
    };
    // The limit is probed sideways and upwards, because a check that flattened the direction to
    // the ground would pass the first pair and fail the second.
    const auto [belowRight, atRight] = edge(Vector3::Right());
    const auto [belowUp, atUp] = edge(Vector3::Up());
    struct Case {
        const char* what;
        Vector3 sender;
        bool blocked;
    };
    // The limit itself is outside: 40 degrees is not blocked. A sender on the receiver's own spot
    // gives a zero direction, which counts as being in front.
    const Case cases[] = {
        {"straight ahead", {0, 0, 5}, true}, {"just under 40 degrees", belowRight, true},
        {"40 degrees", atRight, false},      {"just under 40 degrees up", belowUp, true},
        {"40 degrees up", atUp, false},      {"straight above", {0, 5, 0}, false},
        {"behind", {0, 0, -5}, false},       {"on the spot (degenerate)", {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        // A new receiver for each case starts at 100 stamina, so the cost of one blocked hit does
        // not carry over into the next case.
        DamageReceiver* r = Receiver(100.0f);
        AttackData a = Attack(30.0f, 0.0f, 5.0f);
        r->Block().ProcessBlock(a, c.sender);
        EXPECT_EQ(a.DamageScores == 0.0f, c.blocked) << c.what;
        // A blocked hit costs its stamina damage, 100 - 5 = 95. A hit from outside the cone must
        // cost nothing.
        EXPECT_FLOAT_EQ(Stamina(r)->Stamina().Value(), c.blocked ? 95.0f : 100.0f) << c.what;
    }
}

TEST_F(DamageSteps, ABlockWithoutStaminaLeftLetsTheWholeHitThrough) {
    struct Case {
        const char* what;
        float stamina;  // none when negative
        bool blocked;
        float staminaAfter;
    };
    // Stamina has to remain after the cost: 30 - 10 leaves 20 and blocks, while 10 - 10 leaves 0
    // and fails. The last row's staminaAfter is not compared, as there is no module to read.
    const Case cases[] = {
        {"enough stamina", 30.0f, true, 20.0f},
        {"runs out on this hit", 10.0f, false, 0.0f},
        {"no stamina module", -1.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        DamageReceiver* r = Receiver(c.stamina);
        int blocks = 0;
        r->Block().OnBlock().Add([&](const AttackData&) { ++blocks; });

        // The preview goes first on the same receiver. If it spent stamina, the first case would
        // end at 10 instead of 20, so the later stamina check also proves the preview free of side
        // effects.
        AttackData preview = Attack(30.0f, 0.0f, 10.0f);
        r->Block().PreviewBlock(preview, {0, 0, 5});
        EXPECT_EQ(preview.DamageScores == 0.0f, c.blocked) << c.what << ": the preview's verdict is the same";
        EXPECT_EQ(blocks, 0) << c.what;

        AttackData a = Attack(30.0f, 0.0f, 10.0f);
        r->Block().ProcessBlock(a, {0, 0, 5});
        // There is no partial block. In the second case the stamina is used up and the full 30
        // still comes through, without OnBlock being raised.
        EXPECT_FLOAT_EQ(a.DamageScores, c.blocked ? 0.0f : 30.0f) << c.what;
        EXPECT_EQ(blocks, c.blocked ? 1 : 0) << c.what;
        if (c.stamina >= 0.0f) {
            EXPECT_FLOAT_EQ(Stamina(r)->Stamina().Value(), c.staminaAfter) << c.what;
        }
    }
}

TEST_F(DamageSteps, AReplacingBlockModuleTakesOverTheBlockSubscribers) {
    DamageReceiver* r = Receiver(100.0f);
    int blocks = 0;
    r->Block().OnBlock().Add([&](const AttackData&) { ++blocks; });
    // Receiver(100.0f) installed a SimpleBlockModule, so the cast from the interface succeeds. The
    // new module takes its predecessor as a constructor argument.
    auto* earlier = dynamic_cast<SimpleBlockModule*>(&r->Block());
    auto replacement = std::make_shared<SimpleBlockModule>(r, Stamina(r), earlier);
    // The replacement is switched on and called directly, without SetBlock. The count of 1
    // therefore shows that the constructor alone carried the subscriber over.
    replacement->SetIsActive(true);
    AttackData a = Attack(10.0f);
    replacement->ProcessBlock(a, {0, 0, 1});
    EXPECT_EQ(blocks, 1);
}

TEST_F(DamageSteps, ArmourKeepsWhatThePenetrationLetsThroughLessTheAbsorption) {
    struct Case {
        const char* what;
        float strength, defence, absorption, damage, expected;
    };
    // Penetration is the sum of strength minus defence over the three kinds, divided by 100. In
    // the first row each difference is 50/3, so p = 0.5 and 100 x 0.5 - 10 = 40. With absorption
    // 60 the result would be -10 and stops at 0. In the fourth row 3 x 80 / 100 = 2.4 counts as 1,
    // leaving 100 - 5 = 95. The last row's negative absorption would give 60 and is capped at the
    // incoming 10.
    const Case cases[] = {
        {"p = 0.5, absorption 10", 50.0f / 3.0f + 10.0f, 10.0f, 10.0f, 100.0f, 40.0f},
        {"p = 0.5, absorption 60", 50.0f / 3.0f + 10.0f, 10.0f, 60.0f, 100.0f, 0.0f},
        {"defences above every strength", 20.0f, 30.0f, 0.0f, 100.0f, 0.0f},
        {"full penetration loses only the absorption", 90.0f, 10.0f, 5.0f, 100.0f, 95.0f},
        {"never more than came in", 100.0f, 0.0f, -50.0f, 10.0f, 10.0f},
    };
    for (const Case& c : cases) {
        ArmourModule armour(Armour(c.defence, c.absorption));
        const AttackData sent = Attack(c.damage, c.strength);
        EXPECT_NEAR(armour.CalculateDamage(sent).DamageScores, c.expected, 1e-3f) << c.what;
        AttackData inPlace = sent;
        // The in-place form has to agree with the copying one, so both are held against the same
        // expected value.
        armour.ProcessArmour(inPlace);
        EXPECT_NEAR(inPlace.DamageScores, c.expected, 1e-3f) << c.what;
    }
    // The static factor is unclamped: 3 x 80 / 100.
    AttackBalance spear;
    spear.Pierce = spear.Slash = spear.Crush = 90.0f;
    // This overload returns the bare penetration factor and not a damage, so it can exceed 1.
    EXPECT_FLOAT_EQ(ArmourModule::CalculateDamage(spear, *Armour(10.0f, 0.0f)), 2.4f);
}

TEST_F(DamageSteps, CanBeDamagedNeedsOneAttackThatGetsThrough) {
    ArmourModule armour(Armour(30.0f, 0.0f));
    DummyArmourModule dummy;
    // An empty list means opposite things to the two modules: real armour finds no attack that
    // gets through, the dummy never refuses.
    EXPECT_FALSE(armour.CanBeDamaged({}));
    EXPECT_TRUE(dummy.CanBeDamaged({}));
    // A strength equal to the defence penetrates by 0 and does not count. At 31 against 30 the
    // factor is 3 x 1 / 100 = 0.03, so 1.5 of the 50 damage passes and one such attack is enough.
    EXPECT_FALSE(armour.CanBeDamaged({Attack(50.0f, 10.0f), Attack(50.0f, 30.0f)}));
    EXPECT_TRUE(armour.CanBeDamaged({Attack(50.0f, 10.0f), Attack(50.0f, 31.0f)}));
    EXPECT_FLOAT_EQ(dummy.CalculateDamage(Attack(7.0f)).DamageScores, 7.0f);
}

TEST_F(DamageSteps, TheRegistryFindsReceiversByDistanceAndInvisibility) {
    auto list = std::make_shared<SciptableObjects::SerializableList::DamageReceiverList>("Damagable");
    Engine::SceneObject* creature = Engine::SceneObject::Create("Wolf");  // at the origin, facing +z
    struct Case {
        const char* what;
        Vector3 at;
        float invisibility;
        bool found;
    };
    // The radius is 10 and exclusive, so 9.9 is found and 10 is not. Invisibility shortens the
    // reach depending on direction: at 1 a receiver 6 behind is missed, while one 2 in front is
    // still found.
    const Case cases[] = {
        {"visible, inside the radius behind", {0, 0, -9.9f}, 0.0f, true},
        {"visible, exactly at the radius", {10, 0, 0}, 0.0f, false},
        {"hidden, 0.6 radius behind", {0, 0, -6}, 1.0f, false},
        {"hidden, 0.2 radius in front", {0, 0, 2}, 1.0f, true},
        {"over-hidden counts as hidden", {0, 0, -6}, 3.0f, false},
    };
    for (const Case& c : cases) {
        DamageReceiver* r = nullptr;
        {
            Engine::Runtime::Batch batch(*runtime);  // as a builder: fields first, then the hooks
            Engine::SceneObject* o = Engine::SceneObject::Create(c.what);
            o->GetTransform().SetPosition(c.at);
            r = o->AddComponent<DamageReceiver>();
            r->_damagableList = list;
            r->Invisibility = c.invisibility;
        }
        const auto found = list->GetEnvironment(creature->GetTransform(), 10.0f);
        EXPECT_EQ(std::find(found.begin(), found.end(), r) != found.end(), c.found) << c.what;
        // Disabling takes the receiver off the shared list, so the next case starts with an empty
        // one and the final check can hold.
        r->SetEnabled(false);
    }
    EXPECT_TRUE(list->Modules().empty()) << "a disabled receiver leaves the registry";
}

TEST_F(DamageSteps, TheInvulnerabilityRelayAnswersItsAnimationEvents) {
    auto* relay = Engine::SceneObject::Create("Model")->AddComponent<Game::Attack::InvulAnimatorListener>();
    std::vector<bool> seen;
    relay->OnInvulChangeActive.Add([&](bool on) { seen.push_back(on); });
    Engine::AnimationEvent e;
    e.functionName = "OnInvulEnable";
    // The handler is looked up by the name in the event, and the true result confirms that one was
    // found. Renaming either method would break the animation events without a compile error.
    EXPECT_TRUE(Engine::AnimationEventMethods::Invoke(*relay, e));
    e.functionName = "OnInvulDisable";
    EXPECT_TRUE(Engine::AnimationEventMethods::Invoke(*relay, e));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(DamageSteps, TheIndicatorTracksTheGivenMetricAndRefusesNone) {
    Engine::SceneObject* bar = Engine::SceneObject::Create("Health");
    auto* indicator = bar->AddComponent<Game::UI::MetricUIIndicator>();
    auto* text = bar->AddComponent<Engine::Text>();
    indicator->_displayText = text;
    indicator->DisplayFormat = "{0}%";
    // The arguments are minimum, maximum and value, so 10 out of 0 to 40 is shown as 25%.
    auto metric = std::make_shared<SerializedMetric>(
        std::make_shared<Patterns::RangedFloat::RangedFloatValue>(0.0f, 40.0f, 10.0f));
    indicator->SetTrackingMetric(metric);
    EXPECT_EQ(text->GetText(), "25%");
    metric->SetValue(30.0f);
    EXPECT_EQ(text->GetText(), "75%") << "it follows the value";
    // Only the value inside the wrapper is swapped. The indicator holds the wrapper, so it must
    // follow without a second SetTrackingMetric.
    metric->SetMetric(std::make_shared<Patterns::RangedFloat::RangedFloatValue>(0.0f, 8.0f, 1.0f));
    EXPECT_EQ(text->GetText(), "12%") << "a new value object: 12.5 rounds to even";

    indicator->SetTrackingMetric(nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[MetricUIIndicator] No metric to track"));
    EXPECT_EQ(indicator->LinkedMetric(), metric);
}

// The receiver's health and its binding to a balance, over a design database with one armour row.
class ReceiverBinding : public DamageSteps {
protected:
    // The folder, the database file and the save id source are all in place before the manager
    // component is created.
    ReceiverBinding() {
        Engine::Paths::SetPersistentFolder(temp.Str());
        // The values follow the column order: source, pierce, slash and crush defence, then damage
        // absorption.
        CombatTests::WriteDesignDatabase(temp.Str(), "('Rock', 40, 40, 40, 2)");
        Game::DataBase::DataBaseManager::SetSaveIdSource([] { return 1; });
        Engine::SceneObject::Create("~DataBaseManager")->AddComponent<Game::DataBase::DataBaseManager>();
    }
    ~ReceiverBinding() override {
        // The runtime goes first, while the folder and the save id source its components may use
        // are still set. Left to the base class, it would be torn down only after this body. Both
        // settings are static and would otherwise carry over into later tests.
        runtime.reset();
        Game::DataBase::DataBaseManager::SetSaveIdSource(nullptr);
        Engine::Paths::Reset();
    }
};

TEST_F(ReceiverBinding, HealthWithoutAHolderIsZeroToHundredAtFifty) {
    auto* r = Engine::SceneObject::Create("Bush")->AddComponent<DamageReceiver>();
    // This must come before the first Health() call, which creates the default metric on demand.
    EXPECT_EQ(r->_health, nullptr);
    EXPECT_FLOAT_EQ(r->Health().MinValue(), 0.0f);
    EXPECT_FLOAT_EQ(r->Health().MaxValue(), 100.0f);
    EXPECT_FLOAT_EQ(r->Health().Value(), 50.0f);
}

TEST_F(ReceiverBinding, InitializeSetsFullHealthAndTheArmourOfTheBalanceId) {
    auto* r = Engine::SceneObject::Create("Rock")->AddComponent<DamageReceiver>();
    r->Initialize(CombatTests::Balance("Rock", 30), "Rock");
    EXPECT_FLOAT_EQ(r->Health().MaxValue(), 30.0f);
    EXPECT_FLOAT_EQ(r->Health().Value(), 30.0f);
    auto* armour = dynamic_cast<ArmourModule*>(r->Armour().get());
    // A failed cast has to stop the test here, since the next line dereferences the pointer.
    ASSERT_NE(armour, nullptr);
    EXPECT_FLOAT_EQ(armour->ArmorData()->PierceDefence(), 40.0f);
    EXPECT_NE(dynamic_cast<SimpleBlockModule*>(&r->Block()), nullptr);

    // MaxHealth 0 keeps the metric; an unknown id gets the pass-through armour with a warning.
    const auto* before = &r->Health();
    r->Initialize(CombatTests::Balance("Stone", 0), "Stone");
    // The addresses are compared, not the values: whoever tracks the old metric must not be left
    // with a replaced one.
    EXPECT_EQ(&r->Health(), before);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Null Armour for : Stone"));
    EXPECT_NE(dynamic_cast<DummyArmourModule*>(r->Armour().get()), nullptr);

    // No balance: the error, and the balance and armour stay.
    const auto armourBefore = r->Armour();
    const auto balanceBefore = r->GetBalance();
    // The id is a valid one, so the missing balance is the only ground for refusal. The armour is
    // the dummy at this point, and loading the Rock row regardless would show up as a changed
    // pointer.
    r->Initialize(nullptr, "Rock");
    EXPECT_TRUE(log.Has(LogLevel::Exception, "Value cannot be null. (Parameter 'data')"));
    EXPECT_EQ(r->Armour(), armourBefore);
    EXPECT_EQ(r->GetBalance(), balanceBefore);
}

}  // namespace
