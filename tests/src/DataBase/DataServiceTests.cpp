/*
 * Drives a DataService over a database file in a temporary folder and checks its two stores
 * against each other: the cached row list, which typed Table and GetCache hand out, and the table
 * itself, which Find, Table(typeid(...)) and CountInFile read. Typed writes go to both and leave a
 * transaction open until CommitTransactions or CloseConnection, so a test that counts rows through
 * a second connection has to commit first or expect them to be lost. Calls on a RowRef pass the
 * cache by and take effect at once. Log texts count as behaviour here and are matched through the
 * fixture's LogCapture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DataBaseTestRows.h"
#include "engine/io/Files.h"

using namespace DataBaseTests;
using Engine::LogLevel;
using Packages::SQLiteDatabase::DataService;
using Packages::SQLiteDatabase::RowRef;
using Packages::SQLiteDatabase::TableList;

namespace {

// An empty result is cached like a full one: the second call returns the same list object, so the
// warning and the load message each stay at one entry.
TEST_F(DataFixture, EmptyTableWarnsOnceAndStaysCached) {
    auto db = Open();
    auto first = db->Table<Stock>();
    EXPECT_TRUE(first->empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "Empty Table [Stock] Path: " + db->FilePath() + " "), 1);
    EXPECT_EQ(log.Count("[DataService] Table Loaded Stock : 0"), 1);
    EXPECT_EQ(db->Table<Stock>(), first);  // the same list object
    EXPECT_EQ(log.Count(LogLevel::Warning, "Empty Table"), 1);
    EXPECT_EQ(log.Count("Table Loaded"), 1);
}

// There are two kinds of nothing here: no value at all when the table has no rows, and a list of
// size 0 when rows exist but the predicate turns them all down. Callers have to test has_value
// before they use the list.
TEST_F(DataFixture, GetRecordsIsNoneForAnEmptyTableAndEmptyWhenNothingMatches) {
    auto db = Open();
    EXPECT_FALSE(db->GetRecords<Stock>([](const Stock&) { return true; }).has_value());
    db->WriteSingle(S("a", 1));
    db->WriteSingle(S("b", 2));
    auto none = db->GetRecords<Stock>([](const Stock& s) { return s.Count > 5; });
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    auto some = db->GetRecords<Stock>([](const Stock& s) { return s.Count >= 1; });
    ASSERT_EQ(some->size(), 2u);
    EXPECT_EQ((*some)[0]->Key, "a");
    EXPECT_EQ(db->GetRecord<Stock>([](const Stock& s) { return s.Key == "b"; })->Count, 2);
    // A miss gives a null pointer, so the direct dereference on the line before relies on row b
    // being there.
    EXPECT_EQ(db->GetRecord<Stock>([](const Stock& s) { return s.Key == "z"; }), nullptr);
}

// A write to a table that was not read yet starts its cache with the written rows alone, so Table
// reports 1 row while the file holds 2. After DeleteCache the next Table loads from the file and
// sees the old row and the uncommitted new one.
TEST_F(DataFixture, WriteOfAnUnreadTableCachesOnlyTheWrittenRowsUntilTheCacheIsDropped) {
    {
        // The first service lives in its own scope so that the second one starts without a cache;
        // the commit keeps its row from being lost with it.
        auto db = Open();
        db->WriteSingle(S("old", 1));
        db->CommitTransactions();
    }
    auto db = Open();
    db->Write<Stock>({S("new", 2)});
    EXPECT_EQ(db->Table<Stock>()->size(), 1u);
    db->DeleteCache<Stock>();
    EXPECT_EQ(db->Table<Stock>()->size(), 2u);
}

TEST_F(DataFixture, WriteMergesEqualRowsInPlaceAndWriteSingleMovesToTheEnd) {
    auto db = Open();
    // Starting from a, b, c, the second write finds b and replaces it at index 1, then appends d
    // at index 3.
    db->Write<Stock>({S("a", 1), S("b", 1), S("c", 1)});
    db->Write<Stock>({S("b", 5), S("d", 1)});
    auto t = db->Table<Stock>();
    ASSERT_EQ(t->size(), 4u);
    EXPECT_EQ((*t)[1]->Count, 5);
    EXPECT_EQ((*t)[3]->Key, "d");
    // A single write takes the equal row out and appends the new one, giving b, c, d, a. The list
    // t was fetched before this call and still shows the change, because it is the cached list
    // itself.
    db->WriteSingle(S("a", 9));
    ASSERT_EQ(t->size(), 4u);
    EXPECT_EQ(t->back()->Key, "a");
    EXPECT_EQ(t->back()->Count, 9);
    EXPECT_EQ(db->Find<Stock>(std::string("a"))->Count, 9);
}

// The order of the cached list after each write, for a row class the cache scans (Stock) and one it
// indexes by hash code (HashedStock, whose unequal rows share hash codes).
template <class Row>
class CachedRowOrder : public DataFixture {
protected:
    // Fields are assigned one by one so that the same code builds a Stock and a HashedStock, whose
    // fields sit in its base class.
    static std::shared_ptr<Row> R(std::string key, int count) {
        auto r = std::make_shared<Row>();
        r->Key = std::move(key);
        r->Count = count;
        return r;
    }
    // "key:count" of each cached row, in list order.
    static std::string Listed(const TableList<Row>& rows) {
        // The separator stays empty while out is empty, so two rows give "a:1 b:2" without a
        // leading space.
        std::string out;
        for (auto& r : rows) out += (out.empty() ? "" : " ") + r->Key + ":" + std::to_string(r->Count);
        return out;
    }
};
using CachedRowClasses = ::testing::Types<Stock, HashedStock>;
TYPED_TEST_SUITE(CachedRowOrder, CachedRowClasses);

// Each step starts from the list the step before it left, so steps cannot be reordered or run
// alone. Both row classes must produce the same lists. The keys bb, cc and dd all hash to 2, so an
// index that compared hash codes without equality would merge them.
TYPED_TEST(CachedRowOrder, WritesMergeInPlaceAppendNewRowsAndSingleWritesMoveToTheEnd) {
    using Row = TypeParam;
    // The fixture's base depends on TypeParam, hence this-> for inherited members and the template
    // keyword before member templates of db.
    auto db = this->Open();
    auto R = [](std::string k, int c) { return CachedRowOrder<Row>::R(std::move(k), c); };
    struct Step {
        std::function<void()> write;
        const char* cached;
    };
    const std::vector<Step> steps = {
        {[&] {
             db->template Write<Row>({R("a", 1), R("bb", 1), R("cc", 1)});
         },
         "a:1 bb:1 cc:1"},
        // equal rows keep their place, also when one write names a row twice; new rows go last
        {[&] {
             // Traced: bb becomes 5 in second place, dd is appended, the second bb turns the 5
             // into 6 in the same place, and a becomes 2 at the front.
             db->template Write<Row>({R("bb", 5), R("dd", 1), R("bb", 6), R("a", 2)});
         },
         "a:2 bb:6 cc:1 dd:1"},
        {[&] {
             // The order of the given rows does not matter to an update: dd comes first here but
             // stays last in the list.
             db->template Update<Row>({R("dd", 8), R("a", 3)});
         },
         "a:3 bb:6 cc:1 dd:8"},
        {[&] { db->WriteSingle(R("bb", 7)); }, "a:3 cc:1 dd:8 bb:7"},
        {[&] { db->UpdateSingle(R("cc", 4)); }, "a:3 cc:4 dd:8 bb:7"},
        // a cached list with a row twice: the first one is the one replaced
        {[&] {
             // This swaps the cached list and leaves the file alone, which is why bb and a can
             // still be found there after the last step.
             db->template InsertOrReplaceCacheTable<Row>(
                 std::make_shared<TableList<Row>>(TableList<Row>{R("x", 1), R("y", 1), R("x", 2)}));
         },
         "x:1 y:1 x:2"},
        {[&] {
             // Only the first x turns into 9; the second keeps its 2, and z goes to the end.
             db->template Write<Row>({R("x", 9), R("z", 1)});
         },
         "x:9 y:1 x:2 z:1"},
        {[&] { db->template Update<Row>({R("x", 5)}); }, "x:5 y:1 x:2 z:1"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The list is fetched anew after each write, since one of the steps installs a different
        // one.
        steps[i].write();
        EXPECT_EQ(this->Listed(*db->template Table<Row>()), steps[i].cached) << "after step " << i;
    }
    // Both rows left the cache when the list was swapped. The file still has the 7 from the single
    // write and the 3 from the update.
    EXPECT_EQ(db->template Find<Row>(std::string("bb"))->Count, 7);
    EXPECT_EQ(db->template Find<Row>(std::string("a"))->Count, 3);
}

// An update does not add rows to the cache. The unknown q and r are logged one by one, and b
// between them is still updated, so a miss does not end the loop. The logged text comes from
// ToString, which HashedStock inherits, so it reads the same for both classes.
TYPED_TEST(CachedRowOrder, UpdateOfRowsTheCacheLacksLogsEachAndKeepsTheList) {
    using Row = TypeParam;
    auto db = this->Open();
    db->template Write<Row>({this->R("a", 1), this->R("b", 1)});
    db->template Update<Row>({this->R("q", 1), this->R("b", 2), this->R("r", 1)});
    EXPECT_EQ(this->Listed(*db->template Table<Row>()), "a:1 b:2");
    EXPECT_TRUE(this->log.Has(Engine::LogLevel::Exception, "Cant Update cache Stock q x1"));
    EXPECT_TRUE(this->log.Has(Engine::LogLevel::Exception, "Cant Update cache Stock r x1"));
}

TEST_F(DataFixture, WriteOfRowsWithoutEqualityMergesOnlyTheSameObjects) {
    auto db = Open();
    auto n = std::make_shared<Note>(Note{1, "x"});
    auto m = std::make_shared<Note>(Note{2, "m"});
    db->Write<Note>({n, m});
    // The cached entry is this same object, so the list shows the new text at once; the file gets
    // it with the next write.
    n->Text = "changed";
    db->Write<Note>({std::make_shared<Note>(Note{1, "y"}), n});  // a new object for row 1, then n again
    auto t = db->Table<Note>();
    // n and m keep their places and the new object goes last. The cache now has two entries for
    // key 1, although Id is the table's primary key.
    ASSERT_EQ(t->size(), 3u);
    EXPECT_EQ((*t)[0], n);
    EXPECT_EQ((*t)[1], m);
    EXPECT_EQ((*t)[2]->Text, "y");
    EXPECT_EQ(db->Find<Note>(Engine::Sql::SqlValue(1))->Text, "changed");  // the file holds the last write
}

TEST_F(DataFixture, RowsWithoutEqualityMatchOnlyTheSameObject) {
    auto db = Open();
    auto n = std::make_shared<Note>(Note{1, "x"});
    db->WriteSingle(n);
    db->WriteSingle(std::make_shared<Note>(Note{1, "y"}));  // replaces the row in the file
    EXPECT_EQ(db->Table<Note>()->size(), 2u);               // but the cache now holds two entries
    // The same object is found this time, so the list stays at 2 entries instead of growing to 3.
    db->WriteSingle(n);
    EXPECT_EQ(db->Table<Note>()->size(), 2u);
}

TEST_F(DataFixture, UpdateSingleOfAnUncachedRowLogsAndStillUpdatesTheFile) {
    auto db = Open();
    db->WriteSingle(S("a", 1));
    db->DeleteCache<Stock>();
    // Installing an empty list by hand makes the table count as cached while it lacks the row the
    // file has.
    db->InsertOrReplaceCacheTable<Stock>(std::make_shared<TableList<Stock>>());
    // The cache miss is logged, not thrown, and the file still goes from 1 to 4.
    db->UpdateSingle(S("a", 4));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "Cant Update cache Stock a x4"));
    EXPECT_TRUE(db->Table<Stock>()->empty());
    EXPECT_EQ(db->Find<Stock>(std::string("a"))->Count, 4);
}

TEST_F(DataFixture, RewriteReplacesACachedListAndLeavesAnUncachedOneUncached) {
    auto db = Open();
    db->Write<Stock>({S("a", 1), S("b", 1)});
    db->DeleteCache<Stock>();
    // With no list cached, Rewrite writes to the file and caches nothing, so the later Table loads
    // a, b and c.
    db->Rewrite<Stock>({S("c", 3)});
    EXPECT_EQ(db->GetCache<Stock>(), nullptr);
    EXPECT_EQ(db->Table<Stock>()->size(), 3u);  // rows not given stay in the file
    // The Table call above cached a list, so this Rewrite replaces it with the single row given,
    // while the file keeps all three.
    db->Rewrite<Stock>({S("a", 7)});
    auto t = db->Table<Stock>();
    ASSERT_EQ(t->size(), 1u);
    EXPECT_EQ(db->Table(typeid(Stock)).size(), 3u);  // fresh rows, whatever is cached
    (*t)[0]->Count = 8;                              // the list handed out is the cache
    // Without an argument Rewrite saves the cached list, which is how the 8 set directly on the
    // cached row reaches the file.
    db->Rewrite<Stock>();
    EXPECT_EQ(db->Table<Stock>()->size(), 1u);
    EXPECT_EQ(db->Find<Stock>(std::string("a"))->Count, 8);
}

// FormatTable clears the table but not the list, so the typed Table goes on returning the old row.
// DeleteAll, in the next test, drops the list as well.
TEST_F(DataFixture, FormatTableEmptiesTheTableButNotTheCache) {
    auto db = Open();
    db->Write<Stock>({S("a", 1)});
    db->FormatTable<Stock>();
    EXPECT_EQ(db->Table<Stock>()->size(), 1u);
    EXPECT_TRUE(db->Table(typeid(Stock)).empty());
}

TEST_F(DataFixture, DeleteAllWithoutATransactionIsDurableAtOnce) {
    {
        auto db = Open();
        db->Write<Stock>({S("a", 1), S("b", 2)});
        db->CommitTransactions();
        // Makes sure a list is cached, so that the null GetCache below shows that DeleteAll
        // dropped it.
        db->Table<Stock>();
        db->DeleteAll<Stock>();
        EXPECT_FALSE(db->Connection()->IsInTransaction());
        EXPECT_EQ(db->GetCache<Stock>(), nullptr);
    }
    EXPECT_EQ(CountInFile("Stock"), 0);
}

TEST_F(DataFixture, WritesAreDurableOnlyAfterACommit) {
    {
        auto db = Open();
        // The first write opens the transaction by itself, and CanBegin is false as long as it is
        // open.
        db->WriteSingle(S("lost", 1));
        EXPECT_TRUE(db->Connection()->IsInTransaction());
        EXPECT_FALSE(db->CanBegin());
        EXPECT_EQ(log.Count("[DataService] BeginTransaction "), 1);
        db->WriteSingle(S("lost2", 1));  // joins the open transaction
        EXPECT_EQ(log.Count("BeginTransaction"), 1);
    }  // dropped without CloseConnection
    // Neither row arrived: destroying the service without a commit discards the open transaction.
    EXPECT_EQ(CountInFile("Stock"), 0);
    {
        auto db = Open();
        db->WriteSingle(S("kept", 1));
        db->CommitTransactions();
        EXPECT_TRUE(db->CanBegin());
        db->WriteSingle(S("closed", 1));
        db->CloseConnection();  // commits first
        EXPECT_TRUE(log.Has("[DataService] CloseConnection"));
        // A second close logs an error and does not throw. CanBegin on a closed service likewise
        // answers false and logs.
        db->CloseConnection();
        EXPECT_TRUE(log.Has(LogLevel::Error, "[DataService] CloseConnection _connection == null. "));
        EXPECT_FALSE(db->CanBegin());
        EXPECT_TRUE(log.Has("[DataService] Connection Null"));
    }
    EXPECT_EQ(CountInFile("Stock"), 2);
}

// The commit message is logged even when there was no transaction, so it does not prove that
// anything was written.
TEST_F(DataFixture, CommitWithNothingOpenStillLogs) {
    auto db = Open();
    db->CommitTransactions();
    EXPECT_EQ(log.Count("[DataService] Commit!"), 1);
    EXPECT_FALSE(db->Connection()->IsInTransaction());
}

TEST_F(DataFixture, FailedMultiRowWriteRollsBackOnlyItsSavepointAndDropsTheCache) {
    {
        auto db = Open();
        db->WriteSingle(std::make_shared<Note>(Note{1, "other subsystem"}));
        db->Write<Stock>({S("a", 1)});
        // With false as second argument an existing key is an error instead of a replacement. Row
        // b goes in first, then a fails, and b is undone along with it.
        EXPECT_THROW(db->Write<Stock>({S("b", 1), S("a", 2)}, false), Engine::Sql::SqlException);
        // The surrounding transaction survives with the Note and the first a in it, so the commit
        // below still saves both.
        EXPECT_TRUE(db->Connection()->IsInTransaction());
        EXPECT_EQ(db->GetCache<Stock>(), nullptr);
        EXPECT_EQ(db->Table<Stock>()->size(), 1u);  // memory and file agree again
        db->CommitTransactions();
    }
    EXPECT_EQ(CountInFile("Note"), 1);
    EXPECT_EQ(CountInFile("Stock"), 1);
}

TEST_F(DataFixture, FailedSingleWriteDropsTheCacheBeforeTheErrorArrives) {
    auto db = Open();
    db->WriteSingle(S("a", 1));
    auto before = db->Table<Stock>();
    // By the time the exception reaches the caller the cache is already gone, so the next Table
    // reloads the row with its old count of 1.
    EXPECT_THROW(db->WriteSingle(S("a", 2), false), Engine::Sql::SqlException);
    EXPECT_EQ(db->GetCache<Stock>(), nullptr);
    EXPECT_EQ(db->Table<Stock>()->front()->Count, 1);
    EXPECT_EQ(before->size(), 1u);  // a list handed out earlier stays valid
}

// Each call reports the missing row in the log and returns. None of them opens a transaction or
// starts a cache, as the last two checks show.
TEST_F(DataFixture, MissingArgumentsLogAndChangeNothing) {
    auto db = Open();
    db->WriteSingle(std::shared_ptr<Stock>());
    db->UpdateSingle(std::shared_ptr<Stock>());
    db->Delete(std::shared_ptr<Stock>());
    db->Write<Stock>({nullptr});
    db->InsertOrReplaceCacheSingle(std::shared_ptr<Stock>());
    db->UpdateCache(std::shared_ptr<Stock>());
    EXPECT_TRUE(log.Has(LogLevel::Error, "[DataService] Try to WriteSingle Null"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[DataService] UpdateTable Null Data"));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "[DataService] Try to Delete NullDataBaseTests.Stock"));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "enumerable == null"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[DataService] Try To Add Null"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[] Try To Add Null"));
    EXPECT_FALSE(db->Connection()->IsInTransaction());
    EXPECT_EQ(db->GetCache<Stock>(), nullptr);
}

TEST_F(DataFixture, UntypedCallsUseTheRowsOwnClassAndLeaveTheCache) {
    auto db = Open();
    Stock a{"a", 1};
    Note n{4, "n"};
    db->InsertOrReplace(RowRef::Of(a));
    db->InsertOrReplace(std::vector<RowRef>{RowRef::Of(n)});
    EXPECT_FALSE(db->Connection()->IsInTransaction());  // took effect at once
    EXPECT_EQ(CountInFile("Stock"), 1);
    // The untyped Find returns a pointer that has to be cast, and the cast must name the same
    // class as the typeid.
    EXPECT_EQ(std::static_pointer_cast<Note>(db->Find(Engine::Sql::SqlValue(4), typeid(Note)))->Text, "n");
    EXPECT_EQ(db->Find<Note>(Engine::Sql::SqlValue(4), typeid(Note))->Text, "n");
    // Delete returns the number of rows removed, so deleting a row that is already gone gives 0
    // and is not an error.
    EXPECT_EQ(db->Delete(RowRef::Of(a)), 1);
    EXPECT_EQ(db->Delete(RowRef::Of(a)), 0);
    EXPECT_EQ(db->GetCache<Stock>(), nullptr);
}

TEST_F(DataFixture, SchemaQueriesBindNamesAndCheckColumns) {
    auto db = Open();
    EXPECT_TRUE(db->IsTableExist<Stock>());
    EXPECT_TRUE(db->IsColumnExist<Stock>({"Key", "Count"}));
    // An empty list of columns asks for nothing and is therefore met. The next line shows that
    // column names are compared with their case.
    EXPECT_TRUE(db->IsColumnExist<Stock>({}));
    EXPECT_FALSE(db->IsColumnExist<Stock>({"key"}));
    db->DropTable<Note>();
    EXPECT_FALSE(db->IsTableExist<Note>());
    db->Write<Stock>({S("a", 3), S("b", 9), S("c", 5)});
    // The record with the highest value in the column is returned: b with 9, not c, which was
    // written last.
    EXPECT_EQ(db->LastRecord<Stock>("Count")->Key, "b");
    // The text has to name a column of the table; anything else throws, and the table is still
    // there afterwards.
    EXPECT_THROW(db->LastRecord<Stock>("Count; drop table Stock"), Engine::Sql::SqlException);
    EXPECT_TRUE(db->IsTableExist<Stock>());
}

TEST_F(DataFixture, PackagedDatabaseIsCopiedFromTheContentFolderOnce) {
    Testing::TempDir assets;
    Engine::Paths::SetAssetsFolder(assets.Str());
    Engine::Paths::SetDataFolder(assets.Str());
    {
        // The seeding connection is closed by its scope before the file is copied.
        Engine::Sql::SQLiteConnection seed(assets.Str() + "/Design.db");
        seed.CreateTable(Engine::Sql::TableMapping::Get<Stock>());
        Stock s{"seed", 1};
        seed.Insert(Engine::Sql::TableMapping::Get<Stock>(), &s);
    }
    const std::string path = DataService::GetPresetedDatabase("Design.db");
    EXPECT_EQ(path, temp.Str() + "/Design.db");
    ASSERT_TRUE(Engine::Files::Exists(path));
    {
        // With true the service opens the copy in the persistent folder, so the row written here
        // goes there and not into the packaged file.
        DataService design("Design.db", true);
        EXPECT_EQ(design.Table<Stock>()->front()->Key, "seed");
        design.WriteSingle(S("local", 2));
        design.CloseConnection();
    }
    // The persistent copy is used from then on; the packaged file is not read again.
    Engine::Files::Delete(assets.Str() + "/Design.db");
    DataService again("Design.db", true);
    // The seed row and the local one, which can come only from the copy now that the packaged file
    // is deleted.
    EXPECT_EQ(again.Table<Stock>()->size(), 2u);

    EXPECT_EQ(DataService::GetPresetedDatabase("Missing.db"), "");
    EXPECT_TRUE(log.Has(LogLevel::Error, "[DatabaseService] Critical! Cant find database. Error: "));
    EXPECT_THROW(DataService("Missing.db", true), Engine::Sql::SqlException);
}

}  // namespace
