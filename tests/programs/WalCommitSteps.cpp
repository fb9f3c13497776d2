// One commit into a write-ahead log and its checkpoint on a second thread, under the stop-at-sync
// file system, for the kill tests of that file system:  isles_walsteps <database>
// The database holds the table Saved(Id, Save, Payload), every row on one save number S. The program
// sets every row to S + 1 in one transaction (the log's mode, synchronous=NORMAL, no automatic
// checkpoint) and prints "committed S+1"; then a second thread checkpoints the log (PASSIVE) on its
// own connection, as a commit worker does, and the program prints "checkpointed", closes both
// connections and prints "steps K". With ISLES_STOP_AT_SYNC=N it stops itself at the N-th durable
// step counted from the transaction's start (StopAtSync.h).
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "StopAtSync.h"

namespace {

int Fail(sqlite3* db, const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, db ? sqlite3_errmsg(db) : "no connection");
    return 1;
}

bool Exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3* Open(const char* path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        !Exec(db, "pragma journal_mode=WAL; pragma synchronous=NORMAL; pragma wal_autocheckpoint=0")) {
        std::fprintf(stderr, "open %s: %s\n", path, db ? sqlite3_errmsg(db) : "no memory");
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <database>\n", argv[0]);
        return 2;
    }
    const char* stop = std::getenv("ISLES_STOP_AT_SYNC");
    Testing::StopAtSync::Install(stop ? std::atoi(stop) : 0);
    sqlite3* db = Open(argv[1]);
    if (!db) return 1;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "select max(Save) from Saved", -1, &st, nullptr) != SQLITE_OK ||
        sqlite3_step(st) != SQLITE_ROW)
        return Fail(db, "read the save");
    const int next = sqlite3_column_int(st, 0) + 1;
    sqlite3_finalize(st);

    Testing::StopAtSync::Arm();
    const std::string save = std::to_string(next);
    // Payloads change with the save, so every page of the table is in the log.
    if (!Exec(db, "begin; update Saved set Save = " + save + ", Payload = printf('%.*c', 100, char(97 + " + save +
                      " % 26)); commit"))
        return Fail(db, "commit");
    std::printf("committed %d\n", next);
    std::fflush(stdout);

    int checkpointed = SQLITE_ERROR;
    std::string error;
    std::thread worker([&] {
        sqlite3* own = Open(argv[1]);
        if (!own) return;
        checkpointed = sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (checkpointed != SQLITE_OK) error = sqlite3_errmsg(own);
        sqlite3_close(own);
    });
    worker.join();
    if (checkpointed != SQLITE_OK) {
        std::fprintf(stderr, "checkpoint: %s\n", error.c_str());
        return 1;
    }
    std::printf("checkpointed\n");
    std::fflush(stdout);
    sqlite3_close(db);
    std::printf("steps %d\n", Testing::StopAtSync::Disarm());
    std::fflush(stdout);
    return 0;
}
