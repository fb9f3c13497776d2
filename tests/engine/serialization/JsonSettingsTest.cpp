// The full serializer's settings: what a contract resolver leaves out, what a converter writes and
// reads, and how engine-object members are written once settings are given.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/serialization/JsonSerializer.h"
#include "engine/serialization/JsonUtility.h"
#include "support/EngineFixture.h"

namespace JsonSettingsTest {

// Stands for an engine object that another record refers to. Its registered field is written as
// "health", followed by the name that the fixture gives the component.
struct Part : Engine::Component {
    int health = 5;
};

// The fixture fills `part`, `material` and `clip` and leaves `none` null, so a written text shows
// the difference between a member left out and one written as null.
struct Holder {
    int count = 1;
    int secret = 2;
    Engine::Color tint{1.0f, 0.5f, 0.25f, 1.0f};
    Engine::Ref<Part> part;
    Engine::Ref<Part> none;
    std::shared_ptr<Engine::Material> material;  // an engine asset member compiles
    Engine::AudioClipPtr clip;
};

ENGINE_TYPE(Part, "JsonSettingsTest.Part").Base<Engine::Component>().Field("health", &Part::health);
ENGINE_TYPE(Holder, "JsonSettingsTest.Holder")
    .Field("count", &Holder::count)
    .Field("secret", &Holder::secret)
    .Field("tint", &Holder::tint)
    .Field("part", &Holder::part)
    .Field("none", &Holder::none)
    .Field("material", &Holder::material)
    .Field("clip", &Holder::clip);

// Leaves out `secret`, never writes `count`, and leaves out the engine assets.
class Resolver : public Engine::JsonContractResolver {
public:
    // Starts from the base's property and changes just Ignored or ShouldSerialize on it, so the
    // name and type stay as the base made them. The comparison is with Material itself, although
    // the member is a shared_ptr to one.
    Engine::JsonProperty CreateProperty(const Engine::FieldInfo& member) const override {
        Engine::JsonProperty p = JsonContractResolver::CreateProperty(member);
        if (member.Name() == "secret" || p.PropertyType == typeid(Engine::Material) ||
            p.PropertyType == typeid(Engine::AudioClip))
            p.Ignored = true;
        // The predicate does not look at the object it is given, so `count` is missing from the
        // text even though it holds 1.
        if (member.Name() == "count") p.ShouldSerialize = [](const void*) { return false; };
        return p;
    }
};

// Colours as "#rrggbb" texts; a fully transparent colour writes nothing.
class HexColour : public Engine::JsonConverter {
public:
    bool CanConvert(const Engine::ValueType& type) const override { return type.type == typeid(Engine::Color); }
    // The returned text is placed in the document as it stands, so the quotes have to be part of
    // it. An empty return makes the serializer drop the member, name included.
    std::string WriteJson(const Engine::ValueType&, const void* value) const override {
        auto& c = *static_cast<const Engine::Color*>(value);
        if (c.a == 0.0f) return {};
        char text[16];
        // The casts cut off the fraction: 0.5 * 255 = 127.5 becomes 7f and 0.25 * 255 = 63.75
        // becomes 3f, so the fixture's tint gives "#ff7f3f". Alpha is not written, and a colour
        // read back gets the alpha of the three-argument constructor.
        std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", int(c.r * 255), int(c.g * 255), int(c.b * 255));
        return text;
    }
    Engine::ParseStatus ReadJson(std::string_view json, const Engine::ValueType&, void* value) const override {
        unsigned r = 0, g = 0, b = 0;
        // A string_view need not end in a null character, which sscanf relies on, hence the copy
        // into a string. The quotes are matched here because the converter gets the raw JSON
        // value.
        if (std::sscanf(std::string(json).c_str(), "\"#%02x%02x%02x\"", &r, &g, &b) != 3)
            return Engine::ParseStatus::Failure("not a colour: " + std::string(json));
        *static_cast<Engine::Color*>(value) = Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f);
        return {};
    }
};

class JsonSettingsTest : public Testing::EngineFixture {
protected:
    // Gives the engine-object and asset members real values, so that when one is missing from a
    // text it was left out by a rule and not for being null.
    JsonSettingsTest() {
        holder.part = Engine::SceneObject::Create("Car")->AddComponent<Part>();
        holder.part->SetName("Wheel");
        holder.material = std::make_shared<Engine::Material>(nullptr, "Wood");
        holder.clip = Engine::MakeAudioClip("Step", 0.5f);
    }
    Holder holder;
};

// With no settings the null `none` gets no entry either: engine-object members are dropped by
// their type, not by their value.
TEST_F(JsonSettingsTest, WithoutSettingsEngineObjectsAreLeftOut) {
    EXPECT_EQ(Engine::JsonSerializer::Serialize(holder),
              R"({"count":1,"secret":2,"tint":{"r":1.0,"g":0.5,"b":0.25,"a":1.0}})");
}

TEST_F(JsonSettingsTest, EngineObjectsAreRecordsOfWhatTheyReferTo) {
    Engine::JsonSerializerSettings settings;
    settings.ContractResolver = std::make_shared<Resolver>();
    const std::string text = Engine::JsonSerializer::Serialize(holder, &settings);
    // `tint` is still a record of components here because no converter is registered.
    EXPECT_EQ(text, R"({"tint":{"r":1.0,"g":0.5,"b":0.25,"a":1.0},"part":{"health":5,"name":"Wheel"},"none":null})");

    auto back = Engine::JsonSerializer::Deserialize<Holder>(text, &settings);
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value().tint, holder.tint);
    EXPECT_FALSE(back.Value().part) << "an engine object is never made from JSON";
}

TEST_F(JsonSettingsTest, ConvertersWriteAndReadTheirTypes) {
    Engine::JsonSerializerSettings settings;
    settings.ContractResolver = std::make_shared<Resolver>();
    settings.Converters.push_back(std::make_shared<HexColour>());
    // A null reference is written as null, so `part` now looks the same as `none`.
    holder.part = nullptr;
    EXPECT_EQ(Engine::JsonSerializer::Serialize(holder, &settings), R"({"tint":"#ff7f3f","part":null,"none":null})");
    auto back = Engine::JsonSerializer::Deserialize<Holder>(R"({"tint":"#00ff00"})", &settings);
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value().tint, Engine::Color(0, 1, 0));
    // "green" has no '#' after its opening quote, so sscanf matches nothing and the converter's
    // Failure becomes the failure of the whole read.
    EXPECT_FALSE(Engine::JsonSerializer::Deserialize<Holder>(R"({"tint":"green"})", &settings).Ok());

    holder.tint.a = 0.0f;  // the converter writes nothing: the member is left out
    EXPECT_EQ(Engine::JsonSerializer::Serialize(holder, &settings), R"({"part":null,"none":null})");
}

TEST(JsonUtilityValues, VectorsAndColoursAreRecordsOfTheirComponents) {
    EXPECT_EQ(Engine::JsonUtility::ToJson(Engine::Vector3(1, 2, 3)), R"({"x":1.0,"y":2.0,"z":3.0})");
    EXPECT_EQ(Engine::JsonUtility::ToJson(Engine::Color(0, 0.5f, 1, 1)), R"({"r":0.0,"g":0.5,"b":1.0,"a":1.0})");
    // The text omits y and z, and the read still succeeds.
    auto q = Engine::JsonUtility::FromJson<Engine::Quaternion>(R"({"x":0.5,"w":0.5})");
    ASSERT_TRUE(q.Ok()) << q.Error();
    EXPECT_EQ(q.Value().x, 0.5f);
}

}  // namespace JsonSettingsTest
