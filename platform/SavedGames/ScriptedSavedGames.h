#pragma once
// The in-process stand-in for the platform's saved games. It keeps the copies in memory (Stored);
// tests (and headless runs) script each step: a list, an open, a read or a commit of a name can
// fail, and replies come at once or wait until answered by hand. Unless Ready is set, it is ready
// while the platform sign-in reports a signed-in player.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Core/BackendSlot.h"
#include "platform/SavedGames/ISavedGamesClient.h"

namespace Platform {

class ScriptedSavedGames : public ISavedGamesClient {
public:
    bool IsReady() const override;
    void FetchAllSavedGames(SavedGameSource source, ListReply reply) override;
    void OpenWithAutomaticConflictResolution(const std::string& name, SavedGameSource source,
                                             SavedGameConflict conflict, OpenReply reply) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadReply reply) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, const SavedGameBytes& data,
                      CommitReply reply) override;

    // Script.
    std::optional<bool> Ready;         // when set, wins over the sign-in state
    bool AnswerAtOnce = true;          // false: replies wait for CompleteReplies
    bool FailToList = false;           // the list answers Failed
    std::set<std::string> FailToOpen;  // names whose open answers Failed
    std::set<std::string> FailToRead;  // names whose read answers Failed
    std::set<std::string> FailToCommit;
    std::map<std::string, SavedGameBytes> Stored;
    // Answers up to `count` of the oldest waiting replies (all, and those they lead to, by default);
    // returns how many.
    int CompleteReplies(int count = -1);
    int PendingCount() const { return static_cast<int>(pending_.size()); }

    // Observations, one line a call: "list network", "open NAME network last-known-good",
    // "read NAME", "commit NAME N bytes" (+ " with metadata" when the update is not empty).
    std::vector<std::string> Calls;

private:
    void Reply(std::function<void()> answer);
    std::vector<std::function<void()>> pending_;
};

// The saved games the game uses (Current, SetCurrent). Starts as a scripted stand-in that answers at
// once.
using SavedGamesPlatform = BackendSlot<ISavedGamesClient, ScriptedSavedGames>;
extern template class BackendSlot<ISavedGamesClient, ScriptedSavedGames>;

// Text forms used in logs and call records.
const char* ToText(SavedGameSource source);
const char* ToText(SavedGameConflict conflict);
const char* ToText(SavedGameStatus status);

}  // namespace Platform
