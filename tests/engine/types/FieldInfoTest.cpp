/*
 * Registers a few small types with the type registry and checks that their fields can be listed,
 * read and written by name, as text or through a typed accessor. The row type puts its registered
 * base behind another base, so access to inherited fields has to adjust the object pointer.
 * Components are registered as well, to check the execution order that their type info carries.
 * The registrations run at namespace scope, and the tests then look the types up through
 * TypeRegistry::Find.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace FieldTest {

enum class Slot { Head = 1, Body = 2 };

struct Mixin {
    virtual ~Mixin() = default;
    int mix = 0;
};
struct RowBase {
    int Id = 0;
};
// RowBase is not at offset 0, so base fields need the upcast.
struct ArmourRow : Mixin, RowBase {
    std::string Name;
    float Weight = 0;
    Slot Part = Slot::Head;
    std::optional<int> SlotId;
    bool Heavy = false;
    std::int64_t Price = 0;
    int level = 0;
    int Level() const { return level; }
    void SetLevel(int v) { level = v; }
    int Double() const { return level * 2; }
};

// The order is a static constant, so LaterComponent, which declares none, picks it up by ordinary
// C++ member lookup.
struct EarlyComponent : Engine::Component {
    static constexpr int ExecutionOrder = -100;
};
struct LaterComponent : EarlyComponent {};

ENGINE_ENUM(Slot, "Game.Slot", Head, Body);
ENGINE_TYPE(RowBase, "Game.RowBase").Field("Id", &RowBase::Id);
// The order of these calls is the order the listing test expects. Level and Double go through
// member functions rather than the data member, which makes them properties.
ENGINE_TYPE(ArmourRow, "Game.ArmourData")
    .Base<RowBase>()
    .Field("Name", &ArmourRow::Name)
    .Field("Weight", &ArmourRow::Weight)
    .Field("Part", &ArmourRow::Part)
    .Field("SlotId", &ArmourRow::SlotId)
    .Field("Heavy", &ArmourRow::Heavy)
    .Field("Price", &ArmourRow::Price)
    .Property("Level", &ArmourRow::Level, &ArmourRow::SetLevel)
    .ReadOnlyProperty("Double", &ArmourRow::Double);
ENGINE_TYPE(EarlyComponent, "Game.EarlyComponent");
ENGINE_TYPE(LaterComponent, "Game.LaterComponent").Base<EarlyComponent>();

}  // namespace FieldTest

namespace {
using namespace FieldTest;
using Engine::FieldOrder;
using Engine::TypeRegistry;

std::vector<std::string> Names(const std::vector<const Engine::FieldInfo*>& fields) {
    std::vector<std::string> out;
    for (auto* f : fields) out.push_back(f->Name());
    return out;
}

TEST(FieldInfoTest, OrderAcrossTheClassChain) {
    const auto* t = TypeRegistry::Find<ArmourRow>();
    EXPECT_EQ(
        Names(t->Fields(FieldOrder::BaseFirst)),
        (std::vector<std::string>{"Id", "Name", "Weight", "Part", "SlotId", "Heavy", "Price", "Level", "Double"}));
    // Id is the sole base field, so it moves from the front to the back when own fields come
    // first.
    EXPECT_EQ(Names(t->Fields(FieldOrder::OwnFirst)).back(), "Id");
    EXPECT_TRUE(t->FindField("Level")->IsProperty());
    EXPECT_FALSE(t->FindField("Double")->CanWrite());
    EXPECT_EQ(t->FindField("Part")->Kind(), Engine::ValueKind::Enum);
    EXPECT_EQ(t->FindField("SlotId")->Kind(), Engine::ValueKind::Optional);
}

TEST(FieldInfoTest, SetByNameFromText) {
    const auto* t = TypeRegistry::Find<ArmourRow>();
    ArmourRow row;
    // A marker in the base that precedes RowBase. Writing Id through an unadjusted pointer could
    // land in that part of the object, so the value is checked again after the writes.
    row.mix = 42;
    struct Case {
        const char* field;
        const char* text;
        bool ok;
    };
    // The cases share one row and run in order. Accepted texts come first, so the later refusals
    // also show that a failed parse keeps the old value: Id stays 17 after "1.5" and "". The price
    // needs more than 32 bits, and " +4 " shows that blanks and a plus sign are accepted for an
    // int.
    const Case cases[] = {
        {"Id", "17", true},      {"Name", "Helmet", true}, {"Weight", "2.5", true},        {"Part", "Body", true},
        {"SlotId", "3", true},   {"Heavy", "True", true},  {"Price", "-9000000000", true}, {"Level", " +4 ", true},
        {"Id", "1.5", false},    {"Id", "", false},        {"Weight", "2,5", false},       {"Part", "Legs", false},
        {"Heavy", "yes", false}, {"Double", "3", false},   {"Missing", "1", false},        {"SlotId", "x", false},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_EQ(t->SetFieldText(&row, c.field, c.text, &error), c.ok) << c.field << "=" << c.text << ": " << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
    EXPECT_EQ(row.Id, 17);  // a base field through the adjusted pointer
    EXPECT_EQ(row.mix, 42);
    EXPECT_EQ(row.Name, "Helmet");
    EXPECT_EQ(row.Weight, 2.5f);
    EXPECT_EQ(row.Part, Slot::Body);
    EXPECT_EQ(row.SlotId, 3);  // the failed text left it as it was
    EXPECT_TRUE(row.Heavy);
    EXPECT_EQ(row.Price, -9000000000);
    EXPECT_EQ(row.level, 4);
    // Empty text resets an optional, while for the plain int Id it is an error.
    ASSERT_TRUE(t->SetFieldText(&row, "SlotId", ""));
    EXPECT_FALSE(row.SlotId.has_value());

    const auto* part = t->FindField("Part");
    EXPECT_EQ(part->GetText(&row), "Body");
    EXPECT_EQ(t->FindField("Heavy")->GetText(&row), "True");
    EXPECT_EQ(t->FindField("Weight")->GetText(&row), "2.5");
    EXPECT_EQ(t->FindField("Double")->GetText(&row), "8");
}

TEST(FieldInfoTest, TypedAccess) {
    const auto* t = TypeRegistry::Find<ArmourRow>();
    ArmourRow row;
    const auto* weight = t->FindField("Weight")->Typed<float>();
    ASSERT_NE(weight, nullptr);
    // The type must match exactly: a float field gives null for double, with no conversion.
    EXPECT_EQ(t->FindField("Weight")->Typed<double>(), nullptr);
    weight->Set(&row, 7.5f);
    EXPECT_EQ(weight->Get(&row), 7.5f);
    const auto* level = t->FindField("Level")->Typed<int>();
    // Goes through SetLevel, since Level was registered as a property.
    level->Set(&row, 9);
    EXPECT_EQ(row.level, 9);
    const auto* slot = t->FindField("SlotId")->Typed<std::optional<int>>();
    slot->Set(&row, 5);
    EXPECT_EQ(row.SlotId, 5);
    const auto* id = t->FindField("Id");
    // The typed accessor works on a pointer to the type that owns the field, so the caller upcasts
    // to RowBase first. SetFieldText above takes the ArmourRow pointer itself.
    id->Typed<int>()->Set(t->Upcast(&row, id->Owner()), 3);
    EXPECT_EQ(row.Id, 3);
}

TEST(FieldInfoTest, ComponentsCarryTheirExecutionOrder) {
    const auto* later = TypeRegistry::Find<LaterComponent>();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->ExecutionOrder(), -100);  // inherited from the base class
    EXPECT_FALSE(later->CanCreate());          // components are added to objects, not created alone
    ASSERT_NE(later->Component(), nullptr);
    EXPECT_EQ(later->Component()->order, -100);
    EXPECT_TRUE(later->IsA<EarlyComponent>());
    // A type that is not a component has no order at all, which differs from an order of 0.
    EXPECT_FALSE(TypeRegistry::Find<RowBase>()->ExecutionOrder().has_value());
}

}  // namespace
