/*
 * Runs SQLiteConnection against a database file in a temporary directory, and checks the text form
 * of dates separately. Rows are plain structs described by a TableMapping, which the connection
 * uses to create tables, bind values and build objects from results. Where a test asks what was
 * really committed, it closes its connection and counts rows through a second one on the same
 * file.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/sql/DateText.h"
#include "engine/sql/SQLiteConnection.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Engine::Sql;

namespace {

struct BaseRow {
    std::int32_t Id = 0;
    std::string Name;
};

struct KindRow : BaseRow {
    std::int64_t Big = 0;
    float Ratio = 0;
    bool Flag = false;
    DateTime When;
    std::optional<std::int32_t> Slot;
};

const TableMapping& KindMapping() {
    // The function-local static registers the mapping on the first call and hands out the same one
    // afterwards. NotNull and PrimaryKey apply to the column named just before them, here Ratio
    // and Id. Columns keep the order of these calls, which is why Id and Name from the base come
    // last in the table.
    static const TableMapping& m = MappingBuilder<KindRow>("KindRow")
                                       .Column("Big", &KindRow::Big)
                                       .Column("Ratio", &KindRow::Ratio)
                                       .NotNull()
                                       .Column("Flag", &KindRow::Flag)
                                       .Column("When", &KindRow::When)
                                       .Column("Slot", &KindRow::Slot)
                                       .Column("Id", &BaseRow::Id)
                                       .PrimaryKey()
                                       .Column("Name", &BaseRow::Name)
                                       .Register();
    return m;
}

// An older version of the same table with fewer columns.
struct OldRow {
    std::int32_t Id = 0;
};
const TableMapping& OldMapping() {
    // Uses the same table name as KindMapping, so creating one and then the other works on a
    // single table.
    static const TableMapping& m = MappingBuilder<OldRow>("KindRow").Column("Id", &OldRow::Id).PrimaryKey().Register();
    return m;
}

class SQLiteConnectionTest : public ::testing::Test {
protected:
    std::string File() const { return (temp.Path() / "test.db").string(); }
    std::int64_t Count(SQLiteConnection& c) {
        return std::get<std::int64_t>(c.ExecuteScalar("select count(*) from KindRow").value);
    }
    static KindRow Row(int id, std::string name) {
        KindRow r;
        r.Id = id;
        r.Name = std::move(name);
        return r;
    }
    Testing::TempDir temp;
    Testing::LogCapture log;
};

TEST_F(SQLiteConnectionTest, DeclaresColumnsInMappingOrderWithTypesAndFlags) {
    SQLiteConnection c(File());
    EXPECT_EQ(c.CreateTable(KindMapping()), CreateTableResult::Created);
    // sqlite_master keeps the text of the CREATE TABLE statement, so this compares the exact
    // declaration, line breaks included.
    auto sql = std::get<std::string>(c.ExecuteScalar("select sql from sqlite_master where name = 'KindRow'").value);
    EXPECT_EQ(sql,
              "CREATE TABLE \"KindRow\"(\n\"Big\" bigint,\n\"Ratio\" float not null,\n\"Flag\" integer,\n"
              "\"When\" datetime,\n\"Slot\" integer,\n\"Id\" integer primary key not null,\n\"Name\" varchar)");
    EXPECT_EQ(c.GetTableColumns("KindRow"),
              (std::vector<std::string>{"Big", "Ratio", "Flag", "When", "Slot", "Id", "Name"}));
}

TEST_F(SQLiteConnectionTest, RoundTripsEveryKindAndStoresDatesAsText) {
    SQLiteConnection c(File());
    c.CreateTable(KindMapping());
    // The quotes and the SQL inside the name come back unchanged only if the value is bound as
    // data and not pasted into the statement.
    KindRow a = Row(1, "it's \"quoted\"; drop table KindRow; --");
    // Two to the power of 40 does not fit in 32 bits, so a narrowing anywhere on the way would
    // show.
    a.Big = 1LL << 40;
    a.Ratio = 0.25f;
    a.Flag = true;
    a.When = *ParseDateText("2024-02-29 23:59:58", DateTextForm::Column);
    a.Slot = 7;
    KindRow b = Row(2, "");
    c.Insert(KindMapping(), &a);
    c.Insert(KindMapping(), &b);

    auto rows = c.Table(KindMapping());
    ASSERT_EQ(rows.size(), 2u);
    auto& r = *static_cast<KindRow*>(rows[0].get());
    EXPECT_EQ(r.Name, a.Name);
    EXPECT_EQ(r.Big, a.Big);
    EXPECT_EQ(r.Ratio, 0.25f);
    EXPECT_TRUE(r.Flag);
    EXPECT_EQ(r.When, a.When);
    EXPECT_EQ(r.Slot, 7);
    EXPECT_FALSE(static_cast<KindRow*>(rows[1].get())->Slot.has_value());
    EXPECT_EQ(std::get<std::string>(c.ExecuteScalar("select \"When\" from KindRow where Id = 1").value),
              "2024-02-29 23:59:58");
    // An empty optional is stored as SQL NULL, not as 0.
    EXPECT_TRUE(c.ExecuteScalar("select Slot from KindRow where Id = 2").IsNull());
}

TEST_F(SQLiteConnectionTest, AddsMissingColumnsToAnExistingTableAndKeepsItsRows) {
    SQLiteConnection c(File());
    c.CreateTable(OldMapping());
    OldRow old{5};
    c.Insert(OldMapping(), &old);
    // The table already exists with Id alone, so the six other columns are added and the result is
    // Migrated instead of Created.
    EXPECT_EQ(c.CreateTable(KindMapping()), CreateTableResult::Migrated);
    EXPECT_EQ(c.GetTableColumns("KindRow").size(), 7u);
    auto found = c.Find(KindMapping(), SqlValue(5));
    ASSERT_TRUE(found);
    // Row 5 was written before Name existed, and the missing text reads back as an empty string.
    EXPECT_EQ(static_cast<KindRow*>(found.get())->Name, "");
}

TEST_F(SQLiteConnectionTest, FindUpdateDeleteByPrimaryKey) {
    SQLiteConnection c(File());
    c.CreateTable(KindMapping());
    KindRow a = Row(1, "a"), b = Row(2, "b");
    c.InsertAll(KindMapping(), {&a, &b});
    EXPECT_THROW(c.Insert(KindMapping(), &a), SqlException);  // no OR REPLACE: the key is taken
    a.Name = "A";
    // The third argument asks for a replace, so the taken key 1 is overwritten and one row is
    // reported.
    EXPECT_EQ(c.Insert(KindMapping(), &a, true), 1);
    EXPECT_EQ(static_cast<KindRow*>(c.Find(KindMapping(), SqlValue(1)).get())->Name, "A");
    b.Name = "B";
    EXPECT_EQ(c.Update(KindMapping(), &b), 1);
    EXPECT_EQ(static_cast<KindRow*>(c.Find(KindMapping(), SqlValue(2)).get())->Name, "B");
    EXPECT_FALSE(c.Find(KindMapping(), SqlValue(3)));
    EXPECT_EQ(c.Delete(KindMapping(), &a), 1);
    // The row is already gone, so the count is 0 and no exception is thrown.
    EXPECT_EQ(c.Delete(KindMapping(), &a), 0);
    EXPECT_EQ(c.DeleteAll(KindMapping()), 1);
    auto rows = c.Query(KindMapping(), "select * from KindRow where Name = ?", {"B"});
    EXPECT_TRUE(rows.empty());
}

TEST_F(SQLiteConnectionTest, TransactionsBeginOnceAndCommitOnlyWhenOpen) {
    SQLiteConnection c(File());
    c.CreateTable(KindMapping());
    EXPECT_FALSE(c.IsInTransaction());
    c.Commit();  // nothing open: nothing happens
    c.BeginTransaction();
    EXPECT_TRUE(c.IsInTransaction());
    // A refused second begin must leave the first transaction open, as the next check confirms.
    EXPECT_THROW(c.BeginTransaction(), SqlException);
    EXPECT_TRUE(c.IsInTransaction());
    c.Commit();
    EXPECT_FALSE(c.IsInTransaction());
}

TEST_F(SQLiteConnectionTest, AStatementThatFailsToCompileFailsAgainAndWorksOnceItsTableExists) {
    SQLiteConnection c(File());
    const std::string sql = "select count(*) from KindRow";
    EXPECT_THROW(c.ExecuteScalar(sql), SqlException);
    EXPECT_THROW(c.ExecuteScalar(sql), SqlException) << "the failed compile left nothing cached";
    c.CreateTable(KindMapping());
    // Count sends the same SQL text as the two failed calls, so a remembered failure for that text
    // would surface here.
    EXPECT_EQ(Count(c), 0);
}

TEST_F(SQLiteConnectionTest, ErrorInsideASavepointRollsBackOnlyThatSavepoint) {
    {
        // The inner scope closes this connection before the file is opened again, so the last
        // count sees only what was committed.
        SQLiteConnection c(File());
        c.CreateTable(KindMapping());
        c.BeginTransaction();
        KindRow before = Row(1, "before");
        c.Insert(KindMapping(), &before);
        KindRow x = Row(2, "x"), dup = Row(2, "dup");
        // Both rows have Id 2. The first goes in, the second hits the primary key, and the whole
        // batch has to be undone without ending the outer transaction.
        EXPECT_THROW(c.InsertAll(KindMapping(), {&x, &dup}), SqlException);
        EXPECT_TRUE(c.IsInTransaction());
        EXPECT_EQ(Count(c), 1);  // row 2 of the failed batch is gone, row 1 stays
        c.Commit();
    }
    SQLiteConnection again(File());
    EXPECT_EQ(Count(again), 1);
}

TEST_F(SQLiteConnectionTest, SavepointWithoutTransactionCommitsOnReleaseAndCloseCommitsNothing) {
    {
        SQLiteConnection c(File());
        c.CreateTable(KindMapping());
        KindRow a = Row(1, "a");
        // With no transaction open, the savepoint is the outermost one, and SQLite commits when it
        // is released.
        c.InsertAll(KindMapping(), {&a});
        EXPECT_FALSE(c.IsInTransaction());
        c.BeginTransaction();
        KindRow b = Row(2, "b");
        c.InsertAll(KindMapping(), {&b});  // inside the open transaction: not committed
        EXPECT_TRUE(c.IsInTransaction());
    }  // closed without a commit
    SQLiteConnection again(File());
    EXPECT_EQ(Count(again), 1);
}

// Live prepared statements of the connection.
int StatementCount(const SQLiteConnection& c) {
    int n = 0;
    // Passing null gives the first statement of the connection, and passing a statement gives the
    // one after it, until null ends the walk.
    for (sqlite3_stmt* s = sqlite3_next_stmt(c.Handle(), nullptr); s; s = sqlite3_next_stmt(c.Handle(), s)) ++n;
    return n;
}

TEST_F(SQLiteConnectionTest, MultiRowWritesBindEachRowAfreshAndKeepNoStatementPerSavepoint) {
    SQLiteConnection c(File());
    c.CreateTable(KindMapping());
    // Returns a copy of Slot, because the row found lives only until the end of this expression.
    // The row must exist, since the result is used without a null check.
    auto slot = [&](int id) { return static_cast<KindRow*>(c.Find(KindMapping(), SqlValue(id)).get())->Slot; };
    // Uses the two ids first and first + 1, so callers have to step by two to avoid a key that is
    // taken.
    auto write = [&](int first) {
        KindRow a = Row(first, "a"), b = Row(first + 1, "b");
        a.Slot = 7;
        c.InsertAll(KindMapping(), {&a, &b});
        EXPECT_EQ(slot(first + 1), std::nullopt);  // not a's value, bound just before
        a.Slot.reset();
        b.Slot = 3;
        // The order is reversed on purpose of the check: b binds 3 first, so a leftover binding
        // would put 3 into a's empty slot.
        c.UpdateAll(KindMapping(), {&b, &a});
        EXPECT_EQ(slot(first), std::nullopt);
        EXPECT_EQ(slot(first + 1), std::optional<std::int32_t>(3));
    };
    write(1);
    // Measured after one full round, when the statements kept for reuse already exist. The 19
    // further rounds, with ids 3 to 40, must not add to it.
    const int statements = StatementCount(c);
    for (int i = 1; i < 20; ++i) write(1 + 2 * i);
    EXPECT_EQ(StatementCount(c), statements);
}

TEST(DateText, FormsAndStrictParsing) {
    const DateTime d = *ParseDateText("0001-01-01 00:00:00", DateTextForm::Column);
    EXPECT_EQ(d.Ticks(), 0);
    struct Case {
        const char* column;
        const char* general;
    } cases[] = {{"1970-01-01 00:00:00", "01/01/1970 00:00:00"},
                 {"2000-02-29 12:34:56", "02/29/2000 12:34:56"},
                 {"9999-12-31 23:59:59", "12/31/9999 23:59:59"}};
    for (auto& c : cases) {
        auto v = ParseDateText(c.column, DateTextForm::Column);
        ASSERT_TRUE(v) << c.column;
        EXPECT_EQ(FormatDateText(*v, DateTextForm::Column), c.column);
        EXPECT_EQ(FormatDateText(*v, DateTextForm::General), c.general);
        // Each text form reads back to the same value, so the two differ in layout only: year
        // first with dashes, or month first with slashes.
        EXPECT_EQ(ParseDateText(c.general, DateTextForm::General), v);
    }
    EXPECT_EQ(ParseDateText("1970-01-01 00:00:00", DateTextForm::Column)->Ticks(), 621355968000000000LL);
    // In order: a day missing in a common year, a one-digit month, a T separator, hour 24, empty
    // text and a trailing space.
    for (const char* bad : {"2023-02-29 00:00:00", "2023-1-01 00:00:00", "2023-01-01T00:00:00", "2023-01-01 24:00:00",
                            "", "2023-01-01 00:00:00 "})
        EXPECT_FALSE(ParseDateText(bad, DateTextForm::Column)) << bad;
}

}  // namespace
