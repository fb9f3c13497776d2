/*
 * Passes each call on to the design record or the storage holder, looked up anew every time, so a
 * holder that is replaced or destroyed takes effect at the next call. A token belongs to the
 * holder that issued it: handlers should be removed while that same holder is still set.
 */
#include "Game/Core/ECS/Systems/LootSystem/LootComponent.h"

namespace Game::Core::Development::Systems {

namespace {
// The getters return references, so their fallbacks need to outlive the call; a temporary would
// leave the caller with a dangling reference.
const std::string kNoName;
const std::shared_ptr<Game::Inventory::ItemStorage> kNoStorage;
}  // namespace

const std::string& LootComponent::SourceName() const { return LootboxBalance ? LootboxBalance->SourceName() : kNoName; }

const std::shared_ptr<Game::Inventory::ItemStorage>& LootComponent::Storage() {
    auto* holder = Holder();
    return holder ? holder->Storage() : kNoStorage;
}

Engine::EventToken LootComponent::AddOnRecordDelete(RecordHandler handler) {
    auto* holder = Holder();
    // Without a holder the handler is dropped, not kept for later: a holder set afterwards does
    // not know it, and the caller has to add it again.
    return holder ? holder->AddOnRecordDelete(std::move(handler)) : Engine::EventToken{};
}

void LootComponent::RemoveOnRecordDelete(Engine::EventToken token) {
    if (auto* holder = Holder()) holder->RemoveOnRecordDelete(token);
}

Engine::EventToken LootComponent::AddOnRecordUpdated(RecordHandler handler) {
    auto* holder = Holder();
    return holder ? holder->AddOnRecordUpdated(std::move(handler)) : Engine::EventToken{};
}

void LootComponent::RemoveOnRecordUpdated(Engine::EventToken token) {
    if (auto* holder = Holder()) holder->RemoveOnRecordUpdated(token);
}

Engine::EventToken LootComponent::AddOnStorageChanged(ChangedHandler handler) {
    auto* holder = Holder();
    return holder ? holder->AddOnStorageChanged(std::move(handler)) : Engine::EventToken{};
}

void LootComponent::RemoveOnStorageChanged(Engine::EventToken token) {
    if (auto* holder = Holder()) holder->RemoveOnStorageChanged(token);
}

std::shared_ptr<Game::Inventory::ItemStorage> LootComponent::CreateStorage() {
    auto* holder = Holder();
    return holder ? holder->CreateStorage() : nullptr;
}

void LootComponent::SetStorage(std::shared_ptr<Game::Inventory::ItemStorage> storage) {
    if (auto* holder = Holder()) holder->SetStorage(std::move(storage));
}

}  // namespace Game::Core::Development::Systems
