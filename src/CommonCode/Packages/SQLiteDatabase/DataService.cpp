/*
 * Owns the connection to one database file and runs the statements whose row class is known only
 * at run time. The constructor settles the path and opens the file; statements then go through
 * Conn(), which throws once the connection is closed. CreateConnection without an argument reopens
 * the same path. The RowRef writes here leave the cached lists alone, so a list loaded earlier
 * keeps its old rows until DeleteCache.
 */
#include "CommonCode/Packages/SQLiteDatabase/DataService.h"

#include "engine/io/Files.h"
#include "engine/types/TypeRegistry.h"
#include "engine/io/Paths.h"
#include "engine/web/Download.h"

namespace Packages::SQLiteDatabase {

namespace detail {
std::string FullNameOf(std::type_index type) {
    if (const auto* info = Engine::TypeRegistry::Find(type)) return info->FullName();
    std::string name = Engine::Sql::detail::DemangledName(type.name());
    // For an unregistered class the C++ separators become dots: A::B::C gives A.B.C.
    for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}
}  // namespace detail

// getPreseted wins over isFinalPath. A failed copy of the packaged database yields an empty path,
// on which CreateConnection throws, so no service object comes out of it.
DataService::DataService(const std::string& databaseName, bool getPreseted, bool isFinalPath) {
    if (getPreseted)
        filePath_ = GetPresetedDatabase(databaseName);
    else if (!isFinalPath)
        filePath_ = GetPath(databaseName);
    else
        filePath_ = databaseName;
    CreateConnection();
}

DataService::~DataService() = default;

std::string DataService::GetPath(const std::string& databaseName) {
    return Engine::Paths::PersistentFolder() + "/" + databaseName;
}

std::string DataService::GetPresetedDatabase(const std::string& databaseName) {
    const std::string path = GetPath(databaseName);
    // An existing file is kept as it is, because it may hold the player's own writes; the packaged
    // one is copied only when there is none.
    if (Engine::Files::Exists(path)) return path;
    const std::string url = Engine::Paths::ContentBase() + databaseName;
    auto download = Engine::Download::Start(url);
    // Content-base downloads read the packaged file before Start returns; anything else would need
    // frames this blocking call cannot run, so it counts as a failure instead of waiting forever.
    std::string error = download->IsDone() ? download->Error() : "download of " + url + " did not finish";
    if (error.empty()) {
        std::string writeError;
        if (Engine::Files::WriteAllBytes(path, download->Bytes(), &writeError)) return path;
        error = writeError;
    }
    Engine::Debug::LogError("[DatabaseService] Critical! Cant find database. Error: " + error);
    return {};
}

void DataService::CreateConnection(const std::string& path) {
    if (!path.empty()) filePath_ = path;
    Info("CreateConnection " + filePath_);
    // SQLite takes an empty file name as a request for a private temporary database that vanishes
    // on close, so an empty path is refused here.
    if (filePath_.empty()) throw Engine::Sql::SqlException(SQLITE_CANTOPEN, "Could not open database file: no path");
    // The old connection is released before the new one opens, so the two never hold the same file
    // at once. If opening throws, the service stays closed.
    _connection.reset();
    _connection =
        std::make_unique<Engine::Sql::SQLiteConnection>(filePath_, Engine::Sql::ReadWrite | Engine::Sql::Create);
}

void DataService::CloseConnection() {
    if (!_connection) {
        Engine::Debug::LogError("[DataService] CloseConnection _connection == null. ");
        return;
    }
    // The commit needs the connection, so it comes before the reset. If it throws, the connection
    // stays open.
    if (_connection->IsInTransaction()) CommitTransactions();
    Info("CloseConnection");
    _connection.reset();
}

Engine::Sql::SQLiteConnection& DataService::Conn() const {
    if (!_connection)
        throw Engine::Sql::SqlException(SQLITE_MISUSE, "[DataService] The connection is closed: " + filePath_);
    return *_connection;
}

// False means either closed or already in a transaction. BeginWhenNone passes over both, and a
// closed connection then surfaces as the exception from Conn().
bool DataService::CanBegin() const {
    if (!_connection) {
        Info("Connection Null");
        return false;
    }
    return !_connection->IsInTransaction();
}

void DataService::BeginTransactions() {
    Conn().BeginTransaction();
    // Counted after the begin has succeeded, so one that throws leaves the number unchanged.
    ++transactionNumber_;
    Info("BeginTransaction ");
}

void DataService::CommitTransactions() {
    Info("Commit!");
    Conn().Commit();
}

void DataService::LeaveRowUnused(const std::string& table, const std::string& key, const std::string& problem) {
    // The set outlives the cached lists, so reading a table again after DeleteCache does not
    // repeat the error.
    if (!unusedRows_.insert(table + " " + key).second) return;
    Engine::Debug::LogError("[DataService] The " + table + " row " + (key.empty() ? "without a key" : key) +
                            " is damaged (" + problem + "); it is left in the file unused");
}

void DataService::RunInTransaction(const std::function<void()>& action) { Conn().RunInTransaction(action); }

// The flags are accepted for the interface and have no effect.
void DataService::CreateTable(std::type_index type, int /*createFlags*/) { Conn().CreateTable(GetMapping(type)); }

void DataService::DropTable(std::type_index type) { Conn().DropTable(GetMapping(type)); }

std::vector<std::shared_ptr<void>> DataService::Table(std::type_index type) {
    const auto& m = GetMapping(type);
    return Conn().Query(m, "select * from " + Engine::Sql::TableMapping::Quote(m.TableName()));
}

std::shared_ptr<void> DataService::Find(const Engine::Sql::SqlValue& primaryKey, std::type_index mappingType) {
    return Conn().Find(GetMapping(mappingType), primaryKey);
}

void DataService::Write(const std::vector<RowRef>& rows, bool replace) {
    // All rows are checked before anything starts: one null among ten means that none is written
    // and no transaction is opened.
    for (auto& r : rows)
        if (!r.object) {
            Engine::Debug::LogException("enumerable == null", "ArgumentNullException");
            return;
        }
    BeginWhenNone();
    Conn().RunInTransaction([&] {
        for (auto& r : rows) Conn().Insert(GetMapping(r.type), r.object, replace);
    });
}

void DataService::InsertOrReplace(const std::vector<RowRef>& rows) {
    for (auto& r : rows)
        if (!r.object) {
            Engine::Debug::LogException("enumerable == null", "ArgumentNullException");
            return;
        }
    // Unlike Write, this does not call BeginWhenNone first, so it does not open the service's
    // long-lived transaction.
    Conn().RunInTransaction([&] {
        for (auto& r : rows) Conn().Insert(GetMapping(r.type), r.object, true);
    });
}

void DataService::InsertOrReplace(const RowRef& row) {
    if (!row.object) {
        Engine::Debug::LogError("[DataService] Try to InsertOrReplace Null");
        return;
    }
    // With no transaction open, SQLite commits this single statement by itself; inside one, it
    // waits for that commit.
    Conn().Insert(GetMapping(row.type), row.object, true);
}

int DataService::Delete(const RowRef& row) {
    if (!row.object) {
        Engine::Debug::LogError("[DataService] Try to Delete Null");
        return 0;
    }
    return Conn().Delete(GetMapping(row.type), row.object);
}

// A base class may lie at an offset inside the row object, so a void pointer cannot just be cast
// to it; the type registry makes the conversion. An unregistered class gives null, which AsRow
// hands on as an empty pointer.
void* DataService::Upcast(void* row, std::type_index from, std::type_index to) {
    const auto* info = Engine::TypeRegistry::Find(from);
    return info ? info->Upcast(row, to) : nullptr;
}

}  // namespace Packages::SQLiteDatabase
