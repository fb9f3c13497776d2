#pragma once
// One SQLite database file with an in-memory cache of whole tables, one list per row class.
//
// - Table<T>() hands out the cached list itself: changing it changes the cache.
// - Every caching write (Write<T>, WriteSingle, UpdateSingle, Update, Rewrite, Delete<T>) opens a
//   transaction when none is open and leaves it open: writes are durable only after a commit
//   (CommitTransactions or CloseConnection).
// - The cache half of a write runs before its statement. When the statement fails, the cached list
//   of that row class is dropped before the error reaches the caller, so the next Table<T>() reads
//   the file again. A failing multi-row write rolls back only its own savepoint.
// - Rows are matched by the row class's own equality, else by identity. A class with its own
//   equality gives `GetHashCode()` agreeing with it, so that Write<T> and Update<T> merge n cached
//   and m written rows in n + m steps (RowIndex.h); without one they scan the list for each row.
// - Database errors (Engine::Sql::SqlException) reach the caller.
// - Rows checked when read: a row class that declares `StoredRowCheck` (a class with
//   `std::string Problem(const T& row, const std::string& storedKey)`, one object per table read)
//   gets every stored value checked against its member (engine/sql/ColumnTraits.h) and then its own
//   check. A row that fails either is not cached: its error line ("[DataService] The <table> row
//   <key> is damaged (<why>); it is left in the file unused") is logged once per file and key, and
//   the row stays in the file as it is.
// Main thread only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/IDataService.h"
#include "CommonCode/Packages/SQLiteDatabase/RowIndex.h"
#include "CommonCode/Packages/SQLiteDatabase/RowRef.h"
#include "engine/log/Debug.h"
#include "engine/sql/SQLiteConnection.h"

namespace Packages::SQLiteDatabase {

template <class T>
using TableList = std::vector<std::shared_ptr<T>>;

namespace detail {
template <class T>
std::string RowText(const T& row) {
    if constexpr (requires { row.ToString(); })
        return row.ToString();
    else
        return Engine::Sql::detail::SimpleTypeName(typeid(T));
}
// "Namespace.Class" of a row class (the registered full name when there is one).
std::string FullNameOf(std::type_index type);
}  // namespace detail

class DataService : public IDataService {
public:
    explicit DataService(const std::string& databaseName, bool getPreseted = false, bool isFinalPath = false);
    // Releases the connection without a commit: uncommitted writes are lost.
    ~DataService() override;
    DataService(const DataService&) = delete;
    DataService& operator=(const DataService&) = delete;

    const std::string& FilePath() const { return filePath_; }

    // Persistent data folder + "/" + name.
    static std::string GetPath(const std::string& databaseName);
    // The persistent copy of a database packaged with the application, made on first use; empty
    // when the copy fails.
    static std::string GetPresetedDatabase(const std::string& databaseName);

    void CreateConnection(const std::string& path = {});
    void CloseConnection();
    bool IsOpen() const { return static_cast<bool>(_connection); }
    // The open connection (null after CloseConnection).
    Engine::Sql::SQLiteConnection* Connection() const { return _connection.get(); }

    // Transactions.
    bool CanBegin() const;
    void BeginTransactions();
    void CommitTransactions();
    // Counts the transactions begun through BeginTransactions: a caller that must know its
    // transaction is still the open one (SQLite ends a transaction by itself on some errors, and the
    // next write begins a new one) compares the number with the one it saw when it began.
    std::uint64_t TransactionNumber() const { return transactionNumber_; }
    bool IsInTransaction() const { return _connection && _connection->IsInTransaction(); }
    void RunInTransaction(const std::function<void()>& action);

    // Schema.
    using IDataService::CreateTable;
    using IDataService::DropTable;
    void CreateTable(std::type_index type, int createFlags = 0) override;
    void DropTable(std::type_index type) override;
    template <class T>
    void FormatTable() {
        DropTable<T>();
        CreateTable<T>();
    }
    template <class T>
    bool IsTableExist() {
        return Conn().TableExists(Engine::Sql::detail::SimpleTypeName(typeid(T)));
    }
    template <class T>
    bool IsColumnExist(const std::vector<std::string>& names) {
        auto cols = Conn().GetTableColumns(Engine::Sql::detail::SimpleTypeName(typeid(T)));
        for (auto& n : names)
            if (std::find(cols.begin(), cols.end(), n) == cols.end()) return false;
        return true;
    }
    const Engine::Sql::TableMapping& GetMapping(std::type_index type) const {
        return Engine::Sql::TableMapping::Get(type);
    }

    // Reads.
    template <class T>
    std::shared_ptr<TableList<T>> Table();
    // Fresh rows of the class's table; the cache is neither read nor filled.
    std::vector<std::shared_ptr<void>> Table(std::type_index type);
    template <class T, class P>
    std::optional<std::vector<std::shared_ptr<T>>> GetRecords(P&& predicate) {
        auto table = Table<T>();
        if (table->empty()) return std::nullopt;
        std::vector<std::shared_ptr<T>> out;
        for (auto& r : *table)
            if (predicate(*r)) out.push_back(r);
        return out;
    }
    template <class T, class P>
    std::shared_ptr<T> GetRecord(P&& predicate) {
        auto table = Table<T>();
        for (auto& r : *table)
            if (predicate(*r)) return r;
        return nullptr;
    }
    // The row with the greatest value of the column `order` (a column of T's mapping), uncached.
    template <class T>
    std::shared_ptr<T> LastRecord(const std::string& order);
    template <class T>
    std::shared_ptr<T> Find(const Engine::Sql::SqlValue& primaryKey) {
        return std::static_pointer_cast<T>(Conn().Find(Mapping<T>(), primaryKey));
    }
    // The row of the table of `mappingType`, handed out as T (T must be that class or a base of it
    // that the mapping class converts to; see AsRow).
    template <class T>
    std::shared_ptr<T> Find(const Engine::Sql::SqlValue& primaryKey, std::type_index mappingType) {
        return AsRow<T>(Find(primaryKey, mappingType), mappingType);
    }
    std::shared_ptr<void> Find(const Engine::Sql::SqlValue& primaryKey, std::type_index mappingType);

    // Writes.
    template <class T>
    void Write(const TableList<T>& rows, bool replace = true);
    void Write(const std::vector<RowRef>& rows, bool replace = true);
    template <class T>
    void WriteSingle(const std::shared_ptr<T>& row, bool replace = true);
    template <class T>
    void UpdateSingle(const std::shared_ptr<T>& row);
    template <class T>
    void Update(const TableList<T>& rows);
    template <class T>
    void Rewrite();
    template <class T>
    void Rewrite(const TableList<T>& rows);
    template <class T>
    void Delete(const std::shared_ptr<T>& row);
    template <class T>
    void Delete(const TableList<T>& rows) {
        for (auto& r : rows) Delete<T>(r);
    }
    template <class T>
    void DeleteAll() {
        Conn().DeleteAll(Mapping<T>());
        DeleteCache<T>();
    }
    void InsertOrReplace(const std::vector<RowRef>& rows);
    void InsertOrReplace(const RowRef& row);
    int Delete(const RowRef& row);

    // Cache.
    template <class T>
    std::shared_ptr<TableList<T>> GetCache() const {
        return FindCacheTable<T>();
    }
    template <class T>
    void DeleteCache() {
        DeleteCache(std::type_index(typeid(T)));
    }
    void DeleteCache(std::type_index type) { _cachedTables.erase(type); }
    template <class T>
    void UpdateCache(const std::shared_ptr<T>& row);
    template <class T>
    void InsertOrReplaceCacheSingle(const std::shared_ptr<T>& row);
    template <class T>
    void RewriteCache(const TableList<T>& rows);
    template <class T>
    void InsertOrReplaceCacheTable(std::shared_ptr<TableList<T>> rows) {
        if (!rows) rows = std::make_shared<TableList<T>>();
        _cachedTables[std::type_index(typeid(T))] = std::static_pointer_cast<void>(rows);
    }

private:
    Engine::Sql::SQLiteConnection& Conn() const;
    template <class T>
    static const Engine::Sql::TableMapping& Mapping() {
        return Engine::Sql::TableMapping::Get<T>();
    }
    template <class T>
    static std::vector<const void*> Pointers(const TableList<T>& rows) {
        std::vector<const void*> out;
        out.reserve(rows.size());
        for (auto& r : rows) out.push_back(static_cast<const T*>(r.get()));
        return out;
    }
    template <class T>
    static bool HasNull(const TableList<T>& rows) {
        for (auto& r : rows)
            if (!r) return true;
        return false;
    }
    template <class T>
    static std::shared_ptr<T> AsRow(std::shared_ptr<void> row, std::type_index mappingType);
    static void* Upcast(void* row, std::type_index from, std::type_index to);
    // Runs the statement half of a caching write; a failure drops T's cached list, then rethrows.
    template <class T, class F>
    void RunStatement(F&& statement) {
        try {
            statement();
        } catch (...) {
            DeleteCache<T>();
            throw;
        }
    }
    // Logs a damaged row once per key.
    void LeaveRowUnused(const std::string& table, const std::string& key, const std::string& problem);
    void BeginWhenNone() {
        if (CanBegin()) BeginTransactions();
    }
    static void Info(const std::string& message) { Engine::Debug::Log("[DataService] " + message); }
    template <class T>
    static void LogCantUpdate(const T& row) {
        Engine::Debug::LogException("Cant Update cache " + detail::RowText(row), "Exception");
    }

    template <class T>
    std::shared_ptr<TableList<T>> FindCacheTable() const {
        auto it = _cachedTables.find(std::type_index(typeid(T)));
        if (it == _cachedTables.end() || !it->second) return nullptr;
        return std::static_pointer_cast<TableList<T>>(it->second);
    }
    template <class T>
    void RemoveCache(const std::shared_ptr<T>& row);
    template <class T>
    void InsertOrReplaceCache(const TableList<T>& rows);

    std::unique_ptr<Engine::Sql::SQLiteConnection> _connection;
    std::string filePath_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _cachedTables;
    std::uint64_t transactionNumber_ = 0;
    std::unordered_set<std::string> unusedRows_;  // "<table> <key>" of the damaged rows logged
};

// ---- templates ----

template <class T>
std::shared_ptr<TableList<T>> DataService::Table() {
    const std::type_index key(typeid(T));
    auto it = _cachedTables.find(key);
    if (it != _cachedTables.end()) {
        if (it->second) return std::static_pointer_cast<TableList<T>>(it->second);
        _cachedTables.erase(it);
    }
    const auto& m = Mapping<T>();
    auto list = std::make_shared<TableList<T>>();
    const std::string name = Engine::Sql::detail::SimpleTypeName(typeid(T));
    if constexpr (requires { typename T::StoredRowCheck; }) {
        typename T::StoredRowCheck check;
        Conn().ForEachCheckedRow(
            m, m.SelectAllSql(),
            [&](std::shared_ptr<void> r, const std::string& key) {
                auto row = std::static_pointer_cast<T>(std::move(r));
                if (std::string problem = check.Problem(*row, key); !problem.empty())
                    LeaveRowUnused(m.TableName(), key, problem);
                else
                    list->push_back(std::move(row));
            },
            [&](const std::string& key, const std::string& problem) { LeaveRowUnused(m.TableName(), key, problem); });
    } else {
        Conn().ForEachRow(m, m.SelectAllSql(), {},
                          [&](std::shared_ptr<void> r) { list->push_back(std::static_pointer_cast<T>(std::move(r))); });
    }
    Info("Table Loaded " + name + " : " + std::to_string(list->size()));
    _cachedTables[key] = list;
    if (list->empty()) Engine::Debug::LogWarning("Empty Table [" + name + "] Path: " + filePath_ + " ");
    return list;
}

template <class T>
std::shared_ptr<T> DataService::LastRecord(const std::string& order) {
    const auto& m = Mapping<T>();
    const auto* column = m.FindColumn(order);
    if (!column) throw Engine::Sql::SqlException(0, "LastRecord: " + order + " is no column of " + m.ClassName());
    auto rows = Conn().Query(m, "SELECT* FROM " + Engine::Sql::TableMapping::Quote(m.TableName()) + " ORDER BY " +
                                    Engine::Sql::TableMapping::Quote(column->name) + " DESC LIMIT 1");
    return rows.empty() ? nullptr : std::static_pointer_cast<T>(rows.front());
}

template <class T>
std::shared_ptr<T> DataService::AsRow(std::shared_ptr<void> row, std::type_index mappingType) {
    if (!row) return nullptr;
    if (mappingType == typeid(T)) return std::static_pointer_cast<T>(row);
    void* p = Upcast(row.get(), mappingType, typeid(T));
    if (!p) return nullptr;
    return std::shared_ptr<T>(row, static_cast<T*>(p));
}

template <class T>
void DataService::Write(const TableList<T>& rows, bool replace) {
    if (HasNull(rows)) {
        Engine::Debug::LogException("enumerable == null", "ArgumentNullException");
        return;
    }
    BeginWhenNone();
    InsertOrReplaceCache<T>(rows);
    RunStatement<T>([&] { Conn().InsertAll(Mapping<T>(), Pointers(rows), replace); });
}

template <class T>
void DataService::WriteSingle(const std::shared_ptr<T>& row, bool replace) {
    if (!row) {
        Engine::Debug::LogError("[DataService] Try to WriteSingle Null");
        return;
    }
    BeginWhenNone();
    InsertOrReplaceCacheSingle<T>(row);
    RunStatement<T>([&] { Conn().Insert(Mapping<T>(), static_cast<const T*>(row.get()), replace); });
}

template <class T>
void DataService::UpdateSingle(const std::shared_ptr<T>& row) {
    if (!row) {
        Engine::Debug::LogError("[DataService] UpdateTable Null Data");
        return;
    }
    BeginWhenNone();
    UpdateCache<T>(row);
    RunStatement<T>([&] { Conn().Update(Mapping<T>(), static_cast<const T*>(row.get())); });
}

template <class T>
void DataService::Update(const TableList<T>& rows) {
    if (HasNull(rows)) {
        Engine::Debug::LogError("[DataService] UpdateTable Null Data");
        return;
    }
    BeginWhenNone();
    if constexpr (RowIndex<T>::Indexable) {
        auto table = Table<T>();
        RowIndex<T> index(*table);
        for (auto& r : rows)
            if (!index.Replace(r)) LogCantUpdate(*r);
    } else {
        for (auto& r : rows) UpdateCache<T>(r);
    }
    RunStatement<T>([&] { Conn().UpdateAll(Mapping<T>(), Pointers(rows)); });
}

template <class T>
void DataService::Rewrite() {
    BeginWhenNone();
    auto table = Table<T>();
    const TableList<T> rows = *table;
    RunStatement<T>([&] { Conn().InsertAll(Mapping<T>(), Pointers(rows), true); });
}

template <class T>
void DataService::Rewrite(const TableList<T>& rows) {
    if (HasNull(rows)) {
        Engine::Debug::LogWarning("[DataService] Try To Add Null");
        return;
    }
    BeginWhenNone();
    RewriteCache<T>(rows);
    RunStatement<T>([&] { Conn().InsertAll(Mapping<T>(), Pointers(rows), true); });
}

template <class T>
void DataService::Delete(const std::shared_ptr<T>& row) {
    if (!row) {
        Engine::Debug::LogException("[DataService] Try to Delete Null" + detail::FullNameOf(typeid(T)), "Exception");
        return;
    }
    BeginWhenNone();
    RemoveCache<T>(row);
    RunStatement<T>([&] { Conn().Delete(Mapping<T>(), static_cast<const T*>(row.get())); });
}

template <class T>
void DataService::UpdateCache(const std::shared_ptr<T>& row) {
    if (!row) {
        Engine::Debug::LogWarning("[] Try To Add Null");
        return;
    }
    auto table = Table<T>();
    for (auto& r : *table)
        if (detail::RowEquals(r, row)) {
            r = row;
            return;
        }
    LogCantUpdate(*row);
}

template <class T>
void DataService::InsertOrReplaceCacheSingle(const std::shared_ptr<T>& row) {
    if (!row) {
        Engine::Debug::LogWarning("[DataService] Try To Add Null");
        return;
    }
    auto table = Table<T>();
    for (auto it = table->begin(); it != table->end(); ++it)
        if (detail::RowEquals(*it, row)) {
            table->erase(it);
            break;
        }
    table->push_back(row);
}

template <class T>
void DataService::RewriteCache(const TableList<T>& rows) {
    if (auto table = FindCacheTable<T>()) *table = rows;
}

template <class T>
void DataService::RemoveCache(const std::shared_ptr<T>& row) {
    auto table = Table<T>();
    for (auto it = table->begin(); it != table->end(); ++it)
        if (detail::RowEquals(*it, row)) {
            table->erase(it);
            return;
        }
}

template <class T>
void DataService::InsertOrReplaceCache(const TableList<T>& rows) {
    auto table = FindCacheTable<T>();
    if (!table) {
        InsertOrReplaceCacheTable<T>(std::make_shared<TableList<T>>(rows));
        return;
    }
    if constexpr (RowIndex<T>::Indexable) {
        RowIndex<T> index(*table);
        index.InsertOrReplaceAll(rows);
    } else {
        for (auto& row : rows) {
            bool replaced = false;
            for (auto& r : *table)
                if (detail::RowEquals(r, row)) {
                    r = row;
                    replaced = true;
                    break;
                }
            if (!replaced) table->push_back(row);
        }
    }
}

}  // namespace Packages::SQLiteDatabase
