#pragma once
// The platform game service's saved games: named blobs of bytes kept in the cloud while the player
// is signed in. A saved game is opened by name (opening one that does not exist makes it empty),
// then read or committed through the metadata the open answered.
//
// Every reply arrives on the main thread, in a later frame than the call, exactly once per call; a
// back-end whose SDK answers elsewhere hands it over through the engine's main-thread queue.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

using SavedGameBytes = std::vector<std::uint8_t>;

enum class SavedGameStatus {
    Success,
    NotSignedIn,  // the player is not signed in: nothing was done
    BadInput,     // a name or an entry the store refuses
    Failed,       // the store could not do it (I/O, network)
};

// Where an open or a list reads from.
enum class SavedGameSource { CacheOrNetwork, NetworkOnly };
// Which copy an open keeps when the device's and the cloud's copies disagree.
enum class SavedGameConflict { LastKnownGood, LongestPlaytime };

struct SavedGameMetadata {
    std::string Name;
    bool IsOpen = false;      // answered by a successful open: can be read and committed
    std::int64_t Length = 0;  // bytes of the stored content, where the store knows them
};

// What a commit changes of the metadata besides the content; all empty: nothing.
struct SavedGameMetadataUpdate {
    std::optional<std::string> Description;
    std::optional<double> PlayedTimeSeconds;
    bool HasCoverImage = false;

    bool IsEmpty() const { return !Description && !PlayedTimeSeconds && !HasCoverImage; }
};

class ISavedGamesClient {
public:
    using ListReply = std::function<void(SavedGameStatus, std::vector<SavedGameMetadata>)>;
    using OpenReply = std::function<void(SavedGameStatus, SavedGameMetadata)>;
    using ReadReply = std::function<void(SavedGameStatus, SavedGameBytes)>;
    using CommitReply = std::function<void(SavedGameStatus, SavedGameMetadata)>;

    virtual ~ISavedGamesClient() = default;
    // Saved games can be used now (the player is signed in).
    virtual bool IsReady() const = 0;
    virtual void FetchAllSavedGames(SavedGameSource source, ListReply reply) = 0;
    virtual void OpenWithAutomaticConflictResolution(const std::string& name, SavedGameSource source,
                                                     SavedGameConflict conflict, OpenReply reply) = 0;
    // The content of an opened saved game; empty for one that holds nothing.
    virtual void ReadBinaryData(const SavedGameMetadata& game, ReadReply reply) = 0;
    virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                              const SavedGameBytes& data, CommitReply reply) = 0;
};

}  // namespace Platform
