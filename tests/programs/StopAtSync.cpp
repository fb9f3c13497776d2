#include "StopAtSync.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace Testing::StopAtSync {
namespace {

sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
int g_stopAt = 0;
// Counted on every thread that works on a database (a commit worker's checkpoint beside the frame).
std::atomic<int> g_count{0};
std::atomic<bool> g_armed{false};

constexpr int kWalHeader = 32;
constexpr int kFrameHeader = 24;

// The wrapper's file: its own methods, then the real file system's file.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    bool wal;  // a write-ahead log ("-wal")
    // The offset of the page that follows a commit frame's header just written; -1: none.
    sqlite3_int64 commitPage;
};

File* Own(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* Real(sqlite3_file* f) { return Own(f)->real; }

void Step(const char* what) {
    if (!g_armed.load()) return;
    const int count = g_count.fetch_add(1) + 1;
    if (count == g_stopAt) {
        std::fprintf(stdout, "stopping at step %d (%s)\n", count, what);
        std::fflush(stdout);
        ::kill(::getpid(), SIGKILL);
    }
}

// A frame header's bytes 4..7: the database's size in pages after the commit, 0 in a frame that
// does not end one.
bool IsCommitFrameHeader(const void* p, int n, sqlite3_int64 at) {
    if (n != kFrameHeader || at < kWalHeader) return false;
    const auto* b = static_cast<const unsigned char*>(p);
    return (b[4] | b[5] | b[6] | b[7]) != 0;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), p, n, at); }
// A commit in a write-ahead log takes effect with its commit frame whole: a kill after the frame's
// header and before its page leaves the commit out, one after the page keeps it (no sync comes
// between them under synchronous=NORMAL, so both instants count as durable steps).
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    File* file = Own(f);
    const int rc = Real(f)->pMethods->xWrite(Real(f), p, n, at);
    if (!file->wal || rc != SQLITE_OK) return rc;
    if (IsCommitFrameHeader(p, n, at)) {
        file->commitPage = at + kFrameHeader;
        Step("commit frame header");
    } else if (file->commitPage >= 0 && at == file->commitPage) {
        file->commitPage = -1;
        Step("commit frame page");
    }
    return rc;
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) {
    const int rc = Real(f)->pMethods->xSync(Real(f), flags);
    Step("sync");
    return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
// The shared memory of a write-ahead log, and memory-mapped reads: passed through (SQLite refuses
// the log on a file system without shared memory). Pages are still only written through Write.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), at, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); }

// Version 3 of the methods, for a real file that has them; version 1 (no shared memory, so no
// write-ahead log) for one that has not.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};
sqlite3_io_methods Version1() {
    sqlite3_io_methods methods = kMethods;
    methods.iVersion = 1;
    methods.xShmMap = nullptr;
    methods.xShmLock = nullptr;
    methods.xShmBarrier = nullptr;
    methods.xShmUnmap = nullptr;
    methods.xFetch = nullptr;
    methods.xUnfetch = nullptr;
    return methods;
}
const sqlite3_io_methods kMethodsV1 = Version1();

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = Own(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->base.pMethods = nullptr;
    file->wal = (flags & SQLITE_OPEN_WAL) != 0;
    file->commitPage = -1;
    const int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
    if (file->real->pMethods) file->base.pMethods = file->real->pMethods->iVersion >= 3 ? &kMethods : &kMethodsV1;
    return rc;
}

// Removing the journal is the instant a commit takes effect.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    const int rc = g_real->xDelete(g_real, name, syncDir);
    Step("removed");
    return rc;
}

}  // namespace

void Install(int stopAt) {
    g_stopAt = stopAt;
    g_real = sqlite3_vfs_find(nullptr);
    g_vfs = *g_real;
    g_vfs.zName = "stop-at-sync";
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_vfs.xOpen = Open;
    g_vfs.xDelete = Delete;
    sqlite3_vfs_register(&g_vfs, 1);
}

void Arm() {
    g_count.store(0);
    g_armed.store(true);
}

int Disarm() {
    g_armed.store(false);
    return g_count.load();
}

}  // namespace Testing::StopAtSync
