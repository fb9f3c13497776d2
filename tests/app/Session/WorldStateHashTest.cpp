// The world-state hash: what it leaves out (wall-clock dates), what it rounds (floats) and what it
// must tell apart (any other change of a row).
#include <sqlite3.h>

#include <string>

#include <gtest/gtest.h>

#include "WorldStateHash.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using AppHost::WorldStateHash;

// Each case pairs a text with its canonical form. Dates vanish in several notations, with or
// without fraction and zone, while the integer 3 stays as it is. Decimals get three places: 2.5e-1
// becomes 0.250, and -0.0001 becomes 0.000 without a minus sign. In "1.2.3" the part 1.2 is taken
// as a decimal and ".3" is left over.
TEST(WorldStateHashText, DatesGoAndDecimalsRoundToThreePlaces) {
    struct Case {
        const char* text;
        const char* canonical;
    } cases[] = {
        {"plain", "plain"},
        {R"({"Saved":"2024-05-01T12:00:00.1234567Z","N":3})", R"({"Saved":"","N":3})"},
        {"at 2024-05-01 12:00:00 and 05/01/2024 12:00:00.", "at  and ."},
        {"2024-05-01T12:00:00+02:00", ""},
        {R"({"x":1.00049,"y":-0.0001,"z":2.5e-1})", R"({"x":1.000,"y":0.000,"z":0.250})"},
        {"version 1.2.3", "version 1.200.3"},  // a dotted text still hashes one way every run
    };
    for (const Case& c : cases) EXPECT_EQ(WorldStateHash::CanonicalText(c.text), c.canonical) << c.text;
}

class WorldStateHashSlot : public ::testing::Test {
protected:
    // Builds a small slot database from two tables and the given rows, and returns its path. Each
    // call in a test needs a new name, since creating the tables again in an existing file would
    // fail.
    std::string Slot(const std::string& name, const std::string& sql) {
        const std::string path = (temp.Path() / name).string();
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db,
                               ("create table Items (Id integer, Name varchar, Weight float, Made datetime);"
                                "create table UltimateKeyValue (Key varchar primary key, Value varchar);" +
                                sql)
                                   .c_str(),
                               nullptr, nullptr, &error),
                  SQLITE_OK)
            << (error ? error : "");
        // SQLite allocates the message, so SQLite must free it; freeing null does nothing when the
        // statements succeeded.
        sqlite3_free(error);
        // Closed before the path is handed out, so the hash opens a finished file with no other
        // connection on it.
        sqlite3_close(db);
        return path;
    }
    std::uint32_t Hash(const std::string& name, const std::string& sql) {
        const auto state = WorldStateHash::OfSlot(Slot(name, sql));
        EXPECT_TRUE(state.has_value());
        // A missing state has already been recorded as a failure; the 0 only avoids reading an
        // empty optional.
        return state ? state->hash : 0;
    }

    Testing::TempDir temp;
};

TEST_F(WorldStateHashSlot, RowOrderDatesAndFloatNoiseDoNotCountEveryOtherChangeDoes) {
    const std::string base =
        "insert into Items values (1, 'Wood', 0.5, '2024-05-01 12:00:00'), (2, 'Stone', 1.25, '2024-05-01 12:00:00');"
        "insert into UltimateKeyValue values ('Player', '{\"x\":1.5}');";
    const std::uint32_t hash = Hash("base.db", base);
    // Tables filled in the other order, rows swapped, other dates, and a weight of 1.25000001 that
    // rounds to 1.250: the hash must not move.
    EXPECT_EQ(Hash("reordered.db",
                   "insert into UltimateKeyValue values ('Player', '{\"x\":1.5}');"
                   "insert into Items values (2, 'Stone', 1.25000001, '2030-01-01 00:00:00'), (1, 'Wood', 0.5, "
                   "'2031-02-02 10:10:10');"),
              hash);
    // The blank dates equal removed ones, so each entry differs from the base in one thing only: a
    // weight of 1.251, the third decimal that still counts; an x of 1.6 inside the JSON; an
    // additional row; an Id of 3 in place of 2.
    const char* changes[] = {
        "insert into Items values (1, 'Wood', 0.5, ''), (2, 'Stone', 1.251, '');"
        "insert into UltimateKeyValue values ('Player', '{\"x\":1.5}');",
        "insert into Items values (1, 'Wood', 0.5, ''), (2, 'Stone', 1.25, '');"
        "insert into UltimateKeyValue values ('Player', '{\"x\":1.6}');",
        "insert into Items values (1, 'Wood', 0.5, ''), (2, 'Stone', 1.25, ''), (3, 'Fiber', 0, '');"
        "insert into UltimateKeyValue values ('Player', '{\"x\":1.5}');",
        "insert into Items values (1, 'Wood', 0.5, ''), (3, 'Stone', 1.25, '');"
        "insert into UltimateKeyValue values ('Player', '{\"x\":1.5}');",
    };
    // The counter gives each variant its own file, change0.db and onwards.
    int n = 0;
    for (const char* sql : changes) EXPECT_NE(Hash("change" + std::to_string(n++) + ".db", sql), hash) << sql;
}

TEST_F(WorldStateHashSlot, AFileThatIsNoDatabaseGivesNoneAndAnError) {
    // Has to exist before the hash is asked for, or the error message would not be captured.
    Testing::LogCapture log;
    const std::string path = (temp.Path() / "junk.db").string();
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("this is not a database file, only text long enough to be read as a header", f);
    std::fclose(f);
    // SQLite reads a file's header only when it first needs the content, so junk can open without
    // complaint and fail at the first query. The result must be empty in that case too, not the
    // hash of an empty slot.
    EXPECT_FALSE(WorldStateHash::OfSlot(path).has_value());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[WorldState] Cannot read the slot database"));
}

}  // namespace
