#pragma once
// How item storages write the game database of the current slot.
//
// - Run(what, body): the statements of `body` form one unit inside a savepoint of the slot's open
//   transaction (one is begun when none is open). A database error (Engine::Sql::SqlException), or
//   an Abort thrown by the body, rolls back every statement of the unit and puts the cached
//   ItemRecord table back as the unit found it: the same row objects, in the same order, with their
//   values of then, so a caller that kept a record from before holds the stored row again (a unit
//   may change the passed records, a swap does). Only when SQLite had ended the whole transaction
//   (the file is back at its last commit) is the cached table dropped, so the next read sees the
//   file; records held from before are stale then. The failure is logged (an error naming `what`, a warning for an
//   Abort) and Run answers false. Storage events raised inside a unit wait and are raised after it, in order (an
//   exception of a subscriber then reaches the caller, and the rows stay written). Units nest: an inner Run joins the
//   outer one, so its failure rolls back the outer unit too.
// - Guard(what, body): one statement or a chain of independent ones, without a savepoint; outside a
//   unit a database error is logged and Guard answers false; inside a unit it propagates.
// - Raise(call): a storage event; waits while a unit is open, else runs at once.
// - GameDataBase(): the current slot's DataService; throws SqlException when there is none.
// Main thread only.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"

namespace Game::Inventory {

class StorageTransaction {
public:
    // Thrown inside a unit to undo it without a database error.
    struct Abort : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static bool Run(const std::string& what, const std::function<void()>& body);
    static bool Guard(const std::string& what, const std::function<void()>& body);
    static void Raise(std::function<void()> call);
    static bool IsOpen();

    static std::shared_ptr<Packages::SQLiteDatabase::DataService> GameDataBase();
};

}  // namespace Game::Inventory
