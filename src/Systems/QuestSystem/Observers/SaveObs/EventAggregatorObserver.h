#pragma once
// Saves the event recorder's map under "EAGGR" and restores it; loads at creation (the game
// scene's context is built after the slot's database was opened, so that load reads the slot being
// played). A stored text that does not parse is logged and not applied.
#include <memory>
#include <optional>
#include <string>

#include "Systems/QuestSystem/Events/EventAggregator.h"
#include "Systems/QuestSystem/Observers/SaveObs/AbstractObserver.h"
#include "Systems/QuestSystem/Observers/SaveObs/EventAggregatorSnapshot.h"

namespace Systems::QuestSystem::Observers::SaveObs {

class EventAggregatorObserver : public AbstractObserver {
public:
    static inline const std::string KEY = "EAGGR";

    void Construct(std::shared_ptr<Events::EventAggregator> eventAggregator);

    const std::string& SAVE_KEY() const override { return KEY; }
    void OnSaveHandler(int slot) override;
    void OnLoadHandler(int slot) override;
    void ApplySnapshot() override;

private:
    std::shared_ptr<Events::EventAggregator> _eventAggregator;
    std::optional<EventAggregatorSnapshot> _snapshot;
};

}  // namespace Systems::QuestSystem::Observers::SaveObs
