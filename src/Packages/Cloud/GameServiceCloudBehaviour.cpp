/*
 * Turns named saves and loads into chains of asynchronous saved-game calls, each step started from
 * the reply to the one before. A load raises _requestCount at its start and lowers it at whichever
 * step ends it, while a save leaves the count alone. The callbacks hold the back-end weakly, so a
 * pending call does not keep it alive, and the client is looked up again at each step because it
 * can be null by then.
 */
#include "Packages/Cloud/GameServiceCloudBehaviour.h"

#include <utility>

#include "platform/SavedGames/ScriptedSavedGames.h"

namespace Packages::Cloud {

using Platform::SavedGameConflict;
using Platform::SavedGameMetadata;
using Platform::SavedGameSource;
using Platform::SavedGameStatus;

void GameServiceCloudBehaviour::SaveData(const std::string& saveKey, const std::vector<std::uint8_t>& data) {
    auto client = Platform::SavedGamesPlatform::Current();
    if (!client) return;
    // This is empty unless a shared_ptr owns the object, and then each reply would be dropped;
    // CreateBehaviour therefore uses make_shared.
    std::weak_ptr<GameServiceCloudBehaviour> self = weak_from_this();
    // The callback takes a copy of `data`, since the caller's reference may be dead when the open
    // replies.
    client->OpenWithAutomaticConflictResolution(saveKey, SavedGameSource::NetworkOnly, SavedGameConflict::LastKnownGood,
                                                [self, data](SavedGameStatus status, SavedGameMetadata game) {
                                                    if (status != SavedGameStatus::Success || self.expired()) return;
                                                    if (auto client = Platform::SavedGamesPlatform::Current())
                                                        client->CommitUpdate(game, {}, data,
                                                                             [](SavedGameStatus, SavedGameMetadata) {});
                                                });
}

void GameServiceCloudBehaviour::LoadData(const std::string& key, std::function<void(CloudResultData)> callback) {
    // Counted ahead of the client check, so the early exit below can pair it with EndRequest like
    // the other exits. Two overlapping loads give 2, and IsLoading() stays true until both have
    // ended.
    ++_requestCount;
    auto client = Platform::SavedGamesPlatform::Current();
    if (!client) {
        EndRequest();
        return;
    }
    std::weak_ptr<GameServiceCloudBehaviour> self = weak_from_this();
    // Each step ends the request itself when it cannot go on; only the read answers.
    auto read = [self, key, callback](SavedGameStatus status, SavedGameMetadata game) {
        auto owner = self.lock();
        if (!owner) return;
        auto client = Platform::SavedGamesPlatform::Current();
        if (status != SavedGameStatus::Success || !client) return owner->EndRequest();
        client->ReadBinaryData(game, [self, key, callback](SavedGameStatus status, Platform::SavedGameBytes content) {
            auto owner = self.lock();
            if (!owner) return;
            // Closed before the callback runs, so a callback that asks IsLoading() no longer finds
            // this load: with one load open the count is already 0. A failed read is closed here
            // too, without a call.
            owner->EndRequest();
            if (status == SavedGameStatus::Success && callback) callback(CloudResultData(key, std::move(content)));
        });
    };
    client->FetchAllSavedGames(SavedGameSource::NetworkOnly,
                               // The list itself is not used, whatever its status: its reply starts the open.
                               [self, key, read](SavedGameStatus, std::vector<SavedGameMetadata>) {
                                   auto owner = self.lock();
                                   if (!owner) return;
                                   auto client = Platform::SavedGamesPlatform::Current();
                                   if (!client) return owner->EndRequest();
                                   client->OpenWithAutomaticConflictResolution(key, SavedGameSource::NetworkOnly,
                                                                               SavedGameConflict::LastKnownGood, read);
                               });
}

}  // namespace Packages::Cloud
