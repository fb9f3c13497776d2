/*
 * Checks how the JSON serializer reads and writes maps, sets, lists, enums and untyped values,
 * using one registered type, Bag. Populate fills an existing object, so defaults and input meet,
 * while Deserialize returns a new object or an error. The tests cover merging and replacing, key
 * conversion, rejected shapes and the exact layout of indented output.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/serialization/JsonSerializer.h"
#include "engine/types/TypeRegistry.h"

namespace JsonContainersTest {

enum class Mode { Off = 0, On = 1 };

// Texts and Ids start with content on purpose: it lets the tests tell merging from replacing.
struct Bag {
    std::map<std::string, std::string> Texts{{"key", "value"}};
    std::map<std::string, bool> Flags;
    std::map<std::int32_t, std::string> ById;
    std::map<std::int64_t, std::int32_t> ByBigId;
    std::set<std::int32_t> Done;
    Engine::AnyValue Amount;
    std::vector<std::int32_t> Ids{1};
    Mode Switch = Mode::On;
};

ENGINE_ENUM(Mode, "Tests.Json.Mode", Off, On);
// The order of the Field calls is the order in which members are written, which the exact text
// comparison in the last test depends on.
ENGINE_TYPE(Bag, "Tests.Json.Bag")
    .Field("Texts", &Bag::Texts)
    .Field("Flags", &Bag::Flags)
    .Field("ById", &Bag::ById)
    .Field("ByBigId", &Bag::ByBigId)
    .Field("Done", &Bag::Done)
    .Field("Amount", &Bag::Amount)
    .Field("Ids", &Bag::Ids)
    .Field("Switch", &Bag::Switch);

using Engine::AnyValue;
using Engine::JsonSerializer;

TEST(JsonContainersTest, MapsMergeIntoWhatCreationMadeAndIntegerKeysTravelAsDecimalTexts) {
    Bag bag;
    auto st = JsonSerializer::Populate(
        R"({"Texts":{"Count":"3"},"Flags":{"OpenMenuCraft":true,"StatsHealth|20|False":false},)"
        R"("ById":{"-7":"minus","12":"twelve"},"ByBigId":{"9007199254740993":4},"Done":[3,1,3],"Ids":[5]})",
        bag);
    ASSERT_TRUE(st) << st.Error();
    // The default entry "key" survives, because input entries are added to the existing map.
    EXPECT_EQ(bag.Texts, (std::map<std::string, std::string>{{"Count", "3"}, {"key", "value"}}));
    EXPECT_EQ(bag.Flags, (std::map<std::string, bool>{{"OpenMenuCraft", true}, {"StatsHealth|20|False", false}}));
    EXPECT_EQ(bag.ById, (std::map<std::int32_t, std::string>{{-7, "minus"}, {12, "twelve"}}));
    // This key is 2^53 + 1, the first whole number a double cannot hold. Read through a double it
    // would become 9007199254740992, so the check shows that keys keep their full 64 bits.
    EXPECT_EQ(bag.ByBigId, (std::map<std::int64_t, std::int32_t>{{9007199254740993, 4}}));
    // The input is [3,1,3]; the set drops the duplicate without an error.
    EXPECT_EQ(bag.Done, (std::set<std::int32_t>{1, 3}));
    EXPECT_EQ(bag.Ids, (std::vector<std::int32_t>{5}));  // lists are replaced by default

    const std::string text = JsonSerializer::Serialize(bag);
    // std::map keeps its keys sorted as numbers, so -7 is written before 12 whatever the input
    // order was.
    EXPECT_NE(text.find(R"("ById":{"-7":"minus","12":"twelve"})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Done":[1,3])"), std::string::npos) << text;
    auto back = JsonSerializer::Deserialize<Bag>(text);
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value().ById, bag.ById);
    EXPECT_EQ(back.Value().ByBigId, bag.ByBigId);

    Engine::JsonSerializerSettings append;
    append.AppendToLists = true;
    Bag more;
    ASSERT_TRUE(JsonSerializer::Populate(R"({"Ids":[2,3]})", more, &append));
    // The default list {1} stays in front and the input follows it. Without the setting the result
    // would be {2, 3}.
    EXPECT_EQ(more.Ids, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST(JsonContainersTest, UntypedValueReadsNumbersAndTextsAndConvertsToWholeNumbers) {
    struct Case {
        const char* json;
        AnyValue::Kind kind;
        // Empty means that the value has no 32-bit whole number form.
        std::optional<std::int32_t> asInt;
    };
    // The kind follows the JSON form, the conversion follows the value: 4.0 is a Number but gives
    // 4, while 2.5 gives nothing. Text converts only if all of it is a number, so "13000008|2"
    // fails. Null and a missing member both give 0. 5000000000 is read as an Integer but is above
    // 2147483647, so it does not convert.
    const Case cases[] = {
        {R"({"Amount":10})", AnyValue::Kind::Integer, 10},
        {R"({"Amount":"13000008"})", AnyValue::Kind::Text, 13000008},
        {R"({"Amount":"13000008|2"})", AnyValue::Kind::Text, std::nullopt},
        {R"({"Amount":2.5})", AnyValue::Kind::Number, std::nullopt},
        {R"({"Amount":4.0})", AnyValue::Kind::Number, 4},
        {R"({"Amount":null})", AnyValue::Kind::None, 0},
        {R"({})", AnyValue::Kind::None, 0},
        {R"({"Amount":5000000000})", AnyValue::Kind::Integer, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto bag = JsonSerializer::Deserialize<Bag>(c.json);
        ASSERT_TRUE(bag) << bag.Error();
        EXPECT_EQ(bag.Value().Amount.GetKind(), c.kind);
        EXPECT_EQ(bag.Value().Amount.ToInt32(), c.asInt);
    }
    Bag bag;
    bag.Amount = AnyValue::Text("11000004|5");
    EXPECT_NE(JsonSerializer::Serialize(bag).find(R"("Amount":"11000004|5")"), std::string::npos);
}

TEST(JsonContainersTest, WrongShapesAreErrors) {
    // Nothing is converted to fit: a list is not a map, 1 is not a text, "true" is not a bool, and
    // "1" is not a number in a set. Map keys must be decimal for integer keys, and the untyped
    // value takes neither a bool nor an object.
    for (const char* json :
         {R"({"Texts":["a"]})", R"({"Texts":{"a":1}})", R"({"Flags":{"a":"true"}})", R"({"ById":{"twelve":"x"}})",
          R"({"Done":["1"]})", R"({"Amount":true})", R"({"Amount":{"a":1}})"}) {
        SCOPED_TRACE(json);
        EXPECT_FALSE(JsonSerializer::Deserialize<Bag>(json));
    }
}

TEST(JsonContainersTest, IndentedWriterNamesEnumMembers) {
    Bag bag;
    bag.Texts = {{"Count", "3"}};
    bag.Ids = {};
    bag.Switch = Mode::Off;
    Engine::JsonSerializerSettings settings;
    settings.Indented = true;
    settings.EnumsAsNames = true;
    // Empty maps, sets and lists stay on one line even when indenting, an unset untyped value is
    // written as null, and the enum appears as "Off" instead of 0.
    EXPECT_EQ(JsonSerializer::Serialize(bag, &settings),
              "{\n  \"Texts\": {\n    \"Count\": \"3\"\n  },\n  \"Flags\": {},\n  \"ById\": {},\n  \"ByBigId\": {},\n"
              "  \"Done\": [],\n  \"Amount\": null,\n  \"Ids\": [],\n  \"Switch\": \"Off\"\n}");
}

}  // namespace JsonContainersTest
