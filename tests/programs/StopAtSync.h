#pragma once
// A test file system under SQLite that stops the process at a chosen durable step: while the counter
// is armed, every sync of a file SQLite opens, every file it removes (a rollback journal removed is a
// commit taking effect), and in a write-ahead log the instants around a commit frame (after its
// header, before its page: the commit is not there; after its page: it is) count as a step, and the
// N-th one ends the process with SIGKILL right after it returned. So a test can stop a save at each
// of its durable steps in turn, as a kill at that instant would. The line "stopping at step N (what)"
// names the step. Steps are counted on every thread (a commit worker's checkpoint among them).
//
// Install() makes it the default file system (before any database is opened); it wraps the one that
// was the default and passes its shared memory through, so a slot may use a write-ahead log under it.
namespace Testing::StopAtSync {

// `stopAt` 0 counts and never stops.
void Install(int stopAt);
// Starts counting from 0.
void Arm();
// Stops counting; answers the number of steps counted since Arm().
int Disarm();

}  // namespace Testing::StopAtSync
