/*
 * Opens one SQLite database and moves rows between its tables and the objects a TableMapping
 * describes. Reusable SQL goes through Prepare, which compiles it once and keeps it in
 * statements_; prepared_ holds, for each mapping, plain pointers into that cache. A write binds an
 * object's members through the mapping's accessors, and a read matches result columns by name and
 * fills a new object per row. Done resets a cached statement at the end of its use, also when an
 * exception passes. Batch writes run in a savepoint through RunInTransaction.
 */
#include "engine/sql/SQLiteConnection.h"

#include <string>

namespace Engine::Sql {
namespace {
// Leaves a cached statement reset (no locks, no pending row) whatever way the use ends.
struct Done {
    Statement& s;
    ~Done() { sqlite3_reset(s.Handle()); }
};
}  // namespace

SQLiteConnection::SQLiteConnection(const std::string& path, int flags) : path_(path) {
    int f = SQLITE_OPEN_FULLMUTEX;
    f |= (flags & ReadWrite) ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (flags & Create) f |= SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(path.c_str(), &db_, f, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open normally still yields a handle, which holds the message and must be
        // closed; it is null when SQLite could not allocate it. The message is copied before the
        // close frees it, and the close happens here because the destructor does not run after a
        // constructor throws.
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw SqlException(rc, "Could not open database file: " + path + " (" + message + ")");
    }
    sqlite3_extended_result_codes(db_, 1);
}

SQLiteConnection::~SQLiteConnection() {
    // The pointers go before the statements they point to, and the statements before the handle:
    // sqlite3_close_v2 would keep the connection alive while a statement was still not finalized.
    prepared_.clear();
    statements_.clear();  // finalizes every statement
    if (db_) sqlite3_close_v2(db_);
}

// Equal text means the same Statement, so running the same SQL again from inside a loop over its
// rows resets that loop's statement. The unique_ptr keeps each Statement at a fixed address while
// the map grows, which the pointers in prepared_ rely on.
Statement& SQLiteConnection::Prepare(const std::string& sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) {
        it->second->Reset();
        return *it->second;
    }
    // compiled before it is cached: a statement that fails to compile leaves no empty entry behind
    auto compiled = std::make_unique<Statement>(db_, Compile(sql), sql);
    return *statements_.emplace(sql, std::move(compiled)).first->second;
}

sqlite3_stmt* SQLiteConnection::Compile(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size() + 1), &stmt, nullptr);
    if (rc != SQLITE_OK)
        throw SqlException(sqlite3_extended_errcode(db_), std::string(sqlite3_errmsg(db_)) + " in: " + sql);
    return stmt;
}

void SQLiteConnection::Exec(const std::string& sql) {
    Statement& s = Prepare(sql);
    Done d{s};
    s.Run();
}

void SQLiteConnection::ExecOnce(const std::string& sql) {
    Statement s(db_, Compile(sql), sql);
    s.Run();
}

int SQLiteConnection::Execute(const std::string& sql, const std::vector<SqlValue>& args) {
    Statement& s = Prepare(sql);
    Done d{s};
    for (std::size_t i = 0; i < args.size(); ++i) s.Bind(static_cast<int>(i + 1), args[i]);
    return s.Run();
}

SqlValue SQLiteConnection::ExecuteScalar(const std::string& sql, const std::vector<SqlValue>& args) {
    Statement& s = Prepare(sql);
    Done d{s};
    for (std::size_t i = 0; i < args.size(); ++i) s.Bind(static_cast<int>(i + 1), args[i]);
    SqlValue v;
    if (s.Step() && s.ColumnCount() > 0) v = s.Value(0);
    return v;
}

bool SQLiteConnection::TableExists(const std::string& tableName) {
    auto v = ExecuteScalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?", {tableName});
    return !v.IsNull() && std::get<std::int64_t>(v.value) > 0;
}

std::vector<std::string> SQLiteConnection::GetTableColumns(const std::string& tableName) {
    Statement& s = Prepare("select name from pragma_table_info(?)");
    Done d{s};
    s.Bind(1, std::string_view(tableName));
    std::vector<std::string> names;
    while (s.Step()) names.emplace_back(s.Text(0));
    return names;
}

CreateTableResult SQLiteConnection::CreateTable(const TableMapping& m) {
    if (m.Columns().empty()) throw SqlException(0, "Cannot create a table without columns: " + m.TableName());
    if (!TableExists(m.TableName())) {
        Exec(m.CreateTableSql());
        return CreateTableResult::Created;
    }
    const auto existing = GetTableColumns(m.TableName());
    // Migration adds columns and changes nothing else: with id and name in the table and id, name
    // and age mapped, one statement runs, for age. Names are compared without case because SQLite
    // treats "Age" and "age" as the same column and would refuse the second.
    for (auto& c : m.Columns()) {
        bool found = false;
        for (auto& e : existing)
            if (sqlite3_stricmp(e.c_str(), c.name.c_str()) == 0) found = true;
        if (!found) Exec(m.AddColumnSql(c));
    }
    return CreateTableResult::Migrated;
}

void SQLiteConnection::DropTable(const TableMapping& m) {
    // Statements prepared over the table are dropped with it.
    prepared_.erase(&m);
    // The erase forgets the mapping's pointers, while the statements themselves stay in
    // statements_. Prepare finds them there by text, and SQLite recompiles them when the schema
    // has changed.
    Exec(m.DropSql());
}

std::vector<const ColumnInfo*> SQLiteConnection::MatchColumns(const Statement& s, const TableMapping& m) {
    // One entry per result column, null where nothing is mapped: a result of id, total, name with
    // id and name mapped gives id, null, name. The entries point into m.Columns(), so the mapping
    // must stay unchanged while they are used.
    std::vector<const ColumnInfo*> cols(static_cast<std::size_t>(s.ColumnCount()), nullptr);
    for (int i = 0; i < s.ColumnCount(); ++i) {
        const char* name = s.ColumnName(i);
        for (auto& c : m.Columns())
            if (sqlite3_stricmp(c.name.c_str(), name) == 0) {
                cols[static_cast<std::size_t>(i)] = &c;
                break;
            }
    }
    return cols;
}

void SQLiteConnection::ForEachRow(const TableMapping& m, const std::string& sql, const std::vector<SqlValue>& args,
                                  const std::function<void(std::shared_ptr<void>)>& each) {
    Statement& s = Prepare(sql);
    Done d{s};
    for (std::size_t i = 0; i < args.size(); ++i) s.Bind(static_cast<int>(i + 1), args[i]);
    std::vector<const ColumnInfo*> cols;
    bool matched = false;
    while (s.Step()) {
        // Matching waits for the first step because SQLite may recompile the statement there after
        // a schema change, which can alter the columns of a `select *`. An empty result skips it
        // altogether.
        if (!matched) {
            cols = MatchColumns(s, m);
            matched = true;
        }
        auto row = m.CreateRow();
        if (!row) throw SqlException(0, "Row class " + m.ClassName() + " cannot be created");
        for (std::size_t i = 0; i < cols.size(); ++i)
            if (cols[i]) cols[i]->access->Read(s, static_cast<int>(i), row.get());
        each(std::move(row));
    }
}

void SQLiteConnection::ForEachCheckedRow(
    const TableMapping& m, const std::string& sql,
    const std::function<void(std::shared_ptr<void>, const std::string& key)>& each,
    const std::function<void(const std::string& key, const std::string& problem)>& unfit) {
    Statement& s = Prepare(sql);
    Done d{s};
    std::vector<const ColumnInfo*> cols;
    int keyColumn = -1;
    bool matched = false;
    while (s.Step()) {
        if (!matched) {
            cols = MatchColumns(s, m);
            for (std::size_t i = 0; i < cols.size(); ++i)
                if (cols[i] && cols[i]->primaryKey) keyColumn = static_cast<int>(i);
            matched = true;
        }
        const std::string key = keyColumn < 0 ? std::string() : std::string(s.Text(keyColumn));
        std::string problem;
        for (std::size_t i = 0; i < cols.size() && problem.empty(); ++i)
            if (cols[i])
                if (std::string why = cols[i]->access->Unfit(s, static_cast<int>(i)); !why.empty())
                    problem = cols[i]->name + " holds " + why;
        // The values are checked before CreateRow, so a row with a misfit is reported by its first
        // problem and no object is made for it.
        if (!problem.empty()) {
            unfit(key, problem);
            continue;
        }
        auto row = m.CreateRow();
        if (!row) throw SqlException(0, "Row class " + m.ClassName() + " cannot be created");
        for (std::size_t i = 0; i < cols.size(); ++i)
            if (cols[i]) cols[i]->access->Read(s, static_cast<int>(i), row.get());
        each(std::move(row), key);
    }
}

std::vector<std::shared_ptr<void>> SQLiteConnection::Query(const TableMapping& m, const std::string& sql,
                                                           const std::vector<SqlValue>& args) {
    std::vector<std::shared_ptr<void>> rows;
    ForEachRow(m, sql, args, [&](std::shared_ptr<void> r) { rows.push_back(std::move(r)); });
    return rows;
}

std::vector<std::shared_ptr<void>> SQLiteConnection::Table(const TableMapping& m) { return Query(m, m.SelectAllSql()); }

// The key is the mapping's address, so a mapping must stay alive and in place while the connection
// uses it. The first call creates an entry of null pointers.
SQLiteConnection::Prepared& SQLiteConnection::PreparedFor(const TableMapping& m) { return prepared_[&m]; }

Statement& SQLiteConnection::InsertStatement(const TableMapping& m, bool orReplace) {
    auto& p = PreparedFor(m);
    Statement*& s = orReplace ? p.insertOrReplace : p.insert;
    if (!s) s = &Prepare(m.InsertSql(orReplace));
    s->Reset();
    return *s;
}

Statement& SQLiteConnection::UpdateStatement(const TableMapping& m) {
    auto& p = PreparedFor(m);
    if (!p.update) p.update = &Prepare(m.UpdateSql());
    p.update->Reset();
    return *p.update;
}

Statement& SQLiteConnection::DeleteStatement(const TableMapping& m) {
    auto& p = PreparedFor(m);
    if (!p.remove) p.remove = &Prepare(m.DeleteSql());
    p.remove->Reset();
    return *p.remove;
}

void SQLiteConnection::BindRow(Statement& s, const TableMapping& m, const void* row) {
    int i = 1;
    for (auto& c : m.Columns()) c.access->Bind(s, i++, row);
}

// Other members bind first and the key last, the order UpdateSql must use for its parameters: with
// key id and members name and age, name is 1, age 2 and id 3. The mapping must have a primary key.
void SQLiteConnection::BindUpdate(Statement& s, const TableMapping& m, const void* row) {
    int i = 1;
    for (auto& c : m.Columns())
        if (!c.primaryKey) c.access->Bind(s, i++, row);
    m.PrimaryKey()->access->Bind(s, i, row);
}

std::shared_ptr<void> SQLiteConnection::Find(const TableMapping& m, const SqlValue& primaryKey) {
    auto& p = PreparedFor(m);
    if (!p.find) p.find = &Prepare(m.FindSql());
    std::shared_ptr<void> found;
    ForEachRow(m, p.find->Sql(), {primaryKey}, [&](std::shared_ptr<void> r) {
        if (!found) found = std::move(r);
    });
    return found;
}

int SQLiteConnection::Insert(const TableMapping& m, const void* row, bool orReplace) {
    Statement& s = InsertStatement(m, orReplace);
    Done d{s};
    BindRow(s, m, row);
    return s.Run();
}

int SQLiteConnection::InsertAll(const TableMapping& m, const std::vector<const void*>& rows, bool orReplace) {
    int count = 0;
    RunInTransaction([&] {
        Statement& s = InsertStatement(m, orReplace);
        // Declared inside the action, so the statement is reset before RunInTransaction releases
        // or rolls back the savepoint.
        Done d{s};
        for (const void* row : rows) {
            // SQLite refuses new bindings on a statement that has been stepped until it is reset.
            s.Rewind();
            BindRow(s, m, row);
            count += s.Run();
        }
    });
    return count;
}

int SQLiteConnection::Update(const TableMapping& m, const void* row) {
    Statement& s = UpdateStatement(m);
    Done d{s};
    BindUpdate(s, m, row);
    return s.Run();
}

int SQLiteConnection::UpdateAll(const TableMapping& m, const std::vector<const void*>& rows) {
    int count = 0;
    RunInTransaction([&] {
        Statement& s = UpdateStatement(m);
        Done d{s};
        for (const void* row : rows) {
            s.Rewind();
            BindUpdate(s, m, row);
            count += s.Run();
        }
    });
    return count;
}

int SQLiteConnection::Delete(const TableMapping& m, const void* row) {
    Statement& s = DeleteStatement(m);
    Done d{s};
    m.PrimaryKey()->access->Bind(s, 1, row);
    return s.Run();
}

int SQLiteConnection::DeleteAll(const TableMapping& m) { return Execute(m.DeleteAllSql()); }

void SQLiteConnection::BeginTransaction() {
    // An open savepoint counts as a transaction too, because SQLite leaves autocommit mode for it,
    // so this also throws inside RunInTransaction.
    if (IsInTransaction()) throw SqlException(0, "Cannot begin a transaction while already in a transaction.");
    Exec("begin transaction");
}

void SQLiteConnection::Commit() {
    if (!IsInTransaction()) return;
    Exec("commit");
    savepointDepth_ = 0;
}

void SQLiteConnection::Rollback() {
    if (!IsInTransaction()) return;
    Exec("rollback");
    savepointDepth_ = 0;
}

std::string SQLiteConnection::SaveTransactionPoint() {
    // The sequence number does not go back on release, so names do not repeat: S1D1, then S2D2
    // nested in it, and S3D1 once both are released.
    std::string name = "S" + std::to_string(++savepointSeq_) + "D" + std::to_string(++savepointDepth_);
    try {
        ExecOnce("savepoint " + name);
    } catch (...) {
        --savepointDepth_;
        throw;
    }
    return name;
}

void SQLiteConnection::Release(const std::string& savepoint) {
    ExecOnce("release " + savepoint);
    if (savepointDepth_ > 0) --savepointDepth_;
}

void SQLiteConnection::RollbackTo(const std::string& savepoint) {
    // SQLite may already have ended the whole transaction (for example on a full disk).
    if (!IsInTransaction()) {
        // Rolling back to a savepoint that is gone would throw and hide the error that led here.
        savepointDepth_ = 0;
        return;
    }
    // `rollback to` undoes the work but leaves the savepoint open, so the release after it is what
    // removes it.
    ExecOnce("rollback to " + savepoint);
    ExecOnce("release " + savepoint);
    if (savepointDepth_ > 0) --savepointDepth_;
}

void SQLiteConnection::RunInTransaction(const std::function<void()>& action) {
    const std::string sp = SaveTransactionPoint();
    try {
        action();
    } catch (...) {
        RollbackTo(sp);
        throw;
    }
    Release(sp);
}

}  // namespace Engine::Sql
