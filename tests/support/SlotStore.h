#pragma once
// Reading a saved slot's database from outside the game (the headless tests' checks).
#include <string>

namespace Testing {

// The text stored under `key` in the slot database's key-value table; empty when the database, the
// table or the key is missing.
std::string SlotKey(const std::string& database, const std::string& key);

}  // namespace Testing
