#include "engine/sql/Statement.h"

#include "engine/sql/SqlException.h"

namespace Engine::Sql {

void Statement::Bind(int index, const SqlValue& v) {
    switch (v.value.index()) {
        case 0: BindNull(index); break;
        case 1: Bind(index, std::get<std::int64_t>(v.value)); break;
        case 2: Bind(index, std::get<double>(v.value)); break;
        default: Bind(index, std::string_view(std::get<std::string>(v.value))); break;
    }
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    const std::string message = sqlite3_errmsg(db_);
    const int code = sqlite3_extended_errcode(db_);
    sqlite3_reset(stmt_);
    throw SqlException(code, message);
}

int Statement::Run() {
    while (Step()) {
    }
    return sqlite3_changes(db_);
}

SqlValue Statement::Value(int col) const {
    switch (ColumnType(col)) {
        case SQLITE_INTEGER: return SqlValue(static_cast<long long>(Int64(col)));
        case SQLITE_FLOAT: return SqlValue(Double(col));
        case SQLITE_NULL: return SqlValue();
        default: return SqlValue(std::string(Text(col)));
    }
}

void Statement::Check(int rc) {
    if (rc != SQLITE_OK) throw SqlException(rc, std::string("bind: ") + sqlite3_errmsg(db_) + " in " + sql_);
}

}  // namespace Engine::Sql
