#pragma once
// A prepared statement: bound parameters (1-based) and typed column reads (0-based).
// Owned by the connection that prepared it; reset before each use.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/sql/SqlValue.h"

namespace Engine::Sql {

class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* stmt, std::string sql) : db_(db), stmt_(stmt), sql_(std::move(sql)) {}
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const std::string& Sql() const { return sql_; }
    sqlite3_stmt* Handle() const { return stmt_; }

    // Clears the bindings and the previous run.
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    // Ends the previous run and keeps the bindings, for a caller that binds every parameter again.
    void Rewind() { sqlite3_reset(stmt_); }
    int ParameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

    void BindNull(int index) { Check(sqlite3_bind_null(stmt_, index)); }
    void Bind(int index, std::int64_t v) { Check(sqlite3_bind_int64(stmt_, index, v)); }
    void Bind(int index, int v) { Check(sqlite3_bind_int(stmt_, index, v)); }
    void Bind(int index, double v) { Check(sqlite3_bind_double(stmt_, index, v)); }
    // The text is copied by SQLite, so a temporary may be passed.
    void Bind(int index, std::string_view v) {
        Check(sqlite3_bind_text(stmt_, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    }
    void Bind(int index, const SqlValue& v);

    // True while a row is ready; false when done. Errors throw SqlException.
    bool Step();
    // Runs to the end; the number of rows changed.
    int Run();

    int ColumnCount() const { return sqlite3_column_count(stmt_); }
    const char* ColumnName(int col) const { return sqlite3_column_name(stmt_, col); }
    bool IsNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }
    int ColumnType(int col) const { return sqlite3_column_type(stmt_, col); }
    int Int(int col) const { return sqlite3_column_int(stmt_, col); }
    std::int64_t Int64(int col) const { return sqlite3_column_int64(stmt_, col); }
    double Double(int col) const { return sqlite3_column_double(stmt_, col); }
    std::string_view Text(int col) const {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col))) : std::string_view();
    }
    SqlValue Value(int col) const;

private:
    void Check(int rc);

    sqlite3* db_;
    sqlite3_stmt* stmt_;
    std::string sql_;
};

}  // namespace Engine::Sql
