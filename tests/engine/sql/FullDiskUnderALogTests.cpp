// The tests' full disk (support/FullDisk.h) under a database in write-ahead-log mode: the log is
// accepted, a commit while the disk is full fails and every connection still reads the last commit,
// and once the disk is freed the next commit takes.
#include <sqlite3.h>

#include <string>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/FullDisk.h"

namespace {

// The first column of the first row, or the error.
std::string Query(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    std::string value = "<no row>";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        value = "<error: " + std::string(sqlite3_errmsg(db)) + ">";
    else if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
        value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return value;
}

TEST(FullDiskUnderALog, ACommitWhileTheDiskIsFullFailsAndKeepsTheLastCommit) {
    Testing::TempDir temp;
    const std::string path = temp.Str() + "/slot.db";
    Testing::FullDisk disk;
    sqlite3 *writer = nullptr, *reader = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(Query(writer, "pragma journal_mode=WAL"), "wal") << "the log was refused";
    ASSERT_EQ(sqlite3_exec(writer, "create table Saved(Save); insert into Saved values (1)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);

    disk.Fill();
    EXPECT_EQ(sqlite3_exec(writer, "update Saved set Save = 2", nullptr, nullptr, nullptr), SQLITE_FULL);
    EXPECT_EQ(sqlite3_get_autocommit(writer), 1) << "the failed commit left a transaction open";
    EXPECT_EQ(Query(writer, "select Save from Saved"), "1");
    EXPECT_EQ(Query(reader, "select Save from Saved"), "1");

    disk.Free();
    EXPECT_EQ(sqlite3_exec(writer, "update Saved set Save = 3", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(writer);
    EXPECT_EQ(Query(reader, "select Save from Saved"), "3");
    sqlite3_close(reader);
    sqlite3_close(writer);
}

}  // namespace
