// A boat trip's record: the point at a share of the path, the trip's progress on the game clock,
// the timer texts and the XML record through the real serializer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/BaseXmlSerial.h"
#include "Game/GlobalMap/PathData.h"
#include "Game/GlobalMap/PathUIController.h"
#include "Systems/TimeManager/TimeManager.h"
#include "src/GlobalMap/ScriptedClock.h"
#include "support/EngineFixture.h"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Engine::Vector3;
using Game::GlobalMap::PathData;
using Game::GlobalMap::PathUIController;
using Patterns::Base;
using Systems::TimeManager::TimeManager;
using TravelTests::ScriptedClock;

// Each test runs against a hand-set clock that the constructor installs in TimeManager and the
// destructor takes out again. A test fills a PathData record, usually through Trip, and either
// passes the instant itself or moves `clock->now` before asking the record for its progress or
// remaining time. The base fixture supplies the log that the serializer tests inspect.
class TripRecord : public Testing::EngineFixture {
protected:
    // The member is declared further down, but its initializer runs before this body, so `clock`
    // is already built here.
    TripRecord() { TimeManager::SetBehaviour(clock); }
    // Without this the behaviour would stay installed after the test that owns it has ended.
    ~TripRecord() override { TimeManager::SetBehaviour(nullptr); }

    // Only the path is filled in. Times, speeds and destination keep the record's own initial
    // values, so tests that depend on them must set them.
    static PathData Trip(std::vector<Vector3> points) {
        PathData data;
        data.Path = std::move(points);
        return data;
    }

    std::shared_ptr<ScriptedClock> clock = std::make_shared<ScriptedClock>();
};

// Compares axis by axis with an absolute tolerance, so a failure names the coordinate that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TripRecord, ThePointAtAShareOfThePathLength) {
    // Two segments of 10 and 30: the half way point lies 10 into the second.
    const std::vector<Vector3> twoSegments{{0, 0, 0}, {10, 0, 0}, {10, 0, 30}};
    // Shares are measured by length, not by corner count: 0.5 of 40 is 20, which is 10 past the
    // corner at 10. In the row with a doubled point the lengths are 5, 0 and 5, so 0.75 of 10
    // lands 2.5 into the last segment and the empty one must not cause a division by zero. Fewer
    // than two points give the zero vector, even when the single point is elsewhere.
    const struct {
        const char* name;
        std::vector<Vector3> path;
        float share;
        Vector3 expected;
    } cases[] = {
        {"start", twoSegments, 0.0f, {0, 0, 0}},
        {"a quarter: the first corner", twoSegments, 0.25f, {10, 0, 0}},
        {"half way", twoSegments, 0.5f, {10, 0, 10}},
        {"the end", twoSegments, 1.0f, {10, 0, 30}},
        {"below 0 is held to the start", twoSegments, -0.5f, {0, 0, 0}},
        {"above 1 is held to the end", twoSegments, 1.7f, {10, 0, 30}},
        {"a zero-length middle segment", {{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 0.75f, {7.5f, 0, 0}},
        {"all points coincide: the first", {{3, 1, 2}, {3, 1, 2}, {3, 1, 2}}, 0.6f, {3, 1, 2}},
        {"one point: zero", {{4, 4, 4}}, 0.5f, {0, 0, 0}},
        {"no point: zero", {}, 0.5f, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary record dies at the end of this statement, so the position is kept by
        // value.
        const Vector3 position = Trip(c.path).EvaluetePosition(c.share);
        ExpectNear(position, c.expected);
    }
    // One share per corner, each the length covered so far over the total: 0/40, 10/40 and 40/40.
    const std::vector<float> shares = Trip(twoSegments).PathProgress();
    // Asserted, not just expected, because the lines below index three elements.
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_FLOAT_EQ(shares[0], 0.0f);
    EXPECT_FLOAT_EQ(shares[1], 0.25f);
    EXPECT_FLOAT_EQ(shares[2], 1.0f);
    EXPECT_FLOAT_EQ(Trip(twoSegments).TotalDistance(), 40.0f);
}

// Progress is elapsed time over the trip's duration and is not held to 1: 12 s into a 10 s trip
// gives 1.2. The overshoot matters, since a trip ends only once its progress is above 1.
TEST_F(TripRecord, ProgressFollowsTheGameClockAndATripOfNoDurationIsNeverNotANumber) {
    PathData trip = Trip({{0, 0, 0}, {100, 0, 0}});
    trip.StartTime = clock->now;
    trip.EndTime = clock->now + TimeSpan::FromSeconds(10.0);
    const struct {
        const char* name;
        double at;  // seconds after the start
        float expected;
    } cases[] = {{"start", 0.0, 0.0f}, {"middle", 4.0, 0.4f}, {"exactly the end", 10.0, 1.0f}, {"after", 12.0, 1.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(trip.ProgressAt(trip.StartTime + TimeSpan::FromSeconds(c.at)), c.expected, 1e-6f);
    }
    // Progress() reads the installed clock where ProgressAt() is handed an instant, so moving the
    // clock to 4 s must give the same 0.4. CurrentTime() is what remains, 10 - 4 = 6 s, while
    // TotalTime() ignores the clock.
    clock->now = trip.StartTime + TimeSpan::FromSeconds(4.0);
    EXPECT_NEAR(trip.Progress(), 0.4f, 1e-6f);
    EXPECT_EQ(PathUIController::TimerText(trip.CurrentTime()), "00:00:06");
    EXPECT_EQ(trip.TotalTime(), TimeSpan::FromSeconds(10.0));

    // Start equals end, so a plain division would be 0/0 at that instant. One tick earlier the
    // progress is 0; at the instant itself it must be finite and above 1, so that the trip counts
    // as over.
    PathData instant = Trip({{2, 0, 2}, {2, 0, 2}});
    instant.StartTime = instant.EndTime = clock->now;
    EXPECT_EQ(instant.ProgressAt(clock->now - TimeSpan(1)), 0.0f);
    const float atEnd = instant.ProgressAt(clock->now);
    EXPECT_TRUE(std::isfinite(atEnd));
    EXPECT_GT(atEnd, 1.0f);
    // Whatever the value above 1 is, the position is still held to the path.
    ExpectNear(instant.EvaluetePosition(atEnd), {2, 0, 2});
}

// The cut drops fractions without rounding: 3725.4 s is 1 h 2 min 5.4 s and shows 01:02:05. From
// one day up the first dot is the one after the day count, so 26 h and 3 s, written 1.02:00:03,
// shows only "1".
TEST_F(TripRecord, TimerTextsAreCutBeforeTheFirstDot) {
    const struct {
        const char* name;
        TimeSpan span;
        const char* expected;
    } cases[] = {
        {"an hour, two minutes, five seconds", TimeSpan::FromSeconds(3725.4), "01:02:05"},
        {"whole seconds", TimeSpan::FromSeconds(59.0), "00:00:59"},
        {"negative", TimeSpan::FromSeconds(-5.5), "-00:00:05"},
        {"more than a day: the day count", TimeSpan::FromSeconds(26.0 * 3600.0 + 3.0), "1"},
        {"zero", TimeSpan::Zero(), "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PathUIController::TimerText(c.span), c.expected);
    }
}

TEST_F(TripRecord, TheRecordRoundTripsThroughTheSerializerInItsElementOrder) {
    auto trip = std::make_shared<PathData>();
    // The two times cover both forms: whole seconds are written without a fraction, and 500 ms is
    // written as .5 without trailing zeros.
    trip->StartTime = DateTime(2026, 7, 1, 12, 0, 0);
    trip->EndTime = DateTime(2026, 7, 1, 12, 0, 2, 500);
    trip->HighSpeed = 100.0f;
    trip->LowSpeed = 5.0f;
    trip->IsDrift = false;
    // These coordinates are exact in binary floating point, so they have short texts and can be
    // compared with plain equality after the round trip.
    trip->Path = {{1.5f, 0.0f, -2.0f}, {250.0f, 0.25f, 10.0f}};
    trip->Destination = Game::GlobalMap::IslandData{"IslandEast", "East", Game::GlobalMap::Danger::Medium, true, 42};
    trip->SetSpeed(100.0f);

    const std::string xml = Base::XmlSerial::GetXML(trip);
    // Fragments in the order they must appear. The list is a selection: the second point's z, for
    // instance, is not in it.
    const std::vector<std::string> order{"<PathData",
                                         "<StartTime>2026-07-01T12:00:00</StartTime>",
                                         "<EndTime>2026-07-01T12:00:02.5</EndTime>",
                                         "<HighSpeed>100</HighSpeed>",
                                         "<LowSpeed>5</LowSpeed>",
                                         "<IsDrift>false</IsDrift>",
                                         "<Path>",
                                         "<Vector3>",
                                         "<x>1.5</x>",
                                         "<y>0</y>",
                                         "<z>-2</z>",
                                         "<x>250</x>",
                                         "<y>0.25</y>",
                                         "</Path>",
                                         "<Destination>",
                                         "<Name>IslandEast</Name>",
                                         "<DisplayName>East</DisplayName>",
                                         "<Danger>Medium</Danger>",
                                         "<PvpEnabled>true</PvpEnabled>",
                                         "<Resources>42</Resources>",
                                         "</Destination>",
                                         "<Speed>100</Speed>",
                                         "</PathData>"};
    // Each search starts behind the previous match, so a fragment that exists only earlier in the
    // text counts as missing, and the second `<x>` cannot be satisfied by the first.
    std::size_t at = 0;
    for (const std::string& part : order) {
        const std::size_t found = xml.find(part, at);
        // Has to stop the test: adding a length to npos would wrap round to a small offset and the
        // search would go on from there.
        ASSERT_NE(found, std::string::npos) << part << " missing or out of order in\n" << xml;
        at = found + part.size();
    }
    // Values computed from the path and the clock must not be stored. This is a plain substring
    // search, so the sample data must not contain these words either.
    for (const char* derived : {"TotalDistance", "CurrentTime", "TotalTime", "Progress"})
        EXPECT_EQ(xml.find(derived), std::string::npos) << derived;

    // Two layers: the optional tells whether a result came back, the pointer inside it whether
    // there is a trip. Both are checked before the double dereference.
    const auto back = Base::XmlSerial::SafeParceXML<std::shared_ptr<PathData>>(xml);
    ASSERT_TRUE(back && *back);
    const PathData& read = **back;
    EXPECT_EQ(read.StartTime, trip->StartTime);
    EXPECT_EQ(read.EndTime, trip->EndTime);
    EXPECT_EQ(read.HighSpeed, 100.0f);
    EXPECT_EQ(read.LowSpeed, 5.0f);
    EXPECT_FALSE(read.IsDrift);
    ASSERT_EQ(read.Path.size(), 2u);
    EXPECT_EQ(read.Path[1], trip->Path[1]);
    EXPECT_EQ(read.Destination.Name, "IslandEast");
    EXPECT_EQ(read.Destination.Danger, Game::GlobalMap::Danger::Medium);
    EXPECT_TRUE(read.Destination.PvpEnabled);
    EXPECT_EQ(read.Destination.Resources, 42);
    EXPECT_EQ(read.Speed(), 100.0f);
    // Covers writing and reading together, as the log is not cleared in between.
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

// "No trip" is a valid document of its own, a root marked nil, and must stay distinguishable from
// a record that cannot be read.
TEST_F(TripRecord, NoTripIsTheNullDocumentAndReadsBackAsNoTripSilently) {
    const std::string xml = Base::XmlSerial::GetXML(std::shared_ptr<PathData>());
    EXPECT_NE(xml.find("<PathData"), std::string::npos) << xml;
    EXPECT_NE(xml.find("xsi:nil=\"true\""), std::string::npos) << xml;
    // From here on the log holds only what reading produces.
    log.Clear();
    const auto back = Base::XmlSerial::SafeParceXML<std::shared_ptr<PathData>>(xml);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, nullptr);
    EXPECT_TRUE(log.Messages().empty()) << log.Dump();

    // Cut off in the middle and with a text that is no date. The result looks the same as for the
    // nil document, a null pointer inside a filled optional; only the one logged error tells them
    // apart.
    const auto damaged = Base::XmlSerial::SafeParceXML<std::shared_ptr<PathData>>("<PathData><StartTime>soon");
    ASSERT_TRUE(damaged.has_value());
    EXPECT_EQ(*damaged, nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << log.Dump();
}

}  // namespace
