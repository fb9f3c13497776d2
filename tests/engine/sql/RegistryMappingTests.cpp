/*
 * Checks that C++ types registered with ENGINE_TYPE become table mappings that a SQLite connection
 * can use. The registrations below describe members and attributes. TableMapping::Get turns them
 * into columns, and the tests compare those columns directly and then write and read a row through
 * them. The registrations come before the tests and are shared by them, so changing one alters
 * what several assertions expect.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/sql/SQLiteConnection.h"
#include "engine/types/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace SqlRegistryTest {

enum class Kind { None, Weapon, Head };
ENGINE_ENUM(Kind, "SqlRegistryTest.Kind", None, Weapon, Head);

struct ItemBase {
    virtual ~ItemBase() = default;
    std::int32_t Id = 0;
    std::string Name;
};
ENGINE_TYPE(ItemBase, "SqlRegistryTest.ItemBase").Field("Id", &ItemBase::Id).Field("Name", &ItemBase::Name);

struct ItemRow : ItemBase {
    std::string complexId;
    std::optional<std::int32_t> SlotId;
    Kind Type = Kind::None;
    std::string Cache;
    int hidden = 0;
    const std::string& ComplexId() const { return complexId; }
    void SetComplexId(std::string v) { complexId = std::move(v); }
};
// With applies to the member registered just before it: the primary key goes to ComplexId, not
// null to SlotId and ignore to Cache. Moving a With line therefore moves its constraint.
ENGINE_TYPE(ItemRow, "SqlRegistryTest.ItemRow")
    .Base<ItemBase>()
    .Attribute(Engine::Sql::TableAttribute{"Items"})
    .Property("ComplexId", &ItemRow::ComplexId, &ItemRow::SetComplexId)
    .With(Engine::Sql::PrimaryKeyAttribute{})
    .Field("SlotId", &ItemRow::SlotId)
    .With(Engine::Sql::NotNullAttribute{})
    .Field("Type", &ItemRow::Type)
    .Field("Cache", &ItemRow::Cache)
    .With(Engine::Sql::IgnoreAttribute{})
    .NonPublicField("hidden", &ItemRow::hidden)
    .ReadOnlyProperty("Label", [](const ItemRow& r) { return r.Name + "!"; });

struct OwnOnly : ItemBase {
    float Weight = 0;
};
// DeclaredOnly keeps the inherited Id and Name out of the mapping, leaving Weight. No
// TableAttribute is given, so the table takes the class name.
ENGINE_TYPE(OwnOnly, "SqlRegistryTest.OwnOnly")
    .Base<ItemBase>()
    .Attribute(Engine::Sql::DeclaredOnlyAttribute{})
    .Field("Weight", &OwnOnly::Weight);

std::vector<std::string> Names(const Engine::Sql::TableMapping& m) {
    std::vector<std::string> out;
    for (auto& c : m.Columns()) out.push_back(c.name);
    return out;
}

TEST(RegistryMapping, OwnColumnsFirstThenBaseWithoutIgnoredReadOnlyOrNonPublic) {
    const auto& m = Engine::Sql::TableMapping::Get<ItemRow>();
    EXPECT_EQ(m.TableName(), "Items");
    EXPECT_EQ(m.ClassName(), "ItemRow");
    EXPECT_EQ(Names(m), (std::vector<std::string>{"ComplexId", "SlotId", "Type", "Id", "Name"}));
    ASSERT_TRUE(m.PrimaryKey());
    EXPECT_EQ(m.PrimaryKey()->name, "ComplexId");
    EXPECT_EQ(m.Columns()[1].Declaration(), "\"SlotId\" integer not null");
    // The member is a std::optional, so nullable is true even though the SQL declaration says not
    // null. The two are separate facts.
    EXPECT_TRUE(m.Columns()[1].nullable);
    EXPECT_EQ(Names(Engine::Sql::TableMapping::Get<OwnOnly>()), (std::vector<std::string>{"Weight"}));
    EXPECT_EQ(Engine::Sql::TableMapping::Get<OwnOnly>().TableName(), "OwnOnly");
}

TEST(RegistryMapping, RowsRoundTripThroughPropertiesBaseFieldsAndEnums) {
    Testing::TempDir temp;
    Engine::Sql::SQLiteConnection c((temp.Path() / "r.db").string());
    const auto& m = Engine::Sql::TableMapping::Get<ItemRow>();
    c.CreateTable(m);
    ItemRow r;
    r.SetComplexId("0_3");
    r.Id = 11000017;
    r.Name = "Stone";
    r.SlotId = 3;
    r.Type = Kind::Head;
    r.Cache = "not stored";
    c.Insert(m, &r);
    // The pointer cast is unchecked, so the mapping given to Find has to be the one for ItemRow.
    auto back = std::static_pointer_cast<ItemRow>(c.Find(m, Engine::Sql::SqlValue("0_3")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Id, 11000017);
    EXPECT_EQ(back->Name, "Stone");
    EXPECT_EQ(back->SlotId, 3);
    EXPECT_EQ(back->Type, Kind::Head);
    EXPECT_EQ(back->Cache, "");
    // Enums are stored as their number: Head is the third enumerator, so the column holds 2.
    EXPECT_EQ(std::get<std::int64_t>(c.ExecuteScalar("select Type from Items").value), 2);
}

TEST(RegistryMapping, ClassWithoutMappingIsAnError) {
    // A local type that has no ENGINE_TYPE entry. Find answers null for it, while Get throws.
    struct Unregistered {};
    EXPECT_EQ(Engine::Sql::TableMapping::Find(typeid(Unregistered)), nullptr);
    EXPECT_THROW(Engine::Sql::TableMapping::Get<Unregistered>(), Engine::Sql::SqlException);
}

}  // namespace SqlRegistryTest
