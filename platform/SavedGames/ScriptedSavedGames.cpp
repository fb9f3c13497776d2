#include "platform/SavedGames/ScriptedSavedGames.h"

#include "platform/SignIn/ScriptedSignInBackend.h"

namespace Platform {

bool ScriptedSavedGames::IsReady() const {
    if (Ready) return *Ready;
    auto signIn = SignInPlatform::Current();
    return signIn && signIn->IsAuthenticated();
}

void ScriptedSavedGames::Answer(const std::string& name,
                                const std::function<void(std::optional<SavedGameBytes>)>& onResult) const {
    if (!onResult) return;
    if (FailToOpen.count(name)) {
        onResult(std::nullopt);
        return;
    }
    auto it = Stored.find(name);
    onResult(it == Stored.end() ? SavedGameBytes{} : it->second);
}

void ScriptedSavedGames::Load(const std::string& name, std::function<void(std::optional<SavedGameBytes>)> onResult) {
    LoadRequests.push_back(name);
    if (AnswerAtOnce) {
        Answer(name, onResult);
        return;
    }
    pending_.push_back({name, std::move(onResult)});
}

int ScriptedSavedGames::CompleteLoads(int count) {
    int done = 0;
    while (!pending_.empty() && (count < 0 || done < count)) {
        Pending next = std::move(pending_.front());
        pending_.erase(pending_.begin());
        Answer(next.name, next.onResult);
        ++done;
    }
    return done;
}

template class BackendSlot<ISavedGamesClient, ScriptedSavedGames>;

}  // namespace Platform
