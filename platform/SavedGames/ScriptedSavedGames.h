#pragma once
// The in-process stand-in for the platform's saved games. It keeps the copies in memory (Stored); tests
// (and headless runs) script it: answer loads at once or hold them until answered by hand, make a
// name fail to open. Unless Ready is set, it is ready while the platform sign-in reports a signed-in
// player.
#include <functional>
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
    void Load(const std::string& name, std::function<void(std::optional<SavedGameBytes>)> onResult) override;

    // Script.
    std::optional<bool> Ready;         // when set, wins over the sign-in state
    bool AnswerAtOnce = true;          // false: loads wait for CompleteLoads
    std::set<std::string> FailToOpen;  // names whose open fails (the load ends without bytes)
    std::map<std::string, SavedGameBytes> Stored;
    // Answers up to `count` of the oldest waiting loads (all by default); returns how many.
    int CompleteLoads(int count = -1);
    int PendingCount() const { return static_cast<int>(pending_.size()); }

    // Observations.
    std::vector<std::string> LoadRequests;

private:
    void Answer(const std::string& name, const std::function<void(std::optional<SavedGameBytes>)>& onResult) const;
    struct Pending {
        std::string name;
        std::function<void(std::optional<SavedGameBytes>)> onResult;
    };
    std::vector<Pending> pending_;
};

// The saved games the game uses (Current, SetCurrent). Starts as a scripted stand-in that answers at
// once.
using SavedGamesPlatform = BackendSlot<ISavedGamesClient, ScriptedSavedGames>;
extern template class BackendSlot<ISavedGamesClient, ScriptedSavedGames>;

}  // namespace Platform
