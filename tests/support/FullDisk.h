#pragma once
// A disk that fills up on demand: while a FullDisk is alive, SQLite's default file system is one
// whose writes fail as a full disk does (SQLITE_FULL) once Fill() was called. Files opened before
// the FullDisk existed keep the real file system. Shared memory passes through, so a database may
// use a write-ahead log under it.
namespace Testing {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Fill();
    void Free();
};

}  // namespace Testing
