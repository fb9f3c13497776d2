#pragma once
// A save observer: writes one JSON text under its key in the current slot's key-value store on
// every save and reads it back on every load. Creation (Construct) subscribes to the save
// controller's OnSave and OnLoad; Dispose (when the context ends) drops both. The handlers ignore
// the slot number and work on the current slot's store.
//
// Loading does nothing for a slot never played (not launched) and for an absent or empty text. A
// save without a store throws, so the save controller counts the save as failed.
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "engine/inject/IDisposable.h"

namespace Systems::QuestSystem::Observers::SaveObs {

class AbstractObserver : public Engine::Inject::IDisposable {
public:
    ~AbstractObserver() override;

    void Dispose() override;
    virtual const std::string& SAVE_KEY() const = 0;
    virtual void OnSaveHandler(int slot) = 0;
    virtual void OnLoadHandler(int slot) = 0;
    virtual void ApplySnapshot() = 0;

protected:
    void Subscribe();
    // The stored text to load, or none (not launched, no store, absent or empty).
    std::optional<std::string> ReadStored() const;
    // Insert-or-replace of the key's row in the save's transaction.
    void WriteStored(const std::string& text) const;

private:
    Engine::EventToken save_;
    Engine::EventToken load_;
};

}  // namespace Systems::QuestSystem::Observers::SaveObs
