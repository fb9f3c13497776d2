#pragma once
// The save rows ("SerialObject") of free-standing constructions. `RemoveData(id)` deletes the row of
// that id from the current slot's game database (a missing row or database: nothing to delete).
#include <cstdint>

namespace Game::BuildSystem {

class BuildSaveModule {
public:
    static void RemoveData(std::int32_t instanceId);
};

}  // namespace Game::BuildSystem
