// Ranged values: clamping, the change and end events on every write, percents, wrapping, metrics.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "engine/serialization/JsonUtility.h"
#include "support/LogCapture.h"

using Patterns::RangedFloat::RangedFloat;
using Patterns::RangedFloat::RangedFloatValue;

namespace {
// Records the events of one value in order.
struct Recorder {
    // Holds the names in the order the events fired, so a comparison with a list checks order and
    // count together.
    std::vector<std::string> events;
    // The handlers capture this, so a Recorder must stay where it was built and outlive the last
    // write to v. The tests declare it after the value, in the same scope.
    explicit Recorder(RangedFloatValue& v) {
        // The value is cut to an int for the text, so 100.0 is recorded as "change:100". Whole
        // numbers keep that text exact.
        v.OnValueChange.Add(
            [this](RangedFloatValue& r) { events.push_back("change:" + std::to_string(int(r.Value()))); });
        v.OnBecomeMin.Add([this] { events.push_back("min"); });
        v.OnBecomeMax.Add([this] { events.push_back("max"); });
    }
};
}  // namespace

TEST(RangedFloatValue, EveryWriteRaisesTheEventsOfWhereItLands) {
    struct Case {
        // start is the value before the recorded write, write is the raw argument, and stored is
        // what must remain after clamping.
        float start, write;
        float stored;
        std::vector<std::string> events;
    };
    // A change entry appears only if the stored value differs from the old one, while an end entry
    // depends on where the write lands. So 100 -> 150 lists just "max", and 50 -> 50 lists
    // nothing.
    const std::vector<Case> cases = {
        {50, 150, 100, {"change:100", "max"}},
        {100, 150, 100, {"max"}},  // already at the end: only the end event
        {0, -5, 0, {"min"}},
        {50, 60, 60, {"change:60"}},
        {50, 50, 50, {}},
        {50, 0, 0, {"change:0", "min"}},
    };
    for (const auto& c : cases) {
        // A fresh value per case keeps handlers and state from leaking into the next one. The
        // Recorder subscribes after construction, so only SetValue can fill its list.
        RangedFloatValue v(0, 100, c.start);
        Recorder r(v);
        v.SetValue(c.write);
        EXPECT_EQ(v.Value(), c.stored) << c.start << " -> " << c.write;
        EXPECT_EQ(r.events, c.events) << c.start << " -> " << c.write;
    }
}

TEST(RangedFloatValue, EqualEndsRaiseOnlyMin) {
    RangedFloatValue v(5, 5, 0);
    Recorder r(v);
    // 7 clamps to 5. No change entry is expected, so the start value 0 must already have been
    // raised to 5 at construction. With both ends equal the min test wins and max is not raised as
    // well.
    v.SetValue(7);
    EXPECT_EQ(r.events, (std::vector<std::string>{"min"}));
}

TEST(RangedFloatValue, HandlerThatWritesAgainRunsReentrantlyAndEndTestSeesItsValue) {
    RangedFloatValue v(0, 100, 50);
    std::vector<std::string> events;
    v.OnValueChange.Add([&](RangedFloatValue& r) {
        events.push_back("change:" + std::to_string(int(r.Value())));
        // The test for exactly 100 ends the recursion: the inner write of 0 calls this handler
        // again, but then the condition is false.
        if (r.Value() == 100) r.SetValue(0);
    });
    v.OnBecomeMin.Add([&] { events.push_back("min"); });
    v.OnBecomeMax.Add([&] { events.push_back("max"); });
    v.SetValue(200);
    // Inner write: change to 0, min. Outer write then sees 0 stored: min again, never max.
    EXPECT_EQ(events, (std::vector<std::string>{"change:100", "change:0", "min", "min"}));
    EXPECT_EQ(v.Value(), 0);
}

TEST(RangedFloatValue, PercentsAndWrapping) {
    RangedFloatValue v(10, 30, 10);
    // 10 + 0.5 * (30 - 10) = 20: the share counts from the lower end, not from zero.
    v.SetPercents(0.5f);
    EXPECT_EQ(v.Value(), 20);
    v.SetValue(25);
    // The way back: (25 - 10) / (30 - 10) = 0.75.
    EXPECT_FLOAT_EQ(v.Percents(), 0.75f);

    RangedFloatValue day(0, 2700, 2699);
    // 2699 + 5 = 2704 passes the upper end and keeps the remainder by 2700, which is 4.
    day.AddUnclamped(5);
    EXPECT_EQ(day.Value(), 4);
    // Written before the Recorder subscribes, so its own change event stays out of the list below.
    day.SetValue(1);
    Recorder r(day);
    day.AddUnclamped(-5);  // remainder -4 clamps to 0
    EXPECT_EQ(day.Value(), 0);
    EXPECT_EQ(r.events, (std::vector<std::string>{"change:0", "min"}));
}

TEST(RangedFloatValue, DefaultsAndDirectAccess) {
    RangedFloatValue v;
    EXPECT_EQ(v.MinValue(), 0);
    // With an infinite upper end only the lower end limits finite writes.
    EXPECT_EQ(v.MaxValue(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(v.Value(), 0);
    Recorder r(v);
    v.SetCurrentValue(-3);  // no clamping, no events
    EXPECT_EQ(v.CurrentValue(), -3);
    // Sets the range and the value in one call. The list holds only this call's two events, which
    // also shows that the direct write of -3 raised none.
    v.SetValues(0, 10, 10);
    EXPECT_EQ(r.events, (std::vector<std::string>{"change:10", "max"}));
}

TEST(RangedFloat, ContainsBothEndsAndClampsPercents) {
    RangedFloat r(2, 4);
    EXPECT_TRUE(r.RangeContains(2));
    EXPECT_TRUE(r.RangeContains(4));
    EXPECT_FALSE(r.RangeContains(4.0001f));
    EXPECT_FALSE(r.RangeContains(1.9999f));
    // Unclamped this would be (10 - 2) / (4 - 2) = 4, and -6 for the next line. The result is held
    // within 0 to 1.
    EXPECT_EQ(r.GetPercents(10), 1);
    EXPECT_EQ(r.GetPercents(-10), 0);
    EXPECT_FLOAT_EQ(r.GetPercents(3), 0.5f);
}

TEST(SerializedMetric, DefaultValueObjectAndReplacementEvent) {
    SerializedAdvancedMetric m;
    int initialized = 0;
    // Subscribed before the first Metric() call, so the zero count below shows that creating the
    // default object is not announced.
    m.OnMetricInitialized.Add([&] { ++initialized; });
    // The first access creates the object with the range 0 to 100 and a full value. This reference
    // is read only before SetMetric puts another object in place.
    auto& created = m.Metric();
    EXPECT_EQ(created->MinValue(), 0);
    EXPECT_EQ(created->MaxValue(), 100);
    EXPECT_EQ(created->Value(), 100);
    EXPECT_EQ(initialized, 0);

    auto shared = std::make_shared<RangedFloatValue>(0, 100, 20);
    m.SetMetric(shared);
    m.SetMetric(shared);  // same object: no second announcement
    EXPECT_EQ(initialized, 1);
    // The limit itself does not count as low: 20 / 100 equals 0.2 and gives false, while 19.99 /
    // 100 lies just below and gives true.
    m.LowPercents = 0.2f;
    EXPECT_FALSE(m.IsLow());
    shared->SetValue(19.99f);
    EXPECT_TRUE(m.IsLow());
    m.SetValue(50);  // forwarded to the shared object
    EXPECT_EQ(shared->Value(), 50);
}

TEST(SerializedMetric, ForwardingWithoutValueObjectLogsAndLosesNothing) {
    Testing::LogCapture log;
    SerializedMetric m;
    // No value object was set or asked for before this write. The error is logged, yet 40 is kept,
    // and the range is the default one up to 100.
    m.SetValue(40);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[SerializedMetric] -> Metric Missing"));
    EXPECT_EQ(m.Value(), 40);
    EXPECT_EQ(m.MaxValue(), 100);
}

TEST(RangedFloatValue, SerializesItsRangeAndValue) {
    RangedFloatValue v(0, 100, 50);
    const std::string json = Engine::JsonUtility::ToJson(v);
    // The exact text pins field names, field order and the ".0" of whole floats. Renaming a field
    // would change the stored form.
    EXPECT_EQ(json, "{\"_minValue\":0.0,\"_maxValue\":100.0,\"_currentValue\":50.0}");
    auto back = Engine::JsonUtility::FromJson<RangedFloatValue>(json);
    // An assertion rather than an expectation, because the lines below read the parsed value and
    // need a successful result.
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value().MaxValue(), 100);
    EXPECT_EQ(back.Value().Value(), 50);
}
