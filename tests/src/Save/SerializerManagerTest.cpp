/*
 * Checks how the driver moves records between models and a serializer: on construction, when a
 * model is registered later, and on SerializeAll and DeserializeAll. RecordingSerializer logs each
 * read and write by storage key before passing it to the JSON preference serializer, so order and
 * count can be compared as plain lists. The fixture swaps the preference store for the length of a
 * test, and the tests share its registry and serializer with the drivers they build.
 */
#include <gtest/gtest.h>

#include "Architecture/Providers/SerializerManager.h"
#include "Architecture/Providers/State/JsonPrefsDataSerializer.h"
#include "SaveTestRecords.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"

using namespace Architecture::State::Providers;
using Architecture::Common::SerializerManager;
using namespace SaveTests;

namespace {

// Records every key read and written, over a JSON preference serializer.
class RecordingSerializer : public JsonPrefsDataSerializer {
public:
    // The entry is logged before the base call, so a read that throws still leaves its trace.
    std::shared_ptr<void> Deserialize(const DataType& t) override {
        log.push_back("read " + SerializationKeyOf(t));
        return JsonPrefsDataSerializer::Deserialize(t);
    }
    void Serialize(const std::shared_ptr<void>& d, const DataType& t) override {
        log.push_back("write " + SerializationKeyOf(t));
        JsonPrefsDataSerializer::Serialize(d, t);
    }
    // With skipClock set, ClockData is refused and the driver has to pass over that record without
    // a write.
    bool CanProvide(const DataType& t) const override { return !(t == DataType::Of<ClockData>() && skipClock); }
    using IDataSerializer::Deserialize;
    using IDataSerializer::Serialize;
    std::vector<std::string> log;
    bool skipClock = false;
};

class SerializerManagerTest : public ::testing::Test {
protected:
    // Preferences are reached through static calls and outlive the fixture, so the store in place
    // before the test is kept and put back by the destructor.
    SerializerManagerTest() { previous = Engine::Prefs::SetStore(nullptr); }
    ~SerializerManagerTest() override { Engine::Prefs::SetStore(previous); }
    std::shared_ptr<Engine::PrefsStore> previous;
    Testing::LogCapture log;
    // Drivers are locals of the test bodies, so they are destroyed before this registry.
    TestRegistry registry;
    std::shared_ptr<RecordingSerializer> serializer = std::make_shared<RecordingSerializer>();
};

}  // namespace

TEST_F(SerializerManagerTest, ModelWithTwoRecordTypesIsHandledPerRecordInDeclarationOrder) {
    auto m = std::make_shared<TwoRecordModel>();
    registry.models.push_back(m);
    SerializerManager driver(registry, serializer);
    // StateUpdated comes once, after the last record of the model, not once per record.
    EXPECT_EQ(m->calls, (std::vector<std::string>{"spawn", "clock", "updated"}));
    ASSERT_TRUE(m->spawn && m->clock);  // missing records come back as new default records

    m->spawn->Count = 5;
    m->clock->Hours = 6.5;
    driver.SerializeAll();
    EXPECT_EQ(serializer->log,
              (std::vector<std::string>{"read Game.PlayerSpawn.SpawnData", "read Game.Clock.ClockData",
                                        "write Game.PlayerSpawn.SpawnData", "write Game.Clock.ClockData"}));
    EXPECT_EQ(Engine::Prefs::GetString("Game.Clock.ClockData"), R"({"Hours":6.5})");

    // The new record has Count 0, so the 5 expected below can come only from the store.
    m->spawn = std::make_shared<SpawnData>();
    driver.DeserializeAll();
    EXPECT_EQ(m->spawn->Count, 5);
    EXPECT_EQ(m->stateUpdated, 1);  // DeserializeAll does not call StateUpdated

    serializer->skipClock = true;
    serializer->log.clear();
    driver.SerializeAll();
    EXPECT_EQ(serializer->log, (std::vector<std::string>{"write Game.PlayerSpawn.SpawnData"}));
}

TEST_F(SerializerManagerTest, ModelsBeforeAndAfterTheDriver) {
    auto d = std::make_shared<SpawnData>();
    d->Count = 12;
    // A separate serializer seeds the store, which keeps this write out of the recorded log. Both
    // use the same key and the same store.
    JsonPrefsDataSerializer().Serialize(d);

    auto before = std::make_shared<SpawnModel>();
    registry.models.push_back(before);
    // PlainModel handles no record, so the driver has to step over it without failing.
    registry.models.push_back(std::make_shared<PlainModel>());
    SerializerManager driver(registry, serializer);
    EXPECT_EQ(before->data->Count, 12);
    EXPECT_EQ(before->stateUpdated, 1);

    auto after = std::make_shared<SpawnModel>();
    // A model that arrives through the event gets its record at once but no StateUpdated, unlike
    // one found during construction.
    registry.AddModel(after);
    EXPECT_EQ(after->data->Count, 12);
    EXPECT_EQ(after->stateUpdated, 0);

    registry.AddModel(after);  // announced twice: listed twice
    EXPECT_EQ(after->injected, 2);
    serializer->log.clear();
    driver.SerializeAll();
    // Three writes: one for before and two for after, which is listed twice. PlainModel adds none.
    EXPECT_EQ(serializer->log.size(), 3u);
}

TEST_F(SerializerManagerTest, OnlyTheCurrentDriverAnswersRegistrations) {
    auto first = std::make_unique<SerializerManager>(registry, serializer);
    auto second_serializer = std::make_shared<RecordingSerializer>();
    // Releasing ends the first driver's subscription while the object still exists. Otherwise the
    // model added below would be injected twice and the first log would not stay empty.
    first->Release();
    EXPECT_TRUE(first->IsReleased());
    SerializerManager second(registry, second_serializer);
    auto m = std::make_shared<SpawnModel>();
    registry.AddModel(m);
    EXPECT_EQ(m->injected, 1);
    EXPECT_TRUE(serializer->log.empty());
    EXPECT_EQ(second_serializer->log.size(), 1u);
    first.reset();  // releasing twice is harmless
    registry.AddModel(std::make_shared<SpawnModel>());
    // The second driver was built over an empty registry, so its two entries are m and the model
    // just added.
    EXPECT_EQ(second.Count(), 2u);
}

TEST_F(SerializerManagerTest, GoneModelsAreNeverTouchedAndUnreadableRecordsAreLogged) {
    SerializerManager driver(registry, serializer);
    auto m = std::make_shared<SpawnModel>();
    registry.AddModel(m);
    // The registry and the test both drop their pointers. If the driver kept the model alive, the
    // two calls below would still log reads and writes.
    registry.models.clear();
    m.reset();
    serializer->log.clear();
    driver.SerializeAll();
    driver.DeserializeAll();
    EXPECT_TRUE(serializer->log.empty());

    auto noData = std::make_shared<TwoRecordModel>();
    registry.AddModel(noData);
    // A null record is logged and skipped, and the loop goes on to the next record of the same
    // model, so ClockData is still written.
    noData->spawn = nullptr;
    serializer->log.clear();
    driver.SerializeAll();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "cant inject: Game.PlayerSpawn.SpawnData"));
    EXPECT_EQ(serializer->log, (std::vector<std::string>{"write Game.Clock.ClockData"}));
}

TEST_F(SerializerManagerTest, FailingConstructionLeavesNoSubscription) {
    // The text is cut off, so reading it throws while the driver's constructor is handling the
    // listed model.
    Engine::Prefs::SetString("Game.PlayerSpawn.SpawnData", "{broken");
    registry.models.push_back(std::make_shared<SpawnModel>());
    EXPECT_THROW(SerializerManager(registry, serializer), std::runtime_error);
    // No destructor runs for an object whose constructor threw. A handler left behind would be
    // called on a dead driver at the next AddModel.
    EXPECT_EQ(registry.OnModelCreated.Count(), 0u);
}

TEST_F(SerializerManagerTest, OnSerializedReportsEachRecord) {
    SerializerManager driver(registry, serializer);
    registry.AddModel(std::make_shared<TwoRecordModel>());
    std::vector<std::string> seen;
    // The record arrives as an untyped pointer, so the handler needs the accompanying DataType to
    // tell what it holds.
    driver.OnSerialized.Add([&](const std::shared_ptr<void>& r, const DataType& t) {
        EXPECT_TRUE(r);
        seen.push_back(t.FullName());
    });
    driver.SerializeAll();
    EXPECT_EQ(seen, (std::vector<std::string>{"Game.PlayerSpawn.SpawnData", "Game.Clock.ClockData"}));
    EXPECT_EQ(driver.GetSerializer<SpawnData>(), serializer.get());
}
