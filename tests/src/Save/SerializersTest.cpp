/*
 * Pins down how records become stored text and back: key choice, the JSON and binary formats, the
 * choice of a child in the composite, and the two storages. Most tests write through a serializer
 * and then look at the raw text in Engine::Prefs, or plant raw text there and read it back. The
 * fixture swaps the preference store around each test, while OnlyType replaces real serializers
 * where just the choice of child matters.
 */
#include <gtest/gtest.h>

#include "Architecture/Providers/State/BinaryDataSerializer.h"
#include "Architecture/Providers/State/CompositeDataSerializer.h"
#include "Architecture/Providers/State/FileDataStorage.h"
#include "Architecture/Providers/State/JsonPrefsDataSerializer.h"
#include "Architecture/Providers/State/PlayerPrefsDataStorage.h"
#include "SaveTestRecords.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"

using namespace Architecture::State::Providers;
using namespace SaveTests;

namespace {

class SerializersTest : public ::testing::Test {
protected:
    // The former store is kept so that the destructor can put it back; the static Prefs calls
    // would otherwise go on using the test's store.
    SerializersTest() { previous = Engine::Prefs::SetStore(nullptr); }
    ~SerializersTest() override { Engine::Prefs::SetStore(previous); }
    std::shared_ptr<Engine::PrefsStore> previous;
    Testing::LogCapture log;
};

// Accepts one type only and records what it was asked.
class OnlyType : public AbstractDataSerializer<void> {
public:
    // Inside the parentheses, name means the parameter, which hides the member, so the argument is
    // moved into the field.
    OnlyType(std::type_index t, std::string name) : type(t), name(std::move(name)) {}
    bool CanProvide(const DataType& t) const override { return t.Type() == type; }
    std::shared_ptr<void> Deserialize(const DataType& t) override {
        calls.push_back(name + ":read");
        return t.Create();
    }
    void Serialize(const std::shared_ptr<void>&, const DataType&) override { calls.push_back(name + ":write"); }
    using IDataSerializer::Deserialize;
    using IDataSerializer::Serialize;
    std::type_index type;
    std::string name;
    // One list is shared by all instances, which puts the calls of several children in a single
    // order. It outlives a test, so a test that uses it has to clear it first.
    static inline std::vector<std::string> calls;
};

}  // namespace

TEST_F(SerializersTest, StorageKeyIsOwnAttributeElseExactFullName) {
    struct Case {
        const DataType& type;
        const char* key;
    } cases[] = {
        {DataType::Of<SpawnData>(), "Game.PlayerSpawn.SpawnData"},
        {DataType::Of<KeyedBase>(), "CustomKey"},
        {DataType::Of<KeyedDerived>(), "Game.KeyedDerived"},  // the base's attribute does not count
        {DataType::Of<Outer::Inner>(), "Game.Outer+Inner"},
    };
    for (auto& c : cases) EXPECT_EQ(SerializationKeyOf(c.type), c.key);
    // This local struct has no ENGINE_TYPE line and therefore no name to build a key from.
    struct Unregistered {};
    EXPECT_THROW(SerializationKeyOf(DataType::Of<Unregistered>()), std::logic_error);
}

TEST_F(SerializersTest, JsonPrefsReadsDefaultsForMissingKeysAndRoundTrips) {
    JsonPrefsDataSerializer s;
    // Nothing is stored yet: the JSON serializer answers a missing key with a default record, not
    // with null.
    auto fresh = s.Deserialize<SpawnData>();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Count, 0);
    auto list = s.Deserialize<std::vector<int>>();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->empty());

    auto d = std::make_shared<SpawnData>();
    d->Count = 3;
    // The float must be written in its short form. Widened to double first, 0.1f would print as
    // 0.10000000149011612 and the text below would not match.
    d->Speed = 0.1f;
    d->Name = "a\"b";
    d->Position = {1.5f, -2.0f, 3.25f};
    s.Serialize(d);
    const std::string text = Engine::Prefs::GetString("Game.PlayerSpawn.SpawnData");
    // Object is a registered field too, yet it must not appear here. Whole floats keep a fraction,
    // as in -2.0.
    EXPECT_EQ(text, R"({"Count":3,"Speed":0.1,"Name":"a\"b","Position":{"x":1.5,"y":-2.0,"z":3.25}})");
    auto back = s.Deserialize<SpawnData>();
    EXPECT_EQ(back->Count, 3);
    EXPECT_EQ(back->Name, "a\"b");
    EXPECT_EQ(back->Position, d->Position);

    // Three cases stay apart: a missing key gives a default record, the stored word null gives a
    // null pointer, and broken text throws.
    Engine::Prefs::SetString("Game.PlayerSpawn.SpawnData", "null");
    EXPECT_FALSE(s.Deserialize<SpawnData>());
    Engine::Prefs::SetString("Game.PlayerSpawn.SpawnData", "{\"Count\":\"x\"");
    EXPECT_THROW(s.Deserialize<SpawnData>(), std::runtime_error);
}

TEST_F(SerializersTest, JsonPrefsLogsEmptyRecordsOnEveryWriteAndStoresThem) {
    JsonPrefsDataSerializer s;
    s.Serialize(std::make_shared<EmptyData>());
    s.Serialize(std::make_shared<EmptyData>());
    EXPECT_EQ(Engine::Prefs::GetString("Game.EmptyData"), "{}");
    // Two writes give two log entries, so the report is not limited to the first write, and the
    // record is stored all the same.
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "{}"), 2);
}

TEST_F(SerializersTest, GenericWriteUsesRuntimeTypeKeyAndGenericReadUsesStaticType) {
    JsonPrefsDataSerializer s;
    auto d = std::make_shared<KeyedDerived>();
    d->Value = 7;
    d->Extra = 9;
    // The pointer is typed as KeyedBase but the object is a KeyedDerived. The key and the fields
    // follow the object, so Extra is not lost.
    s.Serialize(std::shared_ptr<KeyedBase>(d));
    EXPECT_EQ(Engine::Prefs::GetString("Game.KeyedDerived"), R"({"Extra":9,"Value":7})");
    EXPECT_FALSE(Engine::Prefs::HasKey("CustomKey"));
    EXPECT_EQ(s.Deserialize<KeyedBase>()->Value, 0);  // its own key, never written
}

TEST_F(SerializersTest, CompositeUsesFirstProvidingChildAndRefusesUnknownTypes) {
    OnlyType::calls.clear();
    // Two children accept SpawnData, so the order of this list decides: "second" must never show
    // up in the calls. ClockData comes first to show that a child which refuses a type is passed
    // over.
    CompositeDataSerializer c({std::make_shared<OnlyType>(typeid(ClockData), "clock"),
                               std::make_shared<OnlyType>(typeid(SpawnData), "first"),
                               std::make_shared<OnlyType>(typeid(SpawnData), "second")});
    EXPECT_TRUE(c.CanProvide(DataType::Of<SpawnData>()));
    EXPECT_FALSE(c.CanProvide(DataType::Of<EmptyData>()));
    c.Deserialize<SpawnData>();
    c.Serialize(std::make_shared<SpawnData>());
    c.Deserialize(DataType::Of<ClockData>());
    EXPECT_EQ(OnlyType::calls, (std::vector<std::string>{"first:read", "first:write", "clock:read"}));
    // No child accepts EmptyData. The composite throws instead of returning null, so callers can
    // ask CanProvide first.
    EXPECT_THROW(c.Deserialize(DataType::Of<EmptyData>()), std::invalid_argument);
}

TEST_F(SerializersTest, BinaryRoundTripsAndRefusesBadTexts) {
    BinaryDataSerializer s;
    // A missing key gives null here, unlike the JSON serializer, which returns a default record.
    EXPECT_FALSE(s.Deserialize<SpawnData>());
    auto d = std::make_shared<SpawnData>();
    d->Count = 41;
    d->Name = "x";
    s.Serialize(d);
    EXPECT_EQ(s.Deserialize<SpawnData>()->Count, 41);
    // The key attribute is not consulted.
    s.Serialize(std::make_shared<KeyedBase>());
    EXPECT_TRUE(Engine::Prefs::HasKey("Game.KeyedBase"));

    // The first two are not valid Base64: one uses characters outside the alphabet, the other has
    // a length that is not a multiple of four. The last two decode but do not hold a readable
    // record.
    const std::vector<std::string> bads = {"@@@@", "abc", BinaryDataSerializer::ToBase64("ISB1\x05"),
                                           BinaryDataSerializer::ToBase64("nope")};
    for (const std::string& bad : bads) {
        Engine::Prefs::SetString("Game.PlayerSpawn.SpawnData", bad);
        EXPECT_THROW(s.Deserialize<SpawnData>(), std::runtime_error) << bad;
    }
    // Another type's record under this key is a cast error.
    Engine::Prefs::SetString("Game.PlayerSpawn.SpawnData", Engine::Prefs::GetString("Game.KeyedBase"));
    // The planted text was written by this same serializer, so it is well formed and only the
    // record type differs.
    EXPECT_THROW(s.Deserialize<SpawnData>(), std::runtime_error);
}

TEST_F(SerializersTest, Base64MatchesTheStandardAlphabet) {
    struct Case {
        // The last case passes its length because a plain C string would end at the zero byte. Its
        // bytes ff 00 10 split into the six-bit values 63, 48, 0 and 16, which are the letters /,
        // w, A and Q.
        std::string raw, text;
    } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                 {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\x00\x10", 3), "/wAQ"}};
    for (auto& c : cases) {
        EXPECT_EQ(BinaryDataSerializer::ToBase64(c.raw), c.text);
        EXPECT_EQ(BinaryDataSerializer::FromBase64(c.text), c.raw);
    }
}

TEST_F(SerializersTest, FileAndPrefsStoragesShareThePreferenceStore) {
    // Despite its folder and extension arguments, this storage reads and writes the same
    // preference keys as the other one, so each sees the other's last value.
    FileDataStorage file("Dir", "Folder", ".ext");
    PlayerPrefsDataStorage prefs;
    file.SetString("k", "v1");
    EXPECT_EQ(prefs.GetString("k", "d"), "v1");
    prefs.SetString("k", "v2");
    EXPECT_EQ(file.GetString("k", "d"), "v2");
    EXPECT_EQ(file.GetString("missing", "d"), "d");
    // The name is the bare type name, with neither the folder nor the extension added.
    EXPECT_EQ(file.GetName(DataType::Of<SpawnData>()), "Game.PlayerSpawn.SpawnData");
}
