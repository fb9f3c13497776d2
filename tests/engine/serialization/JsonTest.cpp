/*
 * Runs two JSON serializers over the same registered records and pins how they differ, in exact
 * texts and in what they accept when reading. The records are described to the type registry
 * first, and the order of those registrations is the order of members in the expected texts.
 * JsonUtility takes fields by their serialization attributes and replaces absent values with
 * defaults, while JsonSerializer takes public fields and properties and keeps null as null. Reads
 * return a result that holds either a value or an error text, so the tests check Ok() before they
 * use Value(). The last test feeds both readers broken, mistyped and out-of-range text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/serialization/JsonSerializer.h"
#include "engine/serialization/JsonUtility.h"
#include "engine/types/TypeRegistry.h"

namespace JsonTest {

// The values are spelled out because the texts hold them: Medium is written as 1, and the text 2
// reads as High.
enum class Quality { Low = 0, Medium = 1, High = 2 };

// The defaults are neither zero nor empty, so a test can tell a member that was missing from the
// text (1 or 0.1) from one that was zeroed.
struct Pair {
    int itemId = 1;
    float chance = 0.1f;
};
struct PairArray {
    // Five elements by default let a test tell a list that was left alone (5) from one that was
    // replaced (2).
    std::vector<Pair> pairs = std::vector<Pair>(5);
};

struct Settings {
    int ShaderLod = 2;
    float Sound = 0.5f;
    Quality GraphicsQuality = Quality::Medium;
    bool HDR = true;
    std::string Name = "x";
    // Stays empty by default; JsonUtility writes it as an empty text and not as null.
    std::optional<std::string> Nick;
    Engine::Vector3 Pos{1.0f, 2.5f, -3.0f};
    Engine::Quaternion Rot;
    std::vector<int> Ids{1, 2};
    // This is 2^53 + 1, which a double cannot hold: a codec that passed integers through a double
    // would give back 9007199254740992.
    std::int64_t Big = 9007199254740993;
};

struct BaseRecord {
    int baseValue = 1;
};
// Has one member for each rule under test: inherited, plain, non-serialized, non-public, property,
// computed property, engine reference, and three kinds of value that may be absent.
struct Record : BaseRecord {
    int own = 2;
    int skipped = 3;
    int hidden = 4;
    // Not registered as a field; the texts reach it as "Id" through the getter and setter below,
    // and as "Twice" through a getter alone.
    int id = 5;
    int Id() const { return id; }
    void SetId(int v) { id = v; }
    int Twice() const { return id * 2; }
    // Left null in these tests and absent from the written texts of both serializers.
    Engine::Ref<Engine::Component> target;
    std::shared_ptr<Pair> maybe;
    std::optional<int> count;
    std::vector<std::shared_ptr<Pair>> list;
};

// Registering the member names is what lets a text such as "Low" be read as a value.
ENGINE_ENUM(Quality, "Game.Quality", Low, Medium, High);
ENGINE_TYPE(Pair, "Game.Pair").Field("itemId", &Pair::itemId).Field("chance", &Pair::chance);
ENGINE_TYPE(PairArray, "Game.PairIntFloatArray").Field("pairs", &PairArray::pairs);
ENGINE_TYPE(Settings, "Game.SettingsData")
    .Field("ShaderLod", &Settings::ShaderLod)
    .Field("Sound", &Settings::Sound)
    .Field("GraphicsQuality", &Settings::GraphicsQuality)
    .Field("HDR", &Settings::HDR)
    .Field("Name", &Settings::Name)
    .Field("Nick", &Settings::Nick)
    .Field("Pos", &Settings::Pos)
    .Field("Rot", &Settings::Rot)
    .Field("Ids", &Settings::Ids)
    .Field("Big", &Settings::Big);
ENGINE_TYPE(BaseRecord, "Game.BaseRecord").Field("baseValue", &BaseRecord::baseValue);
// Each With applies to the field registered just before it: `skipped` is marked non-serialized and
// the non-public `hidden` is marked for serialization. JsonUtility follows both marks, writing
// `hidden` and not `skipped`; JsonSerializer does the opposite.
ENGINE_TYPE(Record, "Game.Record")
    .Base<BaseRecord>()
    .Field("own", &Record::own)
    .Field("skipped", &Record::skipped)
    .With(Engine::NonSerializedAttribute{})
    .NonPublicField("hidden", &Record::hidden)
    .With(Engine::SerializeFieldAttribute{})
    .Property("Id", &Record::Id, &Record::SetId)
    .ReadOnlyProperty("Twice", &Record::Twice)
    .Field("target", &Record::target)
    .Field("maybe", &Record::maybe)
    .Field("count", &Record::count)
    .Field("list", &Record::list);

}  // namespace JsonTest

namespace {
using namespace JsonTest;
using Engine::JsonSerializer;
using Engine::JsonUtility;

TEST(JsonUtilityTest, ExactTextForm) {
    Settings s;
    // Whole floats keep a decimal part (1.0) while integers have none, the enum is its number, and
    // Big keeps its last digit.
    EXPECT_EQ(JsonUtility::ToJson(s),
              R"({"ShaderLod":2,"Sound":0.5,"GraphicsQuality":1,"HDR":true,"Name":"x","Nick":"",)"
              R"("Pos":{"x":1.0,"y":2.5,"z":-3.0},"Rot":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"Ids":[1,2],)"
              R"("Big":9007199254740993})");
    Pair p;
    EXPECT_EQ(JsonUtility::ToJson(p), R"({"itemId":1,"chance":0.1})");  // shortest float text
    // Base class fields first; properties, non-serialized fields and engine objects left out; an
    // absent record is written as a default one.
    Record r;
    EXPECT_EQ(JsonUtility::ToJson(r),
              R"({"baseValue":1,"own":2,"hidden":4,"maybe":{"itemId":1,"chance":0.1},"count":0,"list":[]})");
}

TEST(JsonUtilityTest, RoundTripAndDefaults) {
    Settings s;
    s.ShaderLod = -7;
    s.Sound = 0.3f;
    s.GraphicsQuality = Quality::High;
    // Quotes and the newline must be escaped in the text and the non-ASCII letters must come back
    // byte for byte.
    s.Name = "Ünïcode \"quoted\"\n";
    s.Nick = "nick";
    s.Pos = {0.1f, -0.2f, 1e-8f};
    s.Rot = {0.5f, 0.5f, 0.5f, 0.5f};
    // The default is {1, 2}, so an empty list after the read proves that "[]" clears what a new
    // Settings starts with.
    s.Ids = {};
    auto back = JsonUtility::FromJson<Settings>(JsonUtility::ToJson(s));
    ASSERT_TRUE(back.Ok()) << back.Error();
    const Settings& b = back.Value();
    EXPECT_EQ(b.ShaderLod, -7);
    EXPECT_EQ(b.Sound, 0.3f);
    EXPECT_EQ(b.GraphicsQuality, Quality::High);
    EXPECT_EQ(b.Name, s.Name);
    EXPECT_EQ(b.Nick, "nick");
    EXPECT_EQ(b.Pos.x, 0.1f);
    EXPECT_EQ(b.Pos.z, 1e-8f);
    EXPECT_EQ(b.Rot.w, 0.5f);
    EXPECT_TRUE(b.Ids.empty());
    EXPECT_EQ(b.Big, 9007199254740993);

    // Missing members keep their defaults; unknown ones are ignored.
    auto partial = JsonUtility::FromJson<Settings>(R"({"Sound":1,"Unknown":[1,{}],"Pos":{"y":9}})");
    // The integer 1 is accepted for the float Sound, and the unknown member is skipped although
    // its value is a nested array.
    ASSERT_TRUE(partial.Ok()) << partial.Error();
    EXPECT_EQ(partial.Value().Sound, 1.0f);
    EXPECT_EQ(partial.Value().ShaderLod, 2);
    // A nested record is filled in and not replaced: the text gives y alone, so x keeps the 1.0
    // from Pos's default.
    EXPECT_EQ(partial.Value().Pos.x, 1.0f);
    EXPECT_EQ(partial.Value().Pos.y, 9.0f);

    // A record made with five default pairs keeps them when the text has no "pairs".
    auto none = JsonUtility::FromJson<PairArray>("{}");
    ASSERT_TRUE(none.Ok());
    EXPECT_EQ(none.Value().pairs.size(), 5u);
    auto two = JsonUtility::FromJson<PairArray>(R"({"pairs":[{"itemId":5,"chance":0.2},{"itemId":6}]})");
    ASSERT_TRUE(two.Ok());
    // The list in the text replaces the five default pairs and is not appended to them. Its second
    // pair has no chance and gets Pair's own default of 0.1.
    ASSERT_EQ(two.Value().pairs.size(), 2u);
    EXPECT_EQ(two.Value().pairs[0].itemId, 5);
    EXPECT_EQ(two.Value().pairs[0].chance, 0.2f);
    EXPECT_EQ(two.Value().pairs[1].chance, 0.1f);

    // The non-serialized field and the property are not read either.
    Record r;
    // Reads into an existing object, so a member that is ignored shows its earlier value:
    // `skipped` stays 3 and `id` stays 5 despite the 30 and 50 in the text.
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"skipped":30,"Id":50,"hidden":40,"baseValue":10})", r));
    EXPECT_EQ(r.skipped, 3);
    EXPECT_EQ(r.id, 5);
    EXPECT_EQ(r.hidden, 40);
    EXPECT_EQ(r.baseValue, 10);
}

TEST(JsonSerializerTest, ExactTextForm) {
    Record r;
    r.count = 3;
    // A null element has to keep its place in the list, so the text ends the list with null
    // instead of dropping it.
    r.list = {std::make_shared<Pair>(), nullptr};
    // Own members first, then the base's; properties included, engine objects and non-public
    // members left out; absent values as null.
    EXPECT_EQ(JsonSerializer::Serialize(r), R"({"own":2,"skipped":3,"Id":5,"Twice":10,"maybe":null,"count":3,)"
                                            R"("list":[{"itemId":1,"chance":0.1},null],"baseValue":1})");
    std::shared_ptr<Record> none;
    EXPECT_EQ(JsonSerializer::Serialize(none), "null");
    EXPECT_EQ(JsonSerializer::Serialize(std::vector<int>{}), "[]");
    EXPECT_EQ(JsonSerializer::Serialize(Quality::High), "2");
}

TEST(JsonSerializerTest, ReadingRules) {
    // Twice has no setter and target is an engine object, yet their entries do not fail the read.
    // A null empties the optional `count` and gives a null pointer inside `list`.
    auto r = JsonSerializer::Deserialize<Record>(
        R"({"own":20,"Id":50,"Twice":999,"maybe":{"itemId":7},"count":null,"list":[null,{"chance":0.5}],"target":{"a":1}})");
    ASSERT_TRUE(r.Ok()) << r.Error();
    EXPECT_EQ(r.Value().own, 20);
    EXPECT_EQ(r.Value().id, 50);  // through the setter
    ASSERT_NE(r.Value().maybe, nullptr);
    EXPECT_EQ(r.Value().maybe->itemId, 7);
    EXPECT_FALSE(r.Value().count.has_value());
    ASSERT_EQ(r.Value().list.size(), 2u);
    EXPECT_EQ(r.Value().list[0], nullptr);
    EXPECT_EQ(r.Value().list[1]->chance, 0.5f);

    // null and {} mean different things for a pointer: the first gives a null pointer, the second
    // a new object with its defaults.
    auto null = JsonSerializer::Deserialize<std::shared_ptr<Record>>("null");
    ASSERT_TRUE(null.Ok());
    EXPECT_EQ(null.Value(), nullptr);
    auto empty = JsonSerializer::Deserialize<std::vector<Pair>>("[]");
    ASSERT_TRUE(empty.Ok());
    EXPECT_TRUE(empty.Value().empty());
    auto def = JsonSerializer::Deserialize<std::shared_ptr<Settings>>("{}");
    ASSERT_TRUE(def.Ok());
    ASSERT_NE(def.Value(), nullptr);
    EXPECT_EQ(def.Value()->ShaderLod, 2);

    // Enums from a number or a member name.
    EXPECT_EQ(JsonSerializer::Deserialize<Quality>("2").Value(), Quality::High);
    EXPECT_EQ(JsonSerializer::Deserialize<Quality>("\"Low\"").Value(), Quality::Low);
    // A name the enum does not have is an error, not a fallback to the zero value.
    EXPECT_FALSE(JsonSerializer::Deserialize<Quality>("\"Ultra\"").Ok());

    // Round trip of a whole record.
    Record src;
    src.own = -1;
    src.baseValue = 77;
    src.maybe = std::make_shared<Pair>(Pair{9, 0.25f});
    auto back = JsonSerializer::Deserialize<Record>(JsonSerializer::Serialize(src));
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value().own, -1);
    EXPECT_EQ(back.Value().baseValue, 77);
    EXPECT_EQ(back.Value().maybe->itemId, 9);
    // Comparing the two texts covers the written members that have no check of their own above.
    EXPECT_EQ(JsonSerializer::Serialize(back.Value()), JsonSerializer::Serialize(src));
}

TEST(JsonErrorsTest, MalformedAndMistypedTextGivesAnError) {
    // Covers empty and blank text, unfinished values, a missing value, text after the end, single
    // quotes and bytes that are not UTF-8. Each serializer has its own error wording, so the two
    // checks differ.
    const char* malformed[] = {"", "   ", "{", "{\"own\":}", "[1,2", "nul", "{\"own\":1}x", "{'own':1}", "\xff\xfe"};
    for (const char* text : malformed) {
        auto a = JsonUtility::FromJson<Settings>(text);
        EXPECT_FALSE(a.Ok()) << text;
        EXPECT_NE(a.Error().find("JSON parse error: "), std::string::npos) << a.Error();
        auto b = JsonSerializer::Deserialize<Record>(text);
        EXPECT_FALSE(b.Ok()) << text;
        EXPECT_NE(b.Error().find("syntax error"), std::string::npos) << b.Error();
    }
    // Well-formed JSON whose values do not fit the member. Nothing is converted: "2" is not an
    // int, 1 is not a bool, 1.5 is not cut to 1, and 3000000000 is past the 32-bit limit of
    // 2147483647.
    const char* mistyped[] = {
        R"({"ShaderLod":"2"})", R"({"ShaderLod":3000000000})", R"({"ShaderLod":1.5})", R"({"HDR":1})",
        R"({"Ids":{"a":1}})",   R"({"Pos":[1,2,3]})",          R"({"Name":5})",        R"({"Big":1e300})",
    };
    for (const char* text : mistyped) {
        auto a = JsonSerializer::Deserialize<Settings>(text);
        EXPECT_FALSE(a.Ok()) << text;
        EXPECT_NE(a.Error().find("JSON: expected"), std::string::npos) << a.Error();
    }
    // A number a float cannot hold would turn infinite and be written back as null, which reads
    // nowhere: refused when read (a fuzz finding).
    for (const char* text : {R"({"Sound":4.4e67})", R"({"Rot":{"x":44444444444444444444444444444444444444441}})",
                             R"({"Pos":{"x":-3.5e38}})"}) {
        EXPECT_FALSE(JsonUtility::FromJson<Settings>(text).Ok()) << text;
        EXPECT_FALSE(JsonSerializer::Deserialize<Settings>(text).Ok()) << text;
    }
    // The largest float is about 3.4028e38, so 3.4e38 still fits while the -3.5e38 above does not.
    EXPECT_TRUE(JsonUtility::FromJson<Settings>(R"({"Sound":3.4e38,"Pos":{"x":-3.4e38}})").Ok());
    EXPECT_FALSE(JsonUtility::FromJson<Settings>("[1]").Ok());  // the utility reads objects only
    // The serializers disagree on null for a plain int: the full one refuses it, the utility
    // accepts it.
    EXPECT_FALSE(JsonSerializer::Deserialize<Settings>("{\"ShaderLod\":null}").Ok());
    EXPECT_TRUE(JsonUtility::FromJson<Settings>("{\"ShaderLod\":null}").Ok());

    // Nesting deeper than the codec walks is an error, not a stack overflow.
    std::string deep(50000, '[');
    // Closes each of the 50000 arrays, so the text is balanced and not merely cut short.
    deep += std::string(50000, ']');
    EXPECT_FALSE(JsonSerializer::Deserialize<std::vector<int>>(deep).Ok());
}

}  // namespace
