/*
 * Keeps saved games in a map and answers each request from scripted switches. A request first
 * records its line in Calls, so refused ones are recorded too, then settles its status and result,
 * and hands a closure to Reply, which runs it at once or stores it for CompleteReplies. The result
 * is fixed at the time of the request: changing a switch or Stored later does not alter a waiting
 * reply.
 */
#include "platform/SavedGames/ScriptedSavedGames.h"

#include <utility>

#include "platform/SignIn/ScriptedSignInBackend.h"

namespace Platform {

const char* ToText(SavedGameSource source) {
    return source == SavedGameSource::NetworkOnly ? "network" : "cache-or-network";
}

const char* ToText(SavedGameConflict conflict) {
    return conflict == SavedGameConflict::LastKnownGood ? "last-known-good" : "longest-playtime";
}

const char* ToText(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success: return "Success";
        case SavedGameStatus::NotSignedIn: return "NotSignedIn";
        case SavedGameStatus::BadInput: return "BadInput";
        case SavedGameStatus::Failed: return "Failed";
    }
    // Reached only by a value outside the enumerators; the switch has no default case.
    return "Failed";
}

bool ScriptedSavedGames::IsReady() const {
    if (Ready) return *Ready;
    auto signIn = SignInPlatform::Current();
    return signIn && signIn->IsAuthenticated();
}

void ScriptedSavedGames::Reply(std::function<void()> answer) {
    // In this mode the callback runs before the request returns, so a caller must have its own
    // state ready before it asks.
    if (AnswerAtOnce)
        answer();
    else
        pending_.push_back(std::move(answer));
}

void ScriptedSavedGames::FetchAllSavedGames(SavedGameSource source, ListReply reply) {
    Calls.push_back(std::string("list ") + ToText(source));
    std::vector<SavedGameMetadata> games;
    for (const auto& [name, bytes] : Stored) games.push_back({name, false, static_cast<std::int64_t>(bytes.size())});
    // Not being signed in wins over a scripted failure, here and in the other requests.
    const SavedGameStatus status =
        !IsReady() ? SavedGameStatus::NotSignedIn : (FailToList ? SavedGameStatus::Failed : SavedGameStatus::Success);
    if (status != SavedGameStatus::Success) games.clear();
    Reply([reply = std::move(reply), status, games = std::move(games)] {
        if (reply) reply(status, games);
    });
}

void ScriptedSavedGames::OpenWithAutomaticConflictResolution(const std::string& name, SavedGameSource source,
                                                             SavedGameConflict conflict, OpenReply reply) {
    Calls.push_back("open " + name + " " + ToText(source) + " " + ToText(conflict));
    SavedGameStatus status = SavedGameStatus::Success;
    if (!IsReady())
        status = SavedGameStatus::NotSignedIn;
    else if (name.empty())
        status = SavedGameStatus::BadInput;
    else if (FailToOpen.count(name))
        status = SavedGameStatus::Failed;
    SavedGameMetadata game{name, status == SavedGameStatus::Success, 0};
    // A name that is not in Stored still opens, with Length 0, and is not added; only a commit
    // adds it.
    if (auto it = Stored.find(name); game.IsOpen && it != Stored.end())
        game.Length = static_cast<std::int64_t>(it->second.size());
    Reply([reply = std::move(reply), status, game] {
        if (reply) reply(status, game);
    });
}

void ScriptedSavedGames::ReadBinaryData(const SavedGameMetadata& game, ReadReply reply) {
    Calls.push_back("read " + game.Name);
    SavedGameStatus status = SavedGameStatus::Success;
    SavedGameBytes bytes;
    if (!IsReady())
        status = SavedGameStatus::NotSignedIn;
    else if (!game.IsOpen)
        status = SavedGameStatus::BadInput;
    else if (FailToRead.count(game.Name))
        status = SavedGameStatus::Failed;
    else if (auto it = Stored.find(game.Name); it != Stored.end())
        bytes = it->second;
    Reply([reply = std::move(reply), status, bytes = std::move(bytes)] {
        if (reply) reply(status, bytes);
    });
}

void ScriptedSavedGames::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                      const SavedGameBytes& data, CommitReply reply) {
    Calls.push_back("commit " + game.Name + " " + std::to_string(data.size()) + " bytes" +
                    (update.IsEmpty() ? "" : " with metadata"));
    SavedGameStatus status = SavedGameStatus::Success;
    if (!IsReady())
        status = SavedGameStatus::NotSignedIn;
    else if (!game.IsOpen)
        status = SavedGameStatus::BadInput;
    else if (FailToCommit.count(game.Name))
        status = SavedGameStatus::Failed;
    SavedGameMetadata after = game;
    if (status == SavedGameStatus::Success) {
        // The content is replaced before the reply is delivered, so while replies are held back
        // Stored already shows the new bytes. The metadata update leaves its mark only in the
        // Calls line.
        Stored[game.Name] = data;
        after.Length = static_cast<std::int64_t>(data.size());
    }
    Reply([reply = std::move(reply), status, after] {
        if (reply) reply(status, after);
    });
}

int ScriptedSavedGames::CompleteReplies(int count) {
    int done = 0;
    while (!pending_.empty() && (count < 0 || done < count)) {
        // Taken out of the list before it runs, because a reply may make a request that appends to
        // pending_ and moves its elements. Such a new reply counts too: if an open's reply
        // commits, the default call returns 2, while a count of 1 returns 1 and leaves the
        // commit's reply waiting.
        auto next = std::move(pending_.front());
        pending_.erase(pending_.begin());
        next();
        ++done;
    }
    return done;
}

// The header declares this instantiation extern, so the code of the slot's members is generated
// here for the files that include it.
template class BackendSlot<ISavedGamesClient, ScriptedSavedGames>;

}  // namespace Platform
