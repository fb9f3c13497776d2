#pragma once
// The platform game service's saved games: named blobs of bytes kept in the cloud while the player
// is signed in. Answers arrive on the main thread (a back-end whose SDK answers elsewhere hands them
// over through the engine's main-thread queue).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

using SavedGameBytes = std::vector<std::uint8_t>;

class ISavedGamesClient {
public:
    virtual ~ISavedGamesClient() = default;
    // Saved games can be used now (the player is signed in).
    virtual bool IsReady() const = 0;
    // Opens and reads the saved game `name` from the network, conflicts resolved in favour of the
    // last known good copy. `onResult` gets its bytes (possibly none), or nullopt when it could not
    // be opened or read; it is called exactly once.
    virtual void Load(const std::string& name, std::function<void(std::optional<SavedGameBytes>)> onResult) = 0;
};

}  // namespace Platform
