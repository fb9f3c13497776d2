#pragma once
// Saved games kept as files in a folder on this machine: the store the game uses when no phone
// service is there. One file per saved-game name; a fresh folder stands for a new device's cloud.
//
// - Ready only while the platform sign-in reports a signed-in player; signed out, every call
//   answers NotSignedIn and touches nothing.
// - A name must be a plain file name: not empty, at most MaxNameLength bytes, no "/" or "\", not
//   "." or "..", no control byte. Anything else answers BadInput with an error line.
// - An entry above MaxEntryBytes is refused (BadInput) both when read and when committed.
// - A commit is written inside the call to a temporary file beside the entry, flushed and renamed
//   over it: the folder holds the old content or the new one, never a part. Only the reply waits.
// - Replies are delivered by Pump (once a frame, on the main thread): a reply queued before one pump
//   comes at the next, so it always arrives in a later frame than its call. Flush delivers what
//   still waits when the game ends, so that an upload asked by the last save is committed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/SavedGames/ISavedGamesClient.h"

namespace Platform {

class LocalSavedGames : public ISavedGamesClient {
public:
    static constexpr std::size_t MaxNameLength = 128;
    static constexpr std::int64_t MaxEntryBytes = std::int64_t{256} * 1024 * 1024;

    explicit LocalSavedGames(std::string folder);

    bool IsReady() const override;
    void FetchAllSavedGames(SavedGameSource source, ListReply reply) override;
    void OpenWithAutomaticConflictResolution(const std::string& name, SavedGameSource source,
                                             SavedGameConflict conflict, OpenReply reply) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadReply reply) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, const SavedGameBytes& data,
                      CommitReply reply) override;

    // Main thread, once a frame: delivers the replies queued before the previous pump.
    void Pump();
    int PendingCount() const { return static_cast<int>(queued_.size() + due_.size()); }
    // At shutdown, when no frame follows: delivers every waiting reply and those they lead to (a
    // commit that follows an open), at most `rounds` pumps; returns how many are still waiting.
    int Flush(int rounds = 16);

    const std::string& Folder() const { return folder_; }
    // Why the name is refused; empty for a plain file name.
    static std::string NameProblem(const std::string& name);

    // Commits that were written, and the last one's name and size (for the session's summary).
    int Commits() const { return commits_; }
    const std::string& LastCommitName() const { return lastCommitName_; }
    std::size_t LastCommitBytes() const { return lastCommitBytes_; }

private:
    std::string PathOf(const std::string& name) const;
    // NotSignedIn or BadInput (logged) for a call that cannot go on; Success otherwise.
    SavedGameStatus Check(const std::string& name, const char* what) const;
    void Queue(std::function<void()> reply);

    std::string folder_;
    std::vector<std::function<void()>> queued_, due_;
    int commits_ = 0;
    std::string lastCommitName_;
    std::size_t lastCommitBytes_ = 0;
};

}  // namespace Platform
