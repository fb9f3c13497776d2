/*
 * Checks offer conditions from two sides: how a condition judges a value against its configured
 * parameter, and what value the game's events carry. An event exposes its value through
 * ConditionData, SetData hands such a value to a condition, and IsActive then gives the verdict.
 * The tests mostly do these steps by hand, without a bus between event and condition. The last
 * test pushes events through a real bus and checks which handlers hear them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Architecture/EventManager/EventManager.h"
#include "Game/Offers/Conditions/ConditionEntity.h"
#include "Game/Offers/Conditions/ConditionEvents.h"
#include "support/EngineFixture.h"

using Scripts::Offers::ConditionEntity;
using Scripts::Offers::ConditionsConfig;
using Scripts::Offers::ConditionType;
using Scripts::Offers::ConditionValue;

namespace {

class ConditionsTest : public Testing::EngineFixture {};

struct CompareCase {
    const char* comparer;
    const char* param;
    std::optional<ConditionValue> actual;  // none: no event yet
    bool holds;
};

TEST_F(ConditionsTest, ComparersHoldAsTheirTableSays) {
    // The rows pin down the less obvious rules. Numeric comparers read true as 1 and the text "30"
    // as a number, and ignore spaces around the parameter. The "[,]" range includes both of its
    // ends, so 10 and 20 hold while 9 and 21 do not. "!=" holds when the value differs from at
    // least one listed entry: "a" passes against "a,b" but fails against "a".
    const std::vector<CompareCase> cases = {
        {">=", "5", std::nullopt, false},           {"!=", "a,b", std::nullopt, false},
        {">=", "5", ConditionValue(5), true},       {">=", "5", ConditionValue(4), false},
        {"==", "1,2,3", ConditionValue("2"), true}, {"==", "1,2,3", ConditionValue(2), false},  // a number is not text
        {">=", "1", ConditionValue(true), true},    {">=", "1", ConditionValue(false), false},
        {"!=", "a,b", ConditionValue("a"), true},   {"!=", "a,b", ConditionValue("zz"), true},
        {"!=", "a", ConditionValue("a"), false},    {"[,]", "10,20", ConditionValue(9), false},
        {"[,]", "10,20", ConditionValue(10), true}, {"[,]", "10,20", ConditionValue(15.5f), true},
        {"[,]", "10,20", ConditionValue(20), true}, {"[,]", "10,20", ConditionValue(21), false},
        {"<", "30", ConditionValue(29.2f), true},   {"<=", " 30 ", ConditionValue("30"), true},
        {">", "5", ConditionValue("abc"), false},   {">", "abc", ConditionValue(7), false},
        {"~", "5", ConditionValue(5), false},  // unknown comparer
    };
    for (const auto& c : cases) {
        // ConditionsConfig takes the parameter before the comparer, the reverse of CompareCase.
        // Both are text, so the compiler would not notice a swap.
        ConditionEntity condition(ConditionsConfig{"C", c.param, c.comparer, ConditionType::Level, true});
        // Without a value SetData is not called at all, which shows that a condition that has
        // heard nothing is inactive even for "!=".
        if (c.actual) condition.SetData(*c.actual);
        EXPECT_EQ(condition.IsActive(), c.holds)
            << c.comparer << " " << c.param << " with " << (c.actual ? c.actual->ToString() : "nothing");
    }
}

TEST_F(ConditionsTest, DeathCountArrivesAsTextAndHoldsBothForTextAndNumber) {
    ResurrectionWithoutDrone event(3);
    EXPECT_EQ(event.Type(), ConditionType::ResurrectionWithoutDrone);
    // The count goes in as the integer 3 and comes out as text. That matters for "==", which
    // compares text and would refuse a number, while ">" converts the text and finds 3 greater
    // than 2.
    ASSERT_TRUE(event.ConditionData().IsText());
    for (const auto& [comparer, param] : std::vector<std::pair<const char*, const char*>>{{"==", "3"}, {">", "2"}}) {
        ConditionEntity condition(
            ConditionsConfig{"R", param, comparer, ConditionType::ResurrectionWithoutDrone, true});
        condition.SetData(event.ConditionData());
        EXPECT_TRUE(condition.IsActive()) << comparer;
    }
}

TEST_F(ConditionsTest, MissingParamIsLoggedAndABadValueStopsNothingElse) {
    ConditionEntity noParam(ConditionsConfig{"Empty", "", ">=", ConditionType::Food, true});
    noParam.SetData(ConditionValue(3));
    // With an empty parameter the condition stays inactive whatever it is given, and the error is
    // logged once.
    EXPECT_FALSE(noParam.IsActive());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Missed Value for Condition: Empty"), 1);

    ConditionEntity text(ConditionsConfig{"Text", "5", ">", ConditionType::Location, true});
    ConditionEntity next(ConditionsConfig{"Next", "Beach", "==", ConditionType::Location, true});
    // Text that is no number makes ">" false instead of throwing, so the conditions after it still
    // get their values.
    text.SetData(ConditionValue("abc"));
    next.SetData(ConditionValue("Beach"));
    EXPECT_FALSE(text.IsActive());
    EXPECT_TRUE(next.IsActive());
}

TEST_F(ConditionsTest, EventsKeepTheKindOfTheirValue) {
    EXPECT_EQ(LevelEvent(4).ConditionData().GetKind(), ConditionValue::Kind::Integer);
    EXPECT_EQ(LevelEvent(4).Level, 4);
    EXPECT_TRUE(LevelEvent().ConditionData().IsNone());
    EXPECT_EQ(FoodEvent(29.5f).ConditionData().GetKind(), ConditionValue::Kind::Real);
    EXPECT_EQ(IsInventoryFullEvent(true).ConditionData().GetKind(), ConditionValue::Kind::Bool);
    EXPECT_EQ(IsBagEquippedEvent("Backpack").ConditionData().Text(), "Backpack");
    EXPECT_EQ(BackpackTypeEvent(ConditionValue(2)).Type(), ConditionType::CraftValue);
    EXPECT_EQ(TransactionsCountEvent(ConditionValue(3)).Type(), ConditionType::UserPayment);

    // Both amounts lose their fraction, 41.9 becoming 41. The change is reported as a size without
    // sign, so -2.7 gives 2, and the sign survives in AccrualType. A change of zero counts as
    // Added.
    EnergyEvent energy(41.9f, -2.7f, "Sprint");
    EXPECT_EQ(energy.Name(), "Energy");
    EXPECT_EQ(energy.CurrentValue(), 41);
    EXPECT_EQ(energy.DeltaValue(), 2);
    EXPECT_EQ(energy.AccrualType(), Services::ConcreteServices::Analytics::AccrualType::Removed);
    EXPECT_EQ(EnergyEvent(10.0f, 0.0f, "").AccrualType(), Services::ConcreteServices::Analytics::AccrualType::Added);

    // The constructor itself writes the log line, so building a second event here would break the
    // count of one.
    Patterns::Scripts::Offers::Components::EventsConditionType::EnterInFogEvent fog("Bay");
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "EnterInFogEvent Bay"), 1);
    EXPECT_EQ(fog.Type(), ConditionType::EnterInFog);
}

// Notes the types in order of arrival. The two handlers take different event interfaces, so one
// pushed event can reach both.
struct Listener {
    std::vector<ConditionType> heard;
    int accruals = 0;
    void OnCondition(IConditionEventData& e) { heard.push_back(e.Type()); }
    void OnAccrual(Services::ConcreteServices::Analytics::IAccrualEvent&) { ++accruals; }
};

TEST_F(ConditionsTest, TheBusDeliversEveryEventToConditionAndAccrualHandlers) {
    Architecture::EventManager::EventManager bus;
    auto listener = std::make_shared<Listener>();
    bus.SubscribeTo(listener, &Listener::OnCondition);
    bus.SubscribeTo(listener, &Listener::OnAccrual);
    bus.PushEvent(LevelEvent(2));
    // The one event of the three that is also an accrual, so it adds to both heard and accruals.
    bus.PushEvent(EnergyEvent(5.0f, 1.0f, "Food"));
    bus.PushEvent(Patterns::Scripts::Offers::Components::EventsConditionType::LocationExitEvent("Isle"));
    // Checked straight after the pushes with no frame between, so the handlers have to run inside
    // PushEvent.
    EXPECT_EQ(listener->heard,
              (std::vector<ConditionType>{ConditionType::Level, ConditionType::Energy, ConditionType::LocationExit}));
    EXPECT_EQ(listener->accruals, 1);
}

}  // namespace
