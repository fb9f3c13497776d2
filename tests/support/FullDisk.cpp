/*
 * Wraps SQLite's default file system in one that forwards calls to it, but answers writes and
 * syncs with SQLITE_FULL while a flag is set. SQLite opens a file through Open, which opens the
 * real file behind ours and gives ours a method table; later calls on that file go through the
 * wrappers to the real file's methods. The flag, the tables and the real file system are globals,
 * so the code needs one FullDisk at a time: a second would find the first as the default and
 * forward to itself.
 */
#include "support/FullDisk.h"

#include <sqlite3.h>

#include <atomic>

namespace Testing {

namespace {

// Atomic, so a test can fill the disk while another thread is writing.
std::atomic<bool> g_full{false};
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;    // version 3, for a real file that has it
sqlite3_io_methods g_methodsV1;  // the same without shared memory or mapping

// Our file: the real one follows it in the same allocation (szOsFile covers both).
struct File {
    // Must stay the first member: SQLite hands back a pointer to it, and Of() casts that to the
    // whole File.
    sqlite3_file base;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

int Close(sqlite3_file* f) { return Of(f)->Real()->pMethods->xClose(Of(f)->Real()); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
    return Of(f)->Real()->pMethods->xRead(Of(f)->Real(), p, n, at);
}
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    // Refused before the real file is touched, so its contents stay as they were. Even overwriting
    // existing bytes fails, though that would need no new space.
    if (g_full) return SQLITE_FULL;
    return Of(f)->Real()->pMethods->xWrite(Of(f)->Real(), p, n, at);
}
// Not tied to the flag, so SQLite can still shorten a file on a full disk.
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Of(f)->Real()->pMethods->xTruncate(Of(f)->Real(), size); }
int Sync(sqlite3_file* f, int flags) {
    // Pages written before Fill() can thus still fail to commit, at their sync.
    if (g_full) return SQLITE_FULL;
    return Of(f)->Real()->pMethods->xSync(Of(f)->Real(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Of(f)->Real()->pMethods->xFileSize(Of(f)->Real(), size); }
int Lock(sqlite3_file* f, int level) { return Of(f)->Real()->pMethods->xLock(Of(f)->Real(), level); }
int Unlock(sqlite3_file* f, int level) { return Of(f)->Real()->pMethods->xUnlock(Of(f)->Real(), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Of(f)->Real()->pMethods->xCheckReservedLock(Of(f)->Real(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Of(f)->Real()->pMethods->xFileControl(Of(f)->Real(), op, arg);
}
int SectorSize(sqlite3_file* f) { return Of(f)->Real()->pMethods->xSectorSize(Of(f)->Real()); }
int DeviceCharacteristics(sqlite3_file* f) { return Of(f)->Real()->pMethods->xDeviceCharacteristics(Of(f)->Real()); }
// The shared memory of a write-ahead log, and memory-mapped reads: passed through (SQLite refuses
// the log on files without shared memory). It is memory, not the disk: a full disk leaves it be.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Of(f)->Real()->pMethods->xShmMap(Of(f)->Real(), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Of(f)->Real()->pMethods->xShmLock(Of(f)->Real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Of(f)->Real()->pMethods->xShmBarrier(Of(f)->Real()); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Of(f)->Real()->pMethods->xShmUnmap(Of(f)->Real(), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return Of(f)->Real()->pMethods->xFetch(Of(f)->Real(), at, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
    return Of(f)->Real()->pMethods->xUnfetch(Of(f)->Real(), at, p);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = Of(f);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // file is open.
    file->base.pMethods = nullptr;
    // The real functions get their own file system object, not ours, because they may read their
    // settings from it.
    const int rc = g_real->xOpen(g_real, name, file->Real(), flags, outFlags);
    // Chosen per file, since the wrappers call the real methods unchecked: a real table of version
    // 1 has no xShmMap to forward to. Version 3 gets the full table, versions 1 and 2 the short
    // one.
    if (rc == SQLITE_OK) file->base.pMethods = file->Real()->pMethods->iVersion >= 3 ? &g_methods : &g_methodsV1;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return g_real->xDelete(g_real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return g_real->xFullPathname(g_real, name, n, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int Sleep(sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }

}  // namespace

FullDisk::FullDisk() {
    // Looked up before ours is registered; afterwards the default would be ours.
    g_real = sqlite3_vfs_find(nullptr);
    g_methods = {};
    g_methods.iVersion = 1;
    g_methods.xClose = Close;
    g_methods.xRead = Read;
    g_methods.xWrite = Write;
    g_methods.xTruncate = Truncate;
    g_methods.xSync = Sync;
    g_methods.xFileSize = FileSize;
    g_methods.xLock = Lock;
    g_methods.xUnlock = Unlock;
    g_methods.xCheckReservedLock = CheckReservedLock;
    g_methods.xFileControl = FileControl;
    g_methods.xSectorSize = SectorSize;
    g_methods.xDeviceCharacteristics = DeviceCharacteristics;
    // Copied before the shared memory and mapping methods are added, so the short table keeps
    // version 1 and leaves them null.
    g_methodsV1 = g_methods;
    g_methods.iVersion = 3;
    g_methods.xShmMap = ShmMap;
    g_methods.xShmLock = ShmLock;
    g_methods.xShmBarrier = ShmBarrier;
    g_methods.xShmUnmap = ShmUnmap;
    g_methods.xFetch = Fetch;
    g_methods.xUnfetch = Unfetch;
    g_vfs = {};
    // Version 1 keeps SQLite from using the later fields, which stay null here.
    g_vfs.iVersion = 1;
    // SQLite allocates this many bytes per open file. With a File of 8 bytes and a real size of
    // 120 it allocates 128, and the real file starts at byte 8.
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "isles-full-disk";
    g_vfs.xOpen = Open;
    g_vfs.xDelete = Delete;
    g_vfs.xAccess = Access;
    g_vfs.xFullPathname = FullPathname;
    g_vfs.xRandomness = Randomness;
    g_vfs.xSleep = Sleep;
    g_vfs.xCurrentTime = CurrentTime;
    g_full = false;
    // The 1 makes it the default, so code that names no file system gets it.
    sqlite3_vfs_register(&g_vfs, 1);
}

FullDisk::~FullDisk() {
    // A database still open keeps our methods, so its last writes must pass again.
    g_full = false;
    sqlite3_vfs_unregister(&g_vfs);
}

void FullDisk::Fill() { g_full = true; }
void FullDisk::Free() { g_full = false; }

}  // namespace Testing
