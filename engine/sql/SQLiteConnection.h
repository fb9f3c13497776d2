#pragma once
// One open SQLite database file and the object mapping over it.
//
// Transactions: BeginTransaction is refused while one is open; Commit with none open does nothing;
// RunInTransaction runs an action inside a savepoint: released inside an open transaction it commits
// nothing, with no transaction around it, releasing commits. An error inside a savepoint rolls back
// to that savepoint only, so an outer transaction and its earlier writes stay open, then rethrows.
// Closing the connection commits nothing: an open transaction is rolled back by SQLite.
//
// Every value reaches SQLite as a bound parameter; table and column names come from mappings.
// Errors of the database throw SqlException. Main thread only.
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sql/SqlException.h"
#include "engine/sql/SqlValue.h"
#include "engine/sql/Statement.h"
#include "engine/sql/TableMapping.h"

namespace Engine::Sql {

enum OpenFlags : int { ReadOnly = 1, ReadWrite = 2, Create = 4 };
enum class CreateTableResult { Created, Migrated };

class SQLiteConnection {
public:
    // Opens (and with Create, creates) the file. Date-times are always stored as text.
    explicit SQLiteConnection(const std::string& path, int flags = ReadWrite | Create);
    ~SQLiteConnection();
    SQLiteConnection(const SQLiteConnection&) = delete;
    SQLiteConnection& operator=(const SQLiteConnection&) = delete;

    const std::string& DatabasePath() const { return path_; }
    sqlite3* Handle() const { return db_; }

    // Schema.
    CreateTableResult CreateTable(const TableMapping& m);
    void DropTable(const TableMapping& m);
    bool TableExists(const std::string& tableName);
    // The column names of a table, in table order (none for a missing table).
    std::vector<std::string> GetTableColumns(const std::string& tableName);

    // Statements with bound parameters.
    int Execute(const std::string& sql, const std::vector<SqlValue>& args = {});
    SqlValue ExecuteScalar(const std::string& sql, const std::vector<SqlValue>& args = {});
    // Rows of a mapping: result columns are matched to mapped columns by name; others are skipped.
    std::vector<std::shared_ptr<void>> Query(const TableMapping& m, const std::string& sql,
                                             const std::vector<SqlValue>& args = {});
    // Every row of the table in file order.
    std::vector<std::shared_ptr<void>> Table(const TableMapping& m);
    // Calls `each` with every new row (typed readers avoid a second list).
    void ForEachRow(const TableMapping& m, const std::string& sql, const std::vector<SqlValue>& args,
                    const std::function<void(std::shared_ptr<void>)>& each);
    // As ForEachRow, with every stored value checked against its member (ColumnTraits Unfit): a row
    // holding one that does not fit goes to `unfit` with the reason, never to `each`. Both get the
    // text of the row's stored primary key (empty without one).
    void ForEachCheckedRow(const TableMapping& m, const std::string& sql,
                           const std::function<void(std::shared_ptr<void>, const std::string& key)>& each,
                           const std::function<void(const std::string& key, const std::string& problem)>& unfit);

    std::shared_ptr<void> Find(const TableMapping& m, const SqlValue& primaryKey);

    // Row writes; `row` points to an object of the mapping's class.
    int Insert(const TableMapping& m, const void* row, bool orReplace = false);
    // All rows inside one savepoint.
    int InsertAll(const TableMapping& m, const std::vector<const void*>& rows, bool orReplace = false);
    int Update(const TableMapping& m, const void* row);
    int UpdateAll(const TableMapping& m, const std::vector<const void*>& rows);
    int Delete(const TableMapping& m, const void* row);
    int DeleteAll(const TableMapping& m);

    // Transactions.
    bool IsInTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }
    void BeginTransaction();
    void Commit();
    void Rollback();
    std::string SaveTransactionPoint();
    void Release(const std::string& savepoint);
    void RollbackTo(const std::string& savepoint);
    void RunInTransaction(const std::function<void()>& action);

    // A prepared statement for the text, kept for reuse and reset for this use.
    Statement& Prepare(const std::string& sql);

private:
    struct Prepared {
        Statement* insert = nullptr;
        Statement* insertOrReplace = nullptr;
        Statement* update = nullptr;
        Statement* remove = nullptr;
        Statement* find = nullptr;
    };
    Prepared& PreparedFor(const TableMapping& m);
    Statement& InsertStatement(const TableMapping& m, bool orReplace);
    Statement& UpdateStatement(const TableMapping& m);
    Statement& DeleteStatement(const TableMapping& m);
    void BindRow(Statement& s, const TableMapping& m, const void* row);
    void BindUpdate(Statement& s, const TableMapping& m, const void* row);
    void BindKey(Statement& s, const TableMapping& m, const void* row, int index);
    std::vector<const ColumnInfo*> MatchColumns(const Statement& s, const TableMapping& m);
    sqlite3_stmt* Compile(const std::string& sql);
    void Exec(const std::string& sql);
    // Runs a statement that is not kept: savepoint names differ on every use.
    void ExecOnce(const std::string& sql);

    std::string path_;
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Statement>> statements_;
    std::unordered_map<const TableMapping*, Prepared> prepared_;
    int savepointDepth_ = 0;
    int savepointSeq_ = 0;
};

}  // namespace Engine::Sql
