#pragma once
// Slot databases damaged the ways a player's machine damages them, for the tables of tests that
// check the game sets them aside and starts the slot new.
#include <functional>
#include <string>
#include <vector>

namespace Testing {

struct DamagedSlot {
    std::string kind;    // "random bytes", "a view in place of a table", ...
    std::string reason;  // a piece of the reason the game logs for it
    std::function<void(const std::string& path)> make;
};

// Every kind, each writing its damaged file (or folder, or link) at the path.
const std::vector<DamagedSlot>& DamagedSlots();

// A sound slot database whose key-value table holds `rows` keys of 100 characters each.
void WriteSoundSlot(const std::string& path, int rows);

// The bytes at the path ("<none>" when there is no file).
std::string FileBytes(const std::string& path);

}  // namespace Testing
