/*
 * Tests whether the stored record of a type can be deserialized and, when it cannot, writes a
 * newly created one in its place.
 */
#include "Game/NewScripts/CoreLogic/Tasks/StoredRecordCheck.h"

#include <exception>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Providers/SerializerManager.h"
#include "engine/log/Debug.h"

namespace Game::NewScripts::CoreLogic::Tasks {

bool CheckStoredRecord(Architecture::Core::AbstractArchitectureManager& root,
                       const Architecture::State::Providers::DataType& type, const std::string& owner) {
    Architecture::Common::SerializerManager* driver = root.SerializerManager();
    auto* serializer = driver ? driver->GetSerializer(type) : nullptr;
    // Without a driver or a serializer there is nothing to test, which counts as readable.
    if (!serializer) return true;
    std::string reason;
    try {
        // The result is dropped; only whether the call throws matters.
        serializer->Deserialize(type);
        return true;
    } catch (const std::exception& e) {
        reason = e.what();
    }
    Engine::Debug::LogError("[" + owner + "] The stored " + type.FullName() + " does not read (" + reason +
                            "): it is set aside and a new record is used");
    try {
        serializer->Serialize(type.Create(), type);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[" + owner + "] Replacing the stored " + type.FullName() + " failed: " + e.what());
    }
    // False reports that the record did not read, even when writing the replacement failed too.
    return false;
}

}  // namespace Game::NewScripts::CoreLogic::Tasks
