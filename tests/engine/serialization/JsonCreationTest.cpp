// Records the full JSON serializer builds through a constructor, and elements declared by an
// interface read through the concrete type it names.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/JsonCreation.h"
#include "engine/serialization/JsonSerializer.h"
#include "engine/types/TypeRegistry.h"

namespace JsonCreationTest {

// An aggregate, so the tests can fill it in order: Stage{8, 3} sets Id to 8 and Count to 3.
struct Stage {
    std::int64_t Id = 0;
    std::int32_t Count = 0;
};
ENGINE_TYPE(Stage, "Tests.JsonCreation.Stage").Field("Id", &Stage::Id).Field("Count", &Stage::Count);

// A record whose id is set only by its constructor; "Main" may also come from "stages".
class Visit {
public:
    // Does not raise Constructed, so a record made this way would show up as a count of 0.
    Visit() = default;
    // A given main stage wins; otherwise the stage with the smallest key is copied, since std::map
    // iterates in key order. The body tests the member Main because the parameter main has already
    // been moved from.
    Visit(std::int64_t id, std::string place, std::shared_ptr<Stage> main, std::map<std::int64_t, Stage> stages)
        : Main(std::move(main)), id_(id), Place(std::move(place)) {
        if (!Main && !stages.empty()) Main = std::make_shared<Stage>(stages.begin()->second);
        ++Constructed;
    }
    std::int64_t Id() const { return id_; }

    std::shared_ptr<Stage> Main;
    // Raised only by the four-argument constructor. Copies and moves of the result do not count,
    // so 1 means exactly one creation.
    inline static int Constructed = 0;

private:
    std::int64_t id_ = 0;

public:
    std::string Place;
    std::string Note;
};

// The names pair with the constructor's parameter types by position, so both lists must change
// together. "mainStage" and "stages" exist only as parameters and are never written out. Id is a
// read-only property: it is written, but on reading it can reach the record only through the "id"
// parameter.
ENGINE_TYPE(Visit, "Tests.JsonCreation.Visit")
    .Attribute(Engine::JsonConstructor<Visit, std::int64_t, std::string, std::shared_ptr<Stage>,
                                       std::map<std::int64_t, Stage>>(
        {"id", "place", "mainStage", "stages"},
        [](std::int64_t id, std::string place, std::shared_ptr<Stage> main, std::map<std::int64_t, Stage> stages) {
            return Visit(id, std::move(place), std::move(main), std::move(stages));
        }))
    .Field("Main", &Visit::Main)
    .ReadOnlyProperty("Id", &Visit::Id)
    .Field("Place", &Visit::Place)
    .Field("Note", &Visit::Note);

// The virtual destructor and the dynamic type let elements be held, written and checked through
// this base.
class IMark {
public:
    virtual ~IMark() = default;
    virtual std::int32_t Weight() const = 0;
};
struct Mark : IMark {
    std::int32_t Value = 0;
    std::string Label;
    std::int32_t Weight() const override { return Value; }
};
// Registered without a concrete type, so reading an element of this type has to fail.
struct Unnamed {
    virtual ~Unnamed() = default;
    virtual void Touch() = 0;
};
struct Holder {
    std::vector<std::shared_ptr<IMark>> Marks;
    std::shared_ptr<IMark> One;
};
struct Orphans {
    std::vector<std::shared_ptr<Unnamed>> Items;
};

// The concrete type is given by its registered name, not as a C++ type, so Mark can be registered
// after the interface. The text must match Mark's registration exactly.
ENGINE_INTERFACE(IMark, "Tests.JsonCreation.IMark")
    .Attribute(Engine::JsonConcreteTypeAttribute{"Tests.JsonCreation.Mark"});
ENGINE_TYPE(Mark, "Tests.JsonCreation.Mark")
    .Implements<IMark>()
    .Field("Value", &Mark::Value)
    .Field("Label", &Mark::Label);
ENGINE_INTERFACE(Unnamed, "Tests.JsonCreation.Unnamed");
ENGINE_TYPE(Holder, "Tests.JsonCreation.Holder").Field("Marks", &Holder::Marks).Field("One", &Holder::One);
ENGINE_TYPE(Orphans, "Tests.JsonCreation.Orphans").Field("Items", &Orphans::Items);

using Engine::JsonSerializer;

TEST(JsonCreationTest, TheConstructorTakesMembersByNameAndTheRestApplyAfterIt) {
    struct Case {
        const char* json;
        std::int64_t id;
        std::string place;
        std::int64_t mainId;  // -1: no main stage
        std::string note;
    } cases[] = {
        // Parameters match members that differ only in case; "Note" is applied after creation.
        {R"({"Id":7,"Place":"dock","Note":"n"})", 7, "dock", -1, "n"},
        // No "Main": the constructor takes the first of "stages".
        {R"({"Id":1,"stages":{"5":{"Id":5,"Count":2},"9":{"Id":9}}})", 1, "", 5, ""},
        // No parameter takes "Main": it is applied after creation and wins over "stages".
        {R"({"Id":2,"Main":{"Id":3},"stages":{"5":{"Id":5}}})", 2, "", 3, ""},
        // A missing parameter member gives its default value.
        {R"({"Note":"only"})", 0, "", -1, "only"},
    };
    for (const Case& c : cases) {
        // The counter is shared by all cases and tests, so it is reset before each read.
        Visit::Constructed = 0;
        auto r = JsonSerializer::Deserialize<Visit>(c.json);
        ASSERT_TRUE(r) << c.json << ": " << r.Error();
        const Visit& v = r.Value();
        // In the second case "stages" has keys 5 and 9, so the constructor picks 5. In the third
        // it also picks 5, but "Main" is then applied as a field and replaces it with 3.
        EXPECT_EQ(Visit::Constructed, 1) << c.json;
        EXPECT_EQ(v.Id(), c.id) << c.json;
        EXPECT_EQ(v.Place, c.place) << c.json;
        EXPECT_EQ(v.Note, c.note) << c.json;
        EXPECT_EQ(v.Main ? v.Main->Id : -1, c.mainId) << c.json;
    }
}

TEST(JsonCreationTest, AConstructedRecordRoundTripsAndABadParameterNamesIt) {
    Visit v(42, "hut", std::make_shared<Stage>(Stage{8, 3}), {});
    v.Note = "x";
    const std::string text = JsonSerializer::Serialize(v);
    // Members follow the registration order, and Id is included although it is read-only.
    EXPECT_EQ(text, R"({"Main":{"Id":8,"Count":3},"Id":42,"Place":"hut","Note":"x"})");
    auto back = JsonSerializer::Deserialize<Visit>(text);
    ASSERT_TRUE(back) << back.Error();
    // The two members return by different routes: Id through the constructor and Main as a field
    // applied afterwards.
    EXPECT_EQ(JsonSerializer::Serialize(back.Value()), text);

    auto bad = JsonSerializer::Deserialize<Visit>(R"({"id":"seven"})");
    ASSERT_FALSE(bad);
    // The error names the constructor parameter and the record type, not just the JSON value that
    // did not fit.
    EXPECT_NE(bad.Error().find("parameter \"id\" of Tests.JsonCreation.Visit"), std::string::npos) << bad.Error();
}

TEST(JsonCreationTest, InterfaceElementsAreWrittenAsTheirClassAndReadThroughTheNamedConcreteType) {
    Holder h;
    auto m = std::make_shared<Mark>();
    m->Value = 4;
    m->Label = "a";
    h.Marks = {m, nullptr};
    const std::string text = JsonSerializer::Serialize(h);
    // The fields of Mark are written although the list is declared by interface, no type name is
    // added, and a null pointer becomes null.
    EXPECT_EQ(text, R"({"Marks":[{"Value":4,"Label":"a"},null],"One":null})");

    // The third element tells an empty object from null: {} makes a Mark with default values,
    // while null stays a null pointer.
    auto back = JsonSerializer::Deserialize<Holder>(R"({"Marks":[{"Value":4,"Label":"a"},null,{}],"One":{"Value":9}})");
    ASSERT_TRUE(back) << back.Error();
    const Holder& r = back.Value();
    ASSERT_EQ(r.Marks.size(), 3u);
    ASSERT_TRUE(r.Marks[0]);
    EXPECT_EQ(r.Marks[0]->Weight(), 4);
    // The reference form of dynamic_cast throws std::bad_cast if the element is not a Mark, so
    // this also checks the concrete type.
    EXPECT_EQ(dynamic_cast<const Mark&>(*r.Marks[0]).Label, "a");
    EXPECT_FALSE(r.Marks[1]);
    ASSERT_TRUE(r.Marks[2]);
    EXPECT_EQ(r.Marks[2]->Weight(), 0);
    ASSERT_TRUE(r.One);
    EXPECT_EQ(r.One->Weight(), 9);
}

TEST(JsonCreationTest, InterfaceElementsThatCannotBeMadeAreErrors) {
    // The error field is a fragment to search for, not the whole message.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"Marks":[5]})", "expected an object for Tests.JsonCreation.IMark"},
        {R"({"Marks":[{"Value":"x"}]})", "member \"Value\" of Tests.JsonCreation.Mark"},
    };
    for (const Case& c : cases) {
        auto r = JsonSerializer::Deserialize<Holder>(c.json);
        ASSERT_FALSE(r) << c.json;
        EXPECT_NE(r.Error().find(c.error), std::string::npos) << r.Error();
    }
    // An empty object is enough: the failure comes from choosing a type, not from the content of
    // the element.
    auto orphan = JsonSerializer::Deserialize<Orphans>(R"({"Items":[{}]})");
    ASSERT_FALSE(orphan);
    EXPECT_NE(orphan.Error().find("no concrete type is registered for Tests.JsonCreation.Unnamed"), std::string::npos)
        << orphan.Error();
}

}  // namespace JsonCreationTest
