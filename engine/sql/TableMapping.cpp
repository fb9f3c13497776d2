#include "engine/sql/TableMapping.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "engine/log/Debug.h"

namespace Engine::Sql {

const char* ColumnTypeName(ColumnType type) {
    switch (type) {
        case ColumnType::Integer: return "integer";
        case ColumnType::BigInt: return "bigint";
        case ColumnType::Float: return "float";
        case ColumnType::Varchar: return "varchar";
        case ColumnType::DateTime: return "datetime";
    }
    return "varchar";
}

DateTime ReadDateColumn(const Statement& s, int col) {
    switch (s.ColumnType(col)) {
        case SQLITE_NULL: return DateTime();
        case SQLITE_INTEGER: return DateTime(s.Int64(col));
        default: break;
    }
    const std::string_view text = s.Text(col);
    if (auto d = ParseDateText(text, DateTextForm::Column)) return *d;
    Debug::LogError("[SQLite] Unreadable date-time column " + std::string(s.ColumnName(col)) + ": \"" +
                    std::string(text) + "\"");
    return DateTime();
}

namespace detail {

std::string StoredValueText(const Statement& s, int col) {
    switch (s.ColumnType(col)) {
        case SQLITE_NULL: return "no value";
        case SQLITE_INTEGER: return "the integer " + std::to_string(s.Int64(col));
        case SQLITE_FLOAT: {
            char text[32];
            std::snprintf(text, sizeof text, "%g", s.Double(col));
            return std::string("the real number ") + text;
        }
        case SQLITE_BLOB: return "a blob of " + std::to_string(sqlite3_column_bytes(s.Handle(), col)) + " bytes";
        default: {
            std::string text(s.Text(col).substr(0, 40));
            return "the text \"" + text + "\"";
        }
    }
}

std::string UnfitInteger(const Statement& s, int col, std::int64_t low, std::int64_t high, const char* what) {
    if (s.ColumnType(col) == SQLITE_INTEGER) {
        const std::int64_t v = s.Int64(col);
        if (v >= low && v <= high) return {};
    }
    return StoredValueText(s, col) + ", not " + what;
}

std::string UnfitNumber(const Statement& s, int col) {
    const int type = s.ColumnType(col);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return {};
    return StoredValueText(s, col) + ", not a number";
}

}  // namespace detail

std::string ColumnInfo::Declaration() const {
    std::string d = TableMapping::Quote(name) + " " + ColumnTypeName(type);
    if (primaryKey)
        d += " primary key not null";
    else if (notNull)
        d += " not null";
    return d;
}

TableMapping::TableMapping(std::type_index type, std::string className, std::string tableName,
                           std::function<std::shared_ptr<void>()> create)
    : type_(type), className_(std::move(className)), tableName_(std::move(tableName)), create_(std::move(create)) {}

const ColumnInfo* TableMapping::FindColumn(std::string_view name) const {
    for (auto& c : columns_)
        if (c.name == name) return &c;
    return nullptr;
}

void TableMapping::AddColumn(ColumnInfo column) {
    if (FindColumn(column.name)) {
        Debug::LogError("[SQLite] " + className_ + ": column " + column.name +
                        " is declared twice; the second is left out");
        return;
    }
    if (column.primaryKey && pk_ >= 0) {
        Debug::LogError("[SQLite] " + className_ + ": a second primary key " + column.name + " is left out");
        return;
    }
    if (column.primaryKey) pk_ = static_cast<int>(columns_.size());
    columns_.push_back(std::move(column));
}

std::string TableMapping::Quote(std::string_view name) {
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

std::string TableMapping::CreateTableSql() const {
    std::string sql = "create table if not exists " + Quote(tableName_) + "(\n";
    for (std::size_t i = 0; i < columns_.size(); ++i) sql += (i ? ",\n" : "") + columns_[i].Declaration();
    return sql + ")";
}

std::string TableMapping::AddColumnSql(const ColumnInfo& c) const {
    // An added column cannot be a primary key; "not null" needs a default for the existing rows.
    std::string sql =
        "alter table " + Quote(tableName_) + " add column " + Quote(c.name) + " " + ColumnTypeName(c.type);
    return sql;
}

std::string TableMapping::InsertSql(bool orReplace) const {
    std::string cols, vals;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        cols += (i ? "," : "") + Quote(columns_[i].name);
        vals += i ? ",?" : "?";
    }
    return std::string("insert ") + (orReplace ? "OR REPLACE " : "") + "into " + Quote(tableName_) + "(" + cols +
           ") values (" + vals + ")";
}

static const ColumnInfo& NeedKey(const TableMapping& m) {
    if (!m.PrimaryKey()) throw SqlException(0, "Cannot update, delete or find " + m.TableName() + ": it has no PK");
    return *m.PrimaryKey();
}

std::string TableMapping::UpdateSql() const {
    const ColumnInfo& pk = NeedKey(*this);
    std::string set;
    for (auto& c : columns_)
        if (!c.primaryKey) set += (set.empty() ? "" : ",") + Quote(c.name) + " = ?";
    return "update " + Quote(tableName_) + " set " + set + " where " + Quote(pk.name) + " = ?";
}

std::string TableMapping::DeleteSql() const {
    return "delete from " + Quote(tableName_) + " where " + Quote(NeedKey(*this).name) + " = ?";
}

std::string TableMapping::FindSql() const {
    return "select * from " + Quote(tableName_) + " where " + Quote(NeedKey(*this).name) + " = ?";
}

std::string TableMapping::SelectAllSql() const { return "select * from " + Quote(tableName_); }
std::string TableMapping::DeleteAllSql() const { return "delete from " + Quote(tableName_); }
std::string TableMapping::DropSql() const { return "drop table if exists " + Quote(tableName_); }

namespace {
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::shared_ptr<const TableMapping>> byType;
    // Replaced mappings stay alive: callers may still hold pointers to them.
    std::vector<std::shared_ptr<const TableMapping>> retired;
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}
}  // namespace

std::shared_ptr<const TableMapping> BuildMappingFromTypeRegistry(std::type_index type);

const TableMapping* TableMapping::Find(std::type_index type) {
    auto& r = TheRegistry();
    {
        std::lock_guard lock(r.mutex);
        auto it = r.byType.find(type);
        if (it != r.byType.end()) return it->second.get();
    }
    auto built = BuildMappingFromTypeRegistry(type);
    if (!built) return nullptr;
    std::lock_guard lock(r.mutex);
    auto [it, inserted] = r.byType.emplace(type, built);
    return it->second.get();
}

const TableMapping& TableMapping::Get(std::type_index type) {
    if (auto* m = Find(type)) return *m;
    throw SqlException(0, "No table mapping for row class " + detail::DemangledName(type.name()));
}

const TableMapping& TableMapping::Register(std::shared_ptr<const TableMapping> mapping) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto& slot = r.byType[mapping->Type()];
    if (slot) r.retired.push_back(slot);
    slot = std::move(mapping);
    return *slot;
}

void TableMapping::Unregister(std::type_index type) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.byType.find(type);
    if (it == r.byType.end()) return;
    r.retired.push_back(it->second);
    r.byType.erase(it);
}

namespace detail {
std::string DemangledName(const char* mangled) {
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && d ? d : mangled;
    std::free(d);
    return name;
}

std::string SimpleTypeName(const std::type_info& t) {
    std::string name = DemangledName(t.name());
    // Drop template arguments, then the namespaces and enclosing classes.
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}
}  // namespace detail

}  // namespace Engine::Sql
