#pragma once
// Base of the panels bound to one item storage. SetStorage(storage) moves the three subscriptions
// (ListenStorageChanged to OnStorageChanged, ListenRecordUpdate to OnRecordUpdated, ListenRecordDelete to
// OnRecordDelete) from the previous storage to the new one, then calls ListenStorageChanged. The
// storage is held shared, so a storage the registry dropped still unsubscribes cleanly; the base
// handlers do nothing.
#include <memory>

#include "Architecture/Core/View/UIController.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/events/Event.h"

namespace Game::UI {

class StorageUIController : public Architecture::Core::View::UIController {
public:
    using StoragePtr = std::shared_ptr<Game::Inventory::ItemStorage>;

    ~StorageUIController() override;

    virtual const StoragePtr& Storage() const { return storage_; }
    virtual void SetStorage(StoragePtr storage);

    virtual void ListenStorageChanged() {}
    virtual void ListenRecordUpdate(const Game::Inventory::ItemRecordPtr&) {}
    virtual void ListenRecordDelete(const Game::Inventory::ItemRecordPtr&) {}

private:
    void Unbind();

    StoragePtr storage_;
    Engine::EventToken changed_;
    Engine::EventToken updated_;
    Engine::EventToken deleted_;
};

}  // namespace Game::UI
